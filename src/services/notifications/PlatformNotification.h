#pragma once

#include "services/notifications/INotification.h"

namespace platform {
class INotificationService;
}

namespace services {

// The game's notifications on the platform's notification service. The service has no
// channels: every notification of the game goes the same way.
class PlatformNotification : public INotification {
 public:
  explicit PlatformNotification(platform::INotificationService& service) : service_(service) {}

  void Send(const DataNotification& notification, const std::string& channelId, int id) override;
  void Update(int id, const DataNotification& notification, const std::string& channelId) override;
  void DeleteNotification(int id) override;
  void DeleteAllDisplayedNotifications() override;
  void RequestAuthorization(std::function<void()> done) override;
  bool Check(int id) override;

 private:
  platform::INotificationService& service_;
};

}  // namespace services
