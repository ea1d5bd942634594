// A scheduled notification as the player store holds it (an entry of the "Notifications"
// store): refused as a whole or read, and what is read is written back and read the same.
#include "FuzzCheck.h"
#include "platform/app/NotificationSchedule.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Refusals are logged; a million of them say nothing.
  platform::log::SetLevel(platform::log::Level::Off);
  static platform::PlayerStore store(":memory:");
  platform::NotificationSchedule schedule(store, "player.db");
  store.Named(platform::NotificationSchedule::kStoreName).Set("due:21", fuzz::Text(data, size));

  const auto entry = schedule.Find(21);
  QW_FUZZ_CHECK(schedule.All().size() == (entry ? 1u : 0u));
  if (!entry) return 0;
  schedule.Put(*entry);
  const auto again = schedule.Find(21);
  QW_FUZZ_CHECK(again);
  QW_FUZZ_CHECK(again->notification.title == entry->notification.title);
  QW_FUZZ_CHECK(again->notification.text == entry->notification.text);
  QW_FUZZ_CHECK(again->notification.fireTime == entry->notification.fireTime);
  QW_FUZZ_CHECK(again->notification.repeatInterval == entry->notification.repeatInterval);
  QW_FUZZ_CHECK(again->largeIconFile == entry->largeIconFile);
  return 0;
}
