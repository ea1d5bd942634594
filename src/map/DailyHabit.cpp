/*
 * Keeps the daily streak and pays the daily coins, with days held as whole numbers in a named
 * store. Initialize subscribes to wins and finished reviews, which go to MarkActive, then calls
 * GiveGift and keeps the amount until the menu takes it. The streak counts activity and the gift
 * counts starts, so each has its own last day.
 */
#include "map/DailyHabit.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "coins/ResourceManager.h"
#include "events/PlayEvents.h"
#include "events/ReviewEvents.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "review/ReviewDay.h"

namespace map {

DailyHabit::DailyHabit(platform::SignalBus& signalBus, platform::PlayerStore& playerStore,
                       coins::ResourceManager& resourceManager)
    : signalBus(signalBus),
      playerStore(playerStore),
      store(playerStore.Named(kStoreName)),
      resourceManager(resourceManager) {}

void DailyHabit::Initialize() {
  signalBus.Subscribe<GameEvents::WinLevel>(this,
                                            [this] { MarkActive(review::ReviewDay::Today()); });
  signalBus.Subscribe<GameEvents::ReviewFinished>(
      this, [this] { MarkActive(review::ReviewDay::Today()); });
  toShow = GiveGift(review::ReviewDay::Today());
}

// A value that does not read as a number counts as absent.
std::int64_t DailyHabit::Get(const char* key, std::int64_t fallback) const {
  const auto text = store.Get(key);
  if (!text) return fallback;
  std::int64_t value = 0;
  // The whole text has to be a number: "12" reads as 12, while "12x" gives the fallback.
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  return ec == std::errc() && end == text->data() + text->size() ? value : fallback;
}

void DailyHabit::Put(const char* key, std::int64_t value) {
  store.Set(key, std::to_string(value));
}

int DailyHabit::Streak(std::int64_t today) const {
  const std::int64_t last = Get(kStreakDay, -1);
  // Yesterday still counts, since today's activity may yet come. With last day 100, the stored
  // streak holds on day 101 and reads 0 on day 102.
  if (last < 0 || today - last > 1) return 0;
  return static_cast<int>(std::max<std::int64_t>(Get(kStreak, 0), 0));
}

bool DailyHabit::ActiveOn(std::int64_t today) const {
  return Get(kStreakDay, -1) == today;
}

int DailyHabit::GiftFor(int streak) {
  // A streak of 3 gives 5 + 5 * 3 = 20 coins; 5 reaches the cap of 30, and 9 would give 50 but is
  // cut to 30.
  return std::min(kGiftBase + kGiftPerDay * std::max(streak, 0), kGiftCap);
}

int DailyHabit::GiftTotal() const {
  return static_cast<int>(Get(kGiftTotal, 0));
}

int DailyHabit::GiveGift(std::int64_t today) {
  const std::int64_t last = Get(kGiftDay, -1);
  if (last >= today) return 0;
  platform::PlayerStore::Step step(playerStore);
  Put(kGiftDay, today);
  // No earlier gift day means a first start: the day is recorded so that the next one can pay, but
  // no coins are given.
  if (last < 0) {
    store.Save();
    return 0;
  }
  const int streak = Streak(today);
  // A streak that has ended is stored as ended with the gift that saw it end.
  if (streak == 0) Put(kStreak, 0);
  const int gift = GiftFor(streak);
  Put(kGiftTotal, GiftTotal() + gift);
  store.Save();
  resourceManager.ChangeCoin(gift, true, kCoinName);
  return gift;
}

void DailyHabit::MarkActive(std::int64_t today) {
  const std::int64_t last = Get(kStreakDay, -1);
  if (last >= today) return;
  // Only the day directly before extends the streak. With 4 stored for day 100, activity on day
  // 101 makes it 5, while on day 103 it restarts at 1.
  Put(kStreak, last == today - 1 ? Get(kStreak, 0) + 1 : 1);
  Put(kStreakDay, today);
  store.Save();
}

int DailyHabit::TakeGiftToShow() {
  const int shown = toShow;
  toShow = 0;
  return shown;
}

}  // namespace map
