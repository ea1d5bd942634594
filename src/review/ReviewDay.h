#pragma once

#include <cstdint>

#include "platform/core/WallClock.h"

namespace review {

// Days of the player's own calendar: due dates change at local midnight, wherever the player is.
namespace ReviewDay {

// Days since 1970-01-01 of the local date of `when`.
std::int64_t Of(platform::WallClock::TimePoint when);
// The local date of the wall clock now.
inline std::int64_t Today() {
  return Of(platform::WallClock::Now());
}
// `hour` o'clock local time on `day`.
platform::WallClock::TimePoint At(std::int64_t day, int hour);

}  // namespace ReviewDay

}  // namespace review
