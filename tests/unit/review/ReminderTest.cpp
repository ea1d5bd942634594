/*
 * Checks which notifications are waiting after the player leaves the game, comes back or quits,
 * using a clock that the tests move by hand. The fixture composes the project scope over a service
 * that records calls, and the last test repeats the cycle over the desktop backend and its store.
 * Losing focus schedules the reminders and gaining it cancels them, so tests call NotifyFocus in
 * pairs to start afresh. The clock, the preferences and the random seed are set globally, and the
 * first two must be released before the objects behind them go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>

#include "content/LevelMapData.h"
#include "events/WordEvents.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/DesktopNotifications.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "review/ReviewDay.h"
#include "review/ReviewReminder.h"
#include "review/ReviewText.h"
#include "scenes/Composition.h"
#include "scenes/MenuMaterial.h"
#include "services/notifications/ApplicationLifeCycle.h"
#include "services/notifications/NotificationManager.h"
#include "support/RecordingNotifications.h"
#include "unit/TestFolder.h"

namespace {

using namespace std::chrono_literals;
using Clock = platform::WallClock;

// Ten in the morning UTC on 24 December 2026, since sys_days counts from midnight UTC.
const auto kTen = Clock::TimePoint(std::chrono::sys_days(2026y / 12 / 24) + 10h);
// Each identifier is 20 plus the number of days after leaving: day 1 has 21 and day 20 has 40.
// They stand in ascending order because PendingIds is compared with them element by element.
const std::vector<int> kReminderIds{21, 22, 23, 25, 27, 30, 40};

// The project scope as the game composes it, over a recording notification service.
class Reminders : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-reminders");
    // The function reads the member on each call, so assigning to now moves the time for the whole
    // game without installing a clock again.
    Clock::Use([this] { return now; });
    app = std::make_unique<platform::DesktopApplication>(dir);
    // Preferences have to be in place before Project composes the game below; the desktop test
    // keeps the same order.
    platform::Prefs::Install(&store.Values());
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, nullptr, nullptr, &notifications},
        std::string(QW_SOURCE_DIR) + "/tests/fixtures/game/resources");
    analytics = std::make_unique<platform::JsonLinesAnalytics>(dir / "analytics.jsonl");
    scenes::Composition::StartUp startUp;
    startUp.playerStore = &store;
    startUp.analytics = analytics.get();
    scenes::Composition::Project(*engine, startUp);
  }
  void TearDown() override {
    // The engine goes first because it was given plain pointers to the application and the
    // notifications. Preferences and the clock follow, as they point into this fixture, and the
    // folder is removed once nothing uses it.
    engine.reset();
    analytics.reset();
    platform::Prefs::Install(nullptr);
    app.reset();
    Clock::Use({});
    std::filesystem::remove_all(dir);
  }
  std::vector<int> PendingIds() const {
    std::vector<int> ids;
    for (const auto& [id, n] : notifications.pending) ids.push_back(id);
    return ids;
  }

  std::filesystem::path dir;
  Clock::TimePoint now = kTen;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::JsonLinesAnalytics> analytics;
  platform::PlayerStore store{":memory:"};
  RecordingNotifications notifications;
  // Declared last, so it is destroyed before the services above even if TearDown has not released
  // it.
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(Reminders, LeavingSchedulesTheSevenAndLeavingAgainMovesThem) {
  EXPECT_NE(engine->project().TryResolve<services::ApplicationLifeCycle>(), nullptr);
  // Composing the project cancels any reminders left from an earlier run, one call for each
  // identifier from 21 to 40.
  ASSERT_EQ(notifications.calls.size(), 7u) << "the start cancels the seven";
  EXPECT_EQ(notifications.calls.front(), "cancel 21");
  EXPECT_EQ(notifications.calls.back(), "cancel 40");

  // Runs parallel to kReminderIds: index 3 is day 5 and identifier 25.
  const std::vector<int> days{1, 2, 3, 5, 7, 10, 20};
  // The second departure comes an hour later with no return in between. The identifiers stay the
  // same and the times move: number 21 goes from 10:00 to 11:00 on the next day.
  for (const Clock::TimePoint leftAt : {kTen, kTen + 1h}) {
    now = leftAt;
    engine->NotifyFocus(false);
    ASSERT_EQ(PendingIds(), kReminderIds);
    for (std::size_t i = 0; i < days.size(); ++i) {
      const platform::LocalNotification& n = notifications.pending.at(kReminderIds[i]);
      EXPECT_EQ(n.fireTime, leftAt + days[i] * 24h) << "day " << days[i];
      EXPECT_EQ(n.repeatInterval, 0s);
      EXPECT_EQ(n.title, services::NotificationManager::ReminderTitle());
      const auto& texts = services::NotificationManager::ReminderNotificationContent().at(days[i]);
      // The text is picked at random among those of the day, so the test can only ask that it is
      // one of them.
      EXPECT_NE(std::find(texts.begin(), texts.end(), n.text), texts.end()) << "day " << days[i];
      EXPECT_EQ(n.largeIcon, "icon_0");
      EXPECT_EQ(n.smallIcon, "icon_1");
    }
  }

  engine->NotifyFocus(true);
  EXPECT_TRUE(notifications.pending.empty()) << "coming back cancels all seven";
  // Quitting directly, with focus still held, has to schedule the seven without help from a focus
  // loss.
  engine->NotifyQuit();
  EXPECT_EQ(PendingIds(), kReminderIds) << "quitting leaves the game too";
}

TEST_F(Reminders, WordsDueForReviewGetANoticeOfTheirOwn) {
  now = kTen;
  engine->NotifyFocus(false);
  EXPECT_EQ(PendingIds(), kReminderIds) << "nothing to review: the seven alone";
  engine->NotifyFocus(true);
  for (const char* word : {"hi", "him"})
    engine->project().Resolve<platform::SignalBus>().Fire(
        GameEvents::NewWordFound{::events::Word{word, 1, false}});
  // The words were found at kTen and fall due a day later, so two days on they are overdue. What
  // holds the notice back is the level reached, which is raised only after this check.
  now = review::ReviewDay::At(review::ReviewDay::Of(kTen) + 2, 9);
  engine->NotifyFocus(false);
  EXPECT_EQ(PendingIds(), kReminderIds) << "words are due, but the review is not open yet";
  engine->NotifyFocus(true);
  store.Values().SetInt(content::LevelMapData::LastUnlockedLevelNumberKey,
                        scenes::MenuMaterial::kWordsOpens);

  // Words found on the day of kTen are due on the next one; both cases count from it, and the
  // clock goes back to suit them.
  const std::int64_t due = review::ReviewDay::Of(kTen) + 1;
  struct Case {
    Clock::TimePoint leftAt;
    Clock::TimePoint shown;
  };
  const Case cases[] = {
      {kTen, review::ReviewDay::At(due, review::ReviewReminder::kHour)},
      // Too close to the evening they fall due: the evening after.
      {review::ReviewDay::At(due, review::ReviewReminder::kHour - 1),
       review::ReviewDay::At(due + 1, review::ReviewReminder::kHour)},
  };
  // Leaving at kTen gives a notice on the due day at kHour. Leaving one hour before that moment is
  // too late for it, so the notice moves on by a day.
  for (const Case& c : cases) {
    now = c.leftAt;
    engine->NotifyFocus(false);
    ASSERT_EQ(notifications.pending.count(services::NotificationManager::ReviewNotificationId), 1u);
    const auto& n = notifications.pending.at(services::NotificationManager::ReviewNotificationId);
    EXPECT_EQ(n.fireTime, c.shown);
    // Two words were found, so the text speaks of two.
    EXPECT_EQ(n.text, review::ReviewText::Reminder(2));
    EXPECT_EQ(notifications.pending.size(), kReminderIds.size() + 1)
        << "the seven stay as they were";
    engine->NotifyFocus(true);
    EXPECT_TRUE(notifications.pending.empty());
  }
}

TEST_F(Reminders, ADayWithTwoTextsShowsBoth) {
  // A fixed seed makes the fifty picks the same in each run. With two texts, fifty picks that all
  // give the same one are next to impossible.
  platform::Random::Seed(5);
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    // Each call replaces the pending entry 23, so its text is read before the next turn.
    services::NotificationManager::ReminderNotification(3);
    seen.insert(notifications.pending.at(23).text);
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(services::NotificationManager::ReminderNotificationContent().at(3).size(), 2u);
}

TEST_F(Reminders, TheUpdateNoticeIsReplacedAndItsPeriodRestarts) {
  services::NotificationManager::UpdateNotification("نسخه‌ی ۲");
  now += 30h;
  services::NotificationManager::UpdateNotification("نسخه‌ی ۳");
  ASSERT_EQ(notifications.pending.count(3), 1u);
  const platform::LocalNotification& n = notifications.pending.at(3);
  EXPECT_EQ(n.text, "نسخه‌ی ۳");
  EXPECT_EQ(n.title, services::NotificationManager::UpdateTitle());
  // Counted from the second call: the notice comes 102 hours after the first one, not 72.
  EXPECT_EQ(n.fireTime, now + 72h);
  EXPECT_EQ(n.repeatInterval, 72h);
  services::NotificationManager::DeleteUpdateNotification();
  EXPECT_EQ(notifications.pending.count(3), 0u);
}

// The same cycle over the desktop backend: one entry per identifier in the store, whatever the
// number of departures.
TEST(RemindersOnTheDesktop, LeavingTwiceKeepsSevenEntriesInTheStore) {
  const auto dir = FreshTestFolder("qw-reminders-desktop");
  Clock::TimePoint now = kTen;
  // Captures a local variable by reference, so the clock is released below before this function
  // returns.
  Clock::Use([&now] { return now; });
  {
    platform::PlayerStore store(dir / "player.db");
    // Stands in for the system's command line: it runs nothing and hands back an empty result.
    struct NoCommands : platform::ICommandRunner {
      platform::CommandResult Run(const std::vector<std::string>&) override { return {}; }
    } runner;
    platform::DesktopNotifications desktop(store, {dir, "quorvel-words", false, {}}, runner,
                                           nullptr);
    platform::DesktopApplication app(dir);
    platform::Engine engine({&app, nullptr, nullptr, nullptr, &desktop},
                            QW_SOURCE_DIR "/resources");
    platform::JsonLinesAnalytics analytics(dir / "analytics.jsonl");
    platform::Prefs::Install(&store.Values());
    scenes::Composition::StartUp startUp;
    startUp.playerStore = &store;
    startUp.analytics = &analytics;
    scenes::Composition::Project(engine, startUp);
    engine.NotifyFocus(false);
    now += 1h;
    engine.NotifyFocus(false);
    services::NotificationManager::UpdateNotification("first");
    services::NotificationManager::UpdateNotification("second");
    int entries = 0;
    for (const std::string& key : store.Named("Notifications").Keys())
      entries += key.rfind("due:", 0) == 0;
    // Seven reminders and one update notice. Entries added anew on each departure would give
    // fifteen, and a second update notice one more.
    EXPECT_EQ(entries, 8);
    EXPECT_TRUE(desktop.IsPending(40));
    engine.NotifyFocus(true);
    EXPECT_FALSE(desktop.IsPending(40));
    EXPECT_TRUE(desktop.IsPending(3)) << "the update notice is not a reminder";
    // Has to come before the end of the block, where the store that holds these values is
    // destroyed.
    platform::Prefs::Install(nullptr);
  }
  Clock::Use({});
  std::filesystem::remove_all(dir);
}

}  // namespace
