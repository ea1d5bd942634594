#pragma once

#include <functional>

namespace platform {

// Local notifications as the game uses them at start-up; scheduling is added with reminders.
class INotificationService {
 public:
  virtual ~INotificationService() = default;
  virtual void CancelAllDelivered() = 0;
  virtual void RequestPermission(std::function<void(bool granted)> done) = 0;
};

}  // namespace platform
