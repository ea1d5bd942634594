#pragma once

#include <chrono>
#include <string>

#include "platform/core/WallClock.h"

namespace services {

// One notification to schedule.
struct DataNotification {
  std::string title;
  std::string text;
  platform::WallClock::TimePoint fireTime;
  std::chrono::seconds repeatInterval{0};  // zero: shown once
  std::string largeIcon;
  std::string smallIcon;
};

}  // namespace services
