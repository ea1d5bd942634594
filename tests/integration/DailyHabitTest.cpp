#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "coins/ResourceManager.h"
#include "map/DailyHabit.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"
#include "support/GameProcess.h"
#include "unit/TestFolder.h"

namespace {

// The real game started day after day on one data folder (the calendar moved by
// --clock-offset-days), killed with SIGKILL right after a gift was paid.
class DailyHabitRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    work = FreshTestFolder("qw-habit");
    std::filesystem::create_directories(work);
    data = work / "data";
    marker = work / "here.json";
  }
  void TearDown() override { std::filesystem::remove_all(work); }

  std::vector<std::string> Day(int day) { return {"--clock-offset-days", std::to_string(day)}; }
  // Starts on `day`, sees the menu (and what it says) and leaves.
  void Start(int day, const std::string& expectations = {}) {
    const auto ending = game_process::Run(data, "wait 1.5\n" + expectations + "quit\n", Day(day));
    ASSERT_EQ(ending.exitCode, 0) << ending.log;
  }
  // Wins level 3 (N O E P: NO and OPEN) on `day`.
  void Win(int day) {
    auto flags = Day(day);
    flags.insert(flags.end(), {"--level", "3"});
    const auto ending = game_process::Run(
        data,
        "wait 1.0\ndrag tile:N tile:O\nframes 2\ndrag tile:O tile:P tile:E tile:N\nwait 2\n"
        "expect state /state/level/openPanel \"win\"\nquit\n",
        flags);
    ASSERT_EQ(ending.exitCode, 0) << ending.log;
  }
  void KillAfterStart(int day) {
    const auto ending = game_process::Run(
        data, "wait 0.2\ndump " + marker.string() + "\nsleep 60\n", Day(day), marker);
    ASSERT_TRUE(ending.killed) << ending.log;
  }
  // A first win's reward may still be pending when a run ends; the next start credits it.
  int Coins() {
    platform::SqliteKeyValueStore values(data / "player.db");
    return values.GetInt("coin", 150) + values.GetInt(coins::ResourceManager::PendingKey, 0);
  }
  std::string Habit(const char* key) {
    return platform::NamedStore(data / "player.db", map::DailyHabit::kStoreName)
        .Get(key)
        .value_or("-");
  }

  std::filesystem::path work, data, marker;
};

TEST_F(DailyHabitRuns, AGiftADayGrowingWithTheStreakPaidOnceWhateverTheClock) {
  Start(0, "expect state /state/habit/giftShown false\n");
  EXPECT_EQ(Coins(), 150) << "the first day's gift is the starting balance";
  Win(0);
  EXPECT_EQ(Coins(), 150) << "a level beyond the newest pays no reward, and still counts";
  EXPECT_EQ(Habit(map::DailyHabit::kStreak), "1");

  // Day 1 with a streak of one: the gift is paid as the game starts, then the process dies.
  KillAfterStart(1);
  EXPECT_EQ(Coins(), 150 + map::DailyHabit::GiftFor(1));
  EXPECT_EQ(Habit(map::DailyHabit::kGiftTotal), std::to_string(map::DailyHabit::GiftFor(1)));
  const int afterGift = Coins();
  Start(1, "expect state /state/habit/giftShown false\nexpect state /state/habit/streak 1\n");
  EXPECT_EQ(Coins(), afterGift) << "a restart the same day pays nothing";
  Win(1);
  EXPECT_EQ(Habit(map::DailyHabit::kStreak), "2");

  Start(0, "expect state /state/habit/giftShown false\n");
  EXPECT_EQ(Coins(), afterGift) << "a clock moved back pays nothing again";

  Start(2, "expect state /state/habit/giftShown true\nexpect state /state/habit/streak 2\n");
  EXPECT_EQ(Coins(), afterGift + map::DailyHabit::GiftFor(2));
  const int dayTwo = Coins();

  // Day 3 is missed: on day 4 the streak has ended and the gift starts again from the bottom.
  Start(4, "expect state /state/habit/streak 0\nexpect state /state/habit/giftText \"۵ سکه\"\n");
  EXPECT_EQ(Coins(), dayTwo + map::DailyHabit::GiftFor(0));
  EXPECT_EQ(Habit(map::DailyHabit::kStreak), "0");
  EXPECT_EQ(Habit(map::DailyHabit::kGiftTotal),
            std::to_string(map::DailyHabit::GiftFor(1) + map::DailyHabit::GiftFor(2) +
                           map::DailyHabit::GiftFor(0)));
}

TEST(DailyHabitGift, GrowsWithTheStreakUpToTheCap) {
  const int expected[][2] = {{0, 5}, {1, 10}, {3, 20}, {5, 30}, {40, 30}};
  for (const auto& [streak, coins] : expected)
    EXPECT_EQ(map::DailyHabit::GiftFor(streak), coins) << streak;
}

}  // namespace
