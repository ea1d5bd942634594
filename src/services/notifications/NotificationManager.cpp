/*
 * Schedules and cancels the game's reminder, update and review notifications through one installed
 * INotification. The scheduling calls build a DataNotification and go through SendOrUpdate, which
 * picks Update or Send by whether the fixed identifier is still pending; cancelling uses the same
 * identifiers. Use has to run before the first scheduling call, because until then a fallback only
 * logs what it was asked to schedule.
 */
#include "services/notifications/NotificationManager.h"

#include <chrono>
#include <stdexcept>

#include "events/Texts.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace services {

namespace {

constexpr const char* kLargeIcon = "icon_0";
constexpr const char* kSmallIcon = "icon_1";
constexpr std::chrono::hours kDay{24};

// Before the composition installs the platform's notifications nothing can be shown; say so
// instead of dropping them unseen.
class LoggedNotifications : public INotification {
 public:
  void Send(const DataNotification& n, const std::string&, int id) override {
    platform::log::Warning("no notification service: notification ", id, " (", n.title,
                           ") is not scheduled");
  }
  void Update(int id, const DataNotification& n, const std::string& channel) override {
    Send(n, channel, id);
  }
  void DeleteNotification(int) override {}
  void DeleteAllDisplayedNotifications() override {}
  void RequestAuthorization(std::function<void()> done) override {
    // Called at once, so that a caller waiting for the answer still goes on.
    if (done) done();
  }
  // False makes SendOrUpdate take its Send branch.
  bool Check(int) override { return false; }
};

// The single slot for the service, created on first use, so a call made during static
// initialisation elsewhere finds it constructed.
std::unique_ptr<INotification>& installed() {
  static std::unique_ptr<INotification> notification;
  return notification;
}

}  // namespace

const std::vector<int>& NotificationManager::ReminderDays() {
  static const std::vector<int> days{1, 2, 3, 5, 7, 10, 20};
  return days;
}

// Each day in ReminderDays needs a non-empty entry here: ReminderNotification throws for a missing
// day and picks one element of the list. The texts are read once, on the first call, and kept.
const std::map<int, std::vector<std::string>>& NotificationManager::ReminderNotificationContent() {
  using events::Texts::Get;
  using events::Texts::Key;
  static const std::map<int, std::vector<std::string>> content{
      {1, {Get(Key::ReminderDay1)}},
      {2, {Get(Key::ReminderDay2)}},
      {3, {Get(Key::ReminderDay3), Get(Key::ReminderDay3Other)}},
      {5, {Get(Key::ReminderAWhile)}},
      {7, {Get(Key::ReminderAWhile)}},
      {10, {Get(Key::ReminderDay10)}},
      {20, {Get(Key::ReminderDay20)}},
  };
  return content;
}

const char* NotificationManager::ReminderTitle() {
  return events::Texts::Get(events::Texts::Key::ReminderTitle);
}

const char* NotificationManager::UpdateTitle() {
  return events::Texts::Get(events::Texts::Key::UpdateNotificationTitle);
}

// Destroys the service installed before, so a reference obtained from Notification() must not be
// kept across this call. Passing null brings the logging fallback back on the next use.
void NotificationManager::Use(std::unique_ptr<INotification> notification) {
  installed() = std::move(notification);
}

INotification& NotificationManager::Notification() {
  if (!installed()) installed() = std::make_unique<LoggedNotifications>();
  return *installed();
}

// The day serves as key, delay and identifier: day 7 fires 168 hours from now under the id 7 +
// ReminderIdOffset, which DeleteReminderNotification computes again to cancel it.
void NotificationManager::ReminderNotification(int day) {
  const auto texts = ReminderNotificationContent().find(day);
  if (texts == ReminderNotificationContent().end())
    throw std::invalid_argument("there is no reminder for day " + std::to_string(day));
  DataNotification notification{ReminderTitle(),
                                ReturnRandomContent(texts->second),
                                platform::WallClock::Now() + day * kDay,
                                std::chrono::seconds{0},
                                kLargeIcon,
                                kSmallIcon};
  SendOrUpdate(notification, day + ReminderIdOffset);
}

void NotificationManager::DeleteReminderNotification(int day) {
  Notification().DeleteNotification(day + ReminderIdOffset);
}

// Due first after three days, then repeated at the same interval: 72 hours, or 259200 seconds.
void NotificationManager::UpdateNotification(const std::string& notificationText) {
  DataNotification notification{UpdateTitle(),
                                notificationText,
                                platform::WallClock::Now() + 3 * kDay,
                                std::chrono::duration_cast<std::chrono::seconds>(3 * kDay),
                                kLargeIcon,
                                kSmallIcon};
  SendOrUpdate(notification, UpdateNotificationId);
}

void NotificationManager::DeleteUpdateNotification() {
  Notification().DeleteNotification(UpdateNotificationId);
}

void NotificationManager::ReviewNotification(const std::string& title, const std::string& text,
                                             platform::WallClock::TimePoint fireTime) {
  SendOrUpdate({title, text, fireTime, std::chrono::seconds{0}, kLargeIcon, kSmallIcon},
               ReviewNotificationId);
}

// Check is true only while the notification is pending, so one already on display is left there.
void NotificationManager::DeleteReviewNotification() {
  if (Notification().Check(ReviewNotificationId))
    Notification().DeleteNotification(ReviewNotificationId);
}

void NotificationManager::DeleteAllDeliveredNotification() {
  Notification().DeleteAllDisplayedNotifications();
}

void NotificationManager::RequestAuthorization(std::function<void()> done) {
  Notification().RequestAuthorization(std::move(done));
}

void NotificationManager::SendOrUpdate(const DataNotification& notification, int id) {
  INotification& service = Notification();
  if (service.Check(id))
    service.Update(id, notification, ChannelId);
  else
    service.Send(notification, ChannelId, id);
}

// The list must not be empty, as the drawn number indexes it directly. The returned reference
// points into the caller's vector and is valid only as long as that element is.
const std::string& NotificationManager::ReturnRandomContent(
    const std::vector<std::string>& content) {
  return content[static_cast<std::size_t>(
      platform::Random::Range(0, static_cast<int>(content.size())))];
}

}  // namespace services
