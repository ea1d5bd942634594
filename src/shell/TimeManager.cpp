/*
 * Stamps named moments in the persistent store and measures the time since them. SetNow writes a
 * key, and GetDate, GetDeltaTime and CheckTime read it back in microseconds. Two cases look alike
 * but differ: a missing key takes the caller's default, while a key reset by ResetTime holds the
 * store's minimum, which FromStored turns into year 1.
 */
#include "shell/TimeManager.h"

#include "platform/core/WallClock.h"
#include "platform/engine/Prefs.h"

namespace shell {

namespace {
using Stored = platform::IKeyValueStore::TimePoint;

// The store keeps nanosecond time points, which cannot reach year 1: its minimum stands for it.
TimeManager::DateTime FromStored(Stored t) {
  if (t == Stored::min()) return TimeManager::MinValue();
  return std::chrono::time_point_cast<std::chrono::microseconds>(t);
}
}  // namespace

TimeManager::DateTime TimeManager::MinValue() {
  using namespace std::chrono;
  // Year 1 lies about 6.2e16 microseconds before 1970, which fits in 64 bits; in nanoseconds it
  // would overflow.
  return time_point_cast<microseconds>(sys_days{year{1} / January / 1});
}

TimeManager::DateTime TimeManager::Now() {
  return std::chrono::time_point_cast<std::chrono::microseconds>(platform::WallClock::Now());
}

void TimeManager::SetNow(std::string_view key) {
  auto& store = platform::Prefs::Store();
  store.SetDateTime(key, platform::WallClock::Now());
  store.Save();
}

void TimeManager::ResetTime(std::string_view key) {
  platform::Prefs::Store().SetDateTime(key, Stored::min());
}

TimeManager::DateTime TimeManager::GetDate(std::string_view key) {
  return FromStored(platform::Prefs::Store().GetDateTime(key, Stored::min()));
}

TimeManager::Duration TimeManager::GetDeltaTime(std::string_view key) {
  return GetDeltaTime(key, MinValue());
}

TimeManager::Duration TimeManager::GetDeltaTime(std::string_view key, DateTime defaultValue) {
  const auto& store = platform::Prefs::Store();
  // defaultValue stands in for a missing key only, so a key that holds the minimum still counts
  // from year 1.
  const DateTime then =
      store.HasKey(key) ? FromStored(store.GetDateTime(key, Stored::min())) : defaultValue;
  return Now() - then;
}

bool TimeManager::CheckTime(std::string_view key, double seconds) {
  return CheckTime(key, seconds, MinValue());
}

bool TimeManager::CheckTime(std::string_view key, double seconds, DateTime defaultValue) {
  const double elapsed = std::chrono::duration<double>(GetDeltaTime(key, defaultValue)).count();
  // The comparison is strict: exactly 60 seconds elapsed against a limit of 60 gives false.
  return elapsed > seconds;
}

}  // namespace shell
