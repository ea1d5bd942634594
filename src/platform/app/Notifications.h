#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/WallClock.h"

namespace platform {

// One local notification under an identifier the game chooses.
struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  WallClock::TimePoint fireTime;
  std::chrono::seconds repeatInterval{0};  // zero: shown once
  std::string largeIcon;                   // names of packaged icons
  std::string smallIcon;
};

// The device's local notifications.
class INotificationService {
 public:
  virtual ~INotificationService() = default;
  // Replaces whatever was scheduled under the same identifier.
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Scheduled or shown.
  virtual void Cancel(int id) = 0;
  // Scheduled and not yet shown.
  virtual bool IsPending(int id) = 0;
  // Takes the game's shown notifications off the screen.
  virtual void CancelAllDelivered() = 0;
  virtual void RequestPermission(std::function<void(bool granted)> done) = 0;
};

}  // namespace platform
