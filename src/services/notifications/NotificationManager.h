#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/notifications/INotification.h"

namespace services {

// The game's reminders and its update notice, by identifier, on one channel.
class NotificationManager {
 public:
  static constexpr const char* ChannelId = "BaseNotification";
  static constexpr int UpdateNotificationId = 3;
  static constexpr int ReminderIdOffset = 20;
  static constexpr int ReviewNotificationId = 4;
  static const std::vector<int>& ReminderDays();  // 1, 2, 3, 5, 7, 10, 20
  static const std::map<int, std::vector<std::string>>& ReminderNotificationContent();
  static const char* ReminderTitle();
  static const char* UpdateTitle();

  // The composition installs the platform's notifications; until then scheduling is logged.
  static void Use(std::unique_ptr<INotification> notification);
  static INotification& Notification();

  static void ReminderNotification(int day);
  static void DeleteReminderNotification(int day);
  static void UpdateNotification(const std::string& notificationText);
  static void DeleteUpdateNotification();
  // The words waiting for review: shown once, at `fireTime`.
  static void ReviewNotification(const std::string& title, const std::string& text,
                                 platform::WallClock::TimePoint fireTime);
  // Only when one is scheduled.
  static void DeleteReviewNotification();
  static void DeleteAllDeliveredNotification();
  static void RequestAuthorization(std::function<void()> done = {});

 private:
  static void SendOrUpdate(const DataNotification& notification, int id);
  static const std::string& ReturnRandomContent(const std::vector<std::string>& content);
};

}  // namespace services
