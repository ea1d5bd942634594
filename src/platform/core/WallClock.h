#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace platform {

// The calendar clock that stored dates, reminders and update prompts are measured against.
// Tests put a clock of their own in its place to cross days without waiting.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now() { return source() ? source()() : std::chrono::system_clock::now(); }
  // An empty function gives the system clock back.
  static void Use(std::function<TimePoint()> clock) { source() = std::move(clock); }

 private:
  static std::function<TimePoint()>& source() {
    static std::function<TimePoint()> clock;
    return clock;
  }
};

}  // namespace platform
