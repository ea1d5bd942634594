#pragma once

#include "platform/app/Notifications.h"

namespace platform {

// Desktop sessions need no permission to show notifications, and nothing stays "delivered"
// between runs, so clearing has nothing to remove yet.
class DesktopNotifications : public INotificationService {
 public:
  void CancelAllDelivered() override { ++clears_; }
  void RequestPermission(std::function<void(bool)> done) override {
    if (done) done(true);
  }
  int clears() const { return clears_; }

 private:
  int clears_ = 0;
};

}  // namespace platform
