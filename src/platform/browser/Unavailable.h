#pragma once

#include <functional>
#include <string>

#include "platform/app/Notifications.h"

// Services the browser build does not have yet. Each refuses plainly, through the same path a
// real failure takes, and says so once in the log: nothing pretends to have worked.
namespace platform::browser {

// A page cannot wake a closed game: there are no local reminders.
class NoNotifications final : public INotificationService {
 public:
  void Schedule(const LocalNotification& notification) override;
  void Cancel(int) override {}
  bool IsPending(int) override { return false; }
  void CancelAllDelivered() override {}
  void RequestPermission(std::function<void(bool granted)> done) override;

 private:
  bool told_ = false;
};

}  // namespace platform::browser
