#pragma once

#include <cstdint>

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace coins {
class ResourceManager;
}  // namespace coins
namespace platform {
namespace di {
class Container;
}
class NamedStore;
class PlayerStore;
class SignalBus;
}  // namespace platform

namespace map {

// The daily habit: a streak of the player's local calendar days on each of which a level was
// won or a review sitting finished, and a gift of coins on the first start of each day that
// grows with the streak. The gift, its day and the streak as it stands that day are stored in
// one step with the coins, so a day pays once whatever ends the process; a day earlier than
// the last one paid (a clock moved back) pays nothing, and a day missed ends the streak.
// The day the game is first started pays no gift: the starting balance is that day's.
class DailyHabit : public platform::di::IInitializable {
 public:
  static constexpr const char* kStoreName = "DailyHabit";
  static constexpr const char* kStreak = "streak";        // days in a row, ending on streakDay
  static constexpr const char* kStreakDay = "streakDay";  // the last day that counted
  static constexpr const char* kGiftDay = "giftDay";      // the last day a start was paid for
  static constexpr const char* kGiftTotal = "giftTotal";  // every gift's coins, for the ledger
  static constexpr const char* kCoinName = "daily_gift";
  static constexpr int kGiftBase = 5;
  static constexpr int kGiftPerDay = 5;
  static constexpr int kGiftCap = 30;

  DailyHabit(platform::SignalBus& signalBus, platform::PlayerStore& store,
             coins::ResourceManager& resourceManager);
  using Inject =
      platform::di::Args<platform::SignalBus&, platform::PlayerStore&, coins::ResourceManager&>;

  // Listens for wins and finished sittings, then pays today's gift if it is due.
  void Initialize() override;

  // Pays the gift of `today` once; the coins paid (0 when none was due).
  int GiveGift(std::int64_t today);
  // A level won or a sitting finished on `today`.
  void MarkActive(std::int64_t today);
  // The streak as `today` sees it: 0 once a day has gone by without activity.
  int Streak(std::int64_t today) const;
  bool ActiveOn(std::int64_t today) const;
  static int GiftFor(int streak);
  int GiftTotal() const;

  // The gift this run paid and the menu has not shown yet; taking it clears it.
  int TakeGiftToShow();

 private:
  std::int64_t Get(const char* key, std::int64_t fallback) const;
  void Put(const char* key, std::int64_t value);

  platform::SignalBus& signalBus;
  platform::PlayerStore& playerStore;
  platform::NamedStore& store;
  coins::ResourceManager& resourceManager;
  int toShow = 0;
};

}  // namespace map
