#pragma once

#include <chrono>
#include <string_view>

namespace shell {

// Date-times kept in the persistent store. A missing key reads as the smallest date-time
// (1 January of year 1), so "time since" a never-stored moment is very large.
class TimeManager {
 public:
  using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
  using Duration = std::chrono::microseconds;

  static DateTime MinValue();
  static DateTime Now();

  static void SetNow(std::string_view key);
  static void ResetTime(std::string_view key);
  static DateTime GetDate(std::string_view key);
  static Duration GetDeltaTime(std::string_view key);
  static Duration GetDeltaTime(std::string_view key, DateTime defaultValue);
  // True when more than `seconds` have passed since the stored moment.
  static bool CheckTime(std::string_view key, double seconds);
  static bool CheckTime(std::string_view key, double seconds, DateTime defaultValue);
};

}  // namespace shell
