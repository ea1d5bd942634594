#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "events/WordEvents.h"
#include "platform/core/WallClock.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "review/ReviewDay.h"
#include "review/ReviewSchedule.h"
#include "shell/SaveSystem.h"
#include "unit/TestFolder.h"
#include "words/FoundWordManager.h"

namespace {

using Grade = review::ReviewSchedule::Grade;
using Card = review::ReviewSchedule::Card;
constexpr std::int64_t kDay = 20000;

Card Make(int interval, double ease, std::int64_t due, int repetitions) {
  Card c;
  c.word = "hi";
  c.interval = interval;
  c.ease = ease;
  c.due = due;
  c.repetitions = repetitions;
  return c;
}

TEST(ReviewScheduleNext, IntervalsGrowOnFirstTriesAndShrinkOtherwise) {
  struct Case {
    const char* what;
    Card before;
    Grade grade;
    std::int64_t answeredOn;
    int interval;
    double ease;
    int repetitions;
    int lapses;
  };
  const Card fresh = review::ReviewSchedule::NewCard("hi", kDay - 1);
  const Case cases[] = {
      {"first answer", fresh, Grade::FirstTry, kDay, 6, 2.5, 1, 0},
      {"second success", Make(6, 2.5, kDay, 1), Grade::FirstTry, kDay, 15, 2.5, 2, 0},
      {"third success", Make(15, 2.5, kDay, 2), Grade::FirstTry, kDay, 38, 2.5, 3, 0},
      {"late by four days counts two", Make(6, 2.5, kDay - 4, 1), Grade::FirstTry, kDay, 20, 2.5, 2,
       0},
      {"early review still grows", Make(15, 1.3, kDay + 5, 3), Grade::FirstTry, kDay, 20, 1.3, 4,
       0},
      {"second try halves", Make(15, 2.5, kDay, 3), Grade::SecondTry, kDay, 7, 2.35, 3, 0},
      {"second try on a new word", fresh, Grade::SecondTry, kDay, 1, 2.35, 0, 0},
      {"miss starts again", Make(15, 2.5, kDay, 3), Grade::Missed, kDay, 1, 2.3, 0, 1},
      {"ease has a floor", Make(1, 1.4, kDay, 0), Grade::Missed, kDay, 1, 1.3, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Card after = review::ReviewSchedule::Next(c.before, c.grade, c.answeredOn);
    EXPECT_EQ(after.interval, c.interval);
    EXPECT_NEAR(after.ease, c.ease, 1e-9);
    EXPECT_EQ(after.repetitions, c.repetitions);
    EXPECT_EQ(after.lapses, c.lapses);
    EXPECT_EQ(after.due, c.answeredOn + c.interval);
  }
}

// A schedule over a real player database in a test folder, with the clock and the time zone in
// the test's hands.
class ScheduleStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-review");
    std::filesystem::create_directories(dir);
    const char* tz = std::getenv("TZ");
    oldZone = tz ? std::optional<std::string>(tz) : std::nullopt;
    // Tehran is 3:30 ahead of UTC all year: a local midnight that no UTC day boundary hides.
    setenv("TZ", "Asia/Tehran", 1);
    tzset();
    platform::WallClock::Use([this] { return now; });
    shell::SaveSystem::SetPersistentDataPath(dir);
    Open();
  }
  void TearDown() override {
    Close();
    platform::WallClock::Use({});
    if (oldZone)
      setenv("TZ", oldZone->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    std::filesystem::remove_all(dir);
  }
  void Open() {
    bus = std::make_unique<platform::SignalBus>();
    events::DeclareGameEvents(*bus);
    store = std::make_unique<platform::PlayerStore>(dir / "player.db");
    found = std::make_unique<words::FoundWordManager>(*bus, *store);
    found->Initialize();
    schedule = std::make_unique<review::ReviewSchedule>(*bus, *store, *found);
    schedule->Initialize();
  }
  void Close() {
    schedule.reset();
    found.reset();
    store.reset();
    bus.reset();
  }
  void Find(const std::string& word) {
    bus->Fire(GameEvents::NewWordFound{::events::Word{word, 1, false}});
  }
  static platform::WallClock::TimePoint Tehran(int day, int hour, int minute) {
    using namespace std::chrono;
    // 2027-01-<day> hh:mm in Tehran (UTC+3:30).
    return sys_days(year(2027) / 1 / day) + hours(hour) + minutes(minute) - hours(3) - minutes(30);
  }

  std::filesystem::path dir;
  std::optional<std::string> oldZone;
  platform::WallClock::TimePoint now = Tehran(10, 12, 0);
  std::unique_ptr<platform::SignalBus> bus;
  std::unique_ptr<platform::PlayerStore> store;
  std::unique_ptr<words::FoundWordManager> found;
  std::unique_ptr<review::ReviewSchedule> schedule;
};

TEST_F(ScheduleStore, AWordFoundLateInTheEveningIsDueAfterLocalMidnight) {
  now = Tehran(10, 23, 50);  // 20:20 UTC: the UTC date and the local date agree
  Find("hi");
  now = Tehran(11, 0, 10);  // 20:40 UTC, still the 10th there
  EXPECT_EQ(schedule->DueWords(review::ReviewDay::Today()), std::vector<std::string>{"hi"});
  now = Tehran(10, 23, 59);
  EXPECT_TRUE(schedule->DueWords(review::ReviewDay::Today()).empty());
  EXPECT_EQ(schedule->NextDueDay(review::ReviewDay::Today()),
            review::ReviewDay::Of(Tehran(11, 1, 0)));
  // Found again in a later level: the schedule is not reset.
  now = Tehran(11, 9, 0);
  schedule->Record("hi", Grade::FirstTry, review::ReviewDay::Today());
  Find("hi");
  EXPECT_EQ(schedule->Find("hi")->repetitions, 1);
}

TEST_F(ScheduleStore, ASessionTakesAtMostTwentyMostOverdueFirst) {
  for (int i = 0; i < 25; ++i) {
    now = Tehran(1 + i % 5, 12, 0);
    Find("w" + std::to_string(100 + i));
  }
  now = Tehran(20, 12, 0);
  const std::int64_t today = review::ReviewDay::Today();
  EXPECT_EQ(schedule->DueCount(today), 25);
  const auto words = schedule->DueWords(today);
  ASSERT_EQ(words.size(), static_cast<std::size_t>(review::ReviewSchedule::kSessionSize));
  // Found on the 1st: i = 0, 5, 10, 15, 20, in the order found.
  EXPECT_EQ(words[0], "w100");
  EXPECT_EQ(words[4], "w120");
  EXPECT_EQ(words[5], "w101");
  // Those found on the 5th are due last and wait for the next sitting.
  for (const std::string& w : words) EXPECT_NE(std::stoi(w.substr(1)) % 5, 4) << w;
}

TEST_F(ScheduleStore, AnswersAndProgressSurviveAReopen) {
  Find("hi");
  Find("him");
  now = Tehran(11, 12, 0);
  const std::int64_t day = review::ReviewDay::Today();
  schedule->Record("hi", Grade::FirstTry, day);
  schedule->Record("him", Grade::Missed, day);
  Close();
  Open();
  EXPECT_EQ(schedule->Find("hi")->due, day + review::ReviewSchedule::kFirstInterval);
  EXPECT_EQ(schedule->Find("him")->lapses, 1);
  now = Tehran(12, 12, 0);
  // The missed word comes back the next day, and the chart shows yesterday's two answers.
  EXPECT_EQ(schedule->DueWords(day + 1), std::vector<std::string>{"him"});
  const auto progress = schedule->ProgressOn(day + 1);
  EXPECT_EQ(progress.perDay[review::ReviewSchedule::kChartDays - 2], 2);
  EXPECT_EQ(progress.perDay.back(), 0);
  EXPECT_EQ(progress.learned, 0);
}

TEST_F(ScheduleStore, WordsFoundBeforeTheScheduleAreDueAtOnce) {
  Close();
  // As a words file left by a game without the schedule (or stopped between the two stores).
  shell::SaveSystem::SaveToFile(words::FoundWords{{{"cat", 3, false}, {"hi", 1, true}}},
                                words::FoundWordManager::FolderName,
                                words::FoundWordManager::FileName);
  Open();
  EXPECT_EQ(schedule->DueWords(review::ReviewDay::Today()),
            (std::vector<std::string>{"cat", "hi"}));
}

}  // namespace

namespace {

// 1,500 words of a collection from before the review get their cards at one start: a sitting's
// worth falls due each day from today on, in the order found, not all on one day.
TEST_F(ScheduleStore, ManyWordsThatGetTheirCardsLateAreSpreadOverTheComingDays) {
  Close();
  words::FoundWords old;
  for (int i = 0; i < 1500; ++i) old.words.push_back({"w" + std::to_string(10000 + i), 3, false});
  shell::SaveSystem::SaveToFile(old, words::FoundWordManager::FolderName,
                                words::FoundWordManager::FileName);
  Open();
  const std::int64_t today = review::ReviewDay::Today();
  const int perDay = review::ReviewSchedule::kLateCardsPerDay;
  EXPECT_EQ(schedule->DueCount(today), perDay);
  EXPECT_EQ(schedule->DueWords(today).front(), "w10000");
  EXPECT_EQ(schedule->DueCount(today + 1), 2 * perDay);
  const int days = (1500 + perDay - 1) / perDay;
  EXPECT_EQ(schedule->DueCount(today + days - 2), 1500 - perDay);
  EXPECT_EQ(schedule->DueCount(today + days - 1), 1500);
  EXPECT_EQ(schedule->Find("w11499")->due, today + days - 1);
}

}  // namespace
