/*
 * Converts between points in time and day numbers by way of the local calendar, so a day is a date
 * and not a span of 24 hours.
 */
#include "review/ReviewDay.h"

#include <chrono>
#include <ctime>

namespace review {

namespace ReviewDay {

std::int64_t Of(platform::WallClock::TimePoint when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  // The C calendar counts years from 1900 and months from 0, hence the offsets.
  const std::chrono::year_month_day date{
      std::chrono::year{local.tm_year + 1900},
      std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
      std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
  // The local date is counted as if it were a UTC date, so neighbouring days differ by exactly 1
  // even when a clock change makes one 23 or 25 hours long.
  return std::chrono::sys_days{date}.time_since_epoch().count();
}

platform::WallClock::TimePoint At(std::int64_t day, int hour) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  std::tm local{};
  local.tm_year = static_cast<int>(date.year()) - 1900;
  local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  local.tm_hour = hour;
  // Leaves it to mktime to decide whether daylight saving applies on that date.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace ReviewDay

}  // namespace review
