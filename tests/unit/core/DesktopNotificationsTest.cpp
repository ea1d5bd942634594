/*
 * Tests a notification service that stores its schedule and hands each entry to systemd as a
 * timer; commands, desktop notices and the clock are faked, while the store is a real file in a
 * test folder. Schedule() and Cancel() lead to commands recorded by FakeRunner, and the tests call
 * Wait() before reading them. Restart() reopens the store from disk and starts a new service,
 * which shows what survives between runs. Post() plays the part of a timer firing: it works from
 * the store and a poster, without a running service.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/app/DesktopNotifications.h"
#include "platform/app/NotificationSchedule.h"
#include "platform/core/WallClock.h"
#include "platform/store/PlayerStore.h"
#include "unit/TestFolder.h"

namespace {

using namespace std::chrono_literals;
using platform::DesktopNotifications;
using platform::LocalNotification;
using Argv = std::vector<std::string>;

// Records every command; `answer` decides how each one ends (by default: fine, no output).
class FakeRunner : public platform::ICommandRunner {
 public:
  platform::CommandResult Run(const Argv& argv) override {
    std::lock_guard lock(mutex);
    commands.push_back(argv);
    return answer ? answer(argv) : platform::CommandResult{true, 0, ""};
  }
  // Without the availability probe.
  std::vector<Argv> TimerCommands() {
    // Takes no lock, so call it once Wait() has returned.
    std::vector<Argv> out;
    for (const Argv& c : commands)
      if (c != Argv{"systemd-run", "--version"} &&
          c != Argv{"systemctl", "--user", "show-environment"})
        out.push_back(c);
    return out;
  }

  std::mutex mutex;
  std::vector<Argv> commands;
  std::function<platform::CommandResult(const Argv&)> answer;
};

class FakePoster : public platform::INotificationPoster {
 public:
  std::optional<std::uint32_t> Notify(const platform::DesktopNotice& notice,
                                      std::string& error) override {
    if (!reachable) {
      error = "nobody on the bus";
      return std::nullopt;
    }
    shown.push_back(notice);
    return nextId++;
  }
  bool Close(std::uint32_t id, std::string&) override {
    closed.push_back(id);
    return true;
  }

  bool reachable = true;
  // Showings get ids 7, 8, 9 in turn, so the expected replaces and closed values tell which
  // showing was meant.
  std::uint32_t nextId = 7;
  std::vector<platform::DesktopNotice> shown;
  std::vector<std::uint32_t> closed;
};

const auto kTen = platform::WallClock::TimePoint(std::chrono::sys_days(2026y / 12 / 24) + 10h);

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-notify");
    std::filesystem::create_directories(dir);
    // Reads now at each call, so adding to it in a test moves the time the service sees.
    platform::WallClock::Use([this] { return now; });
    OpenStore();
  }
  void TearDown() override {
    // The service was given a reference to the store, so it goes first.
    service.reset();
    store.reset();
    // The callback captures this fixture and must not outlive it.
    platform::WallClock::Use({});
    std::filesystem::remove_all(dir);
  }
  void OpenStore() { store = std::make_unique<platform::PlayerStore>(dir / "player.db"); }
  void Start(bool armTimers = true) {
    service = std::make_unique<DesktopNotifications>(
        *store,
        DesktopNotifications::Settings{dir, "/opt/qw/quorvel-words", armTimers,
                                       [](const std::string& icon) { return "/icons/" + icon; }},
        runner, &poster);
    service->Wait();
  }
  void Restart(bool armTimers = true) {
    service.reset();
    store.reset();
    // Cleared while no service exists, so the list then holds the new start's commands alone.
    runner.commands.clear();
    OpenStore();
    Start(armTimers);
  }
  static LocalNotification Reminder(int id, platform::WallClock::TimePoint fire,
                                    std::chrono::seconds repeat = 0s) {
    return {id, "title " + std::to_string(id), "text", fire, repeat, "icon_0", "icon_1"};
  }
  std::string Unit(int id) const { return DesktopNotifications::UnitName(dir, id); }
  Argv Stop(int id) const { return {"systemctl", "--user", "stop", Unit(id) + ".timer"}; }
  // The expected command for a timer due that many seconds after the current now, so call it
  // before moving the clock again. With now at 10:00, 86400 gives 10:00 the next day. A repeat is
  // also in seconds, counted by systemd from the last activation.
  Argv Arm(int id, long long seconds, std::optional<long long> repeat = {}) const {
    Argv argv{
        "systemd-run", "--user", "--unit=" + Unit(id),
        "--on-calendar=" + DesktopNotifications::CalendarTime(now + std::chrono::seconds{seconds})};
    if (repeat) argv.push_back("--on-unit-active=" + std::to_string(*repeat));
    // Everything after the bare -- belongs to the started program, not to systemd-run.
    argv.insert(argv.end(), {"--timer-property=RemainAfterElapse=no", "--collect", "--",
                             "/opt/qw/quorvel-words", "--post-notification", std::to_string(id),
                             "--data-dir", dir.string()});
    return argv;
  }

  std::filesystem::path dir;
  platform::WallClock::TimePoint now = kTen;
  FakeRunner runner;
  FakePoster poster;
  std::unique_ptr<platform::PlayerStore> store;
  std::unique_ptr<DesktopNotifications> service;
};

TEST_F(DesktopNotificationsTest, EachNotificationIsHandedToSystemdAsATimerOfItsOwn) {
  Start();
  service->Schedule(Reminder(21, now + 24h));
  service->Schedule(Reminder(3, now + 72h, 72h));
  service->Wait();
  EXPECT_EQ(runner.commands.front(), (Argv{"systemd-run", "--version"})) << "probed first";
  EXPECT_EQ(runner.TimerCommands(),
            (std::vector<Argv>{Stop(21), Arm(21, 86400), Stop(3), Arm(3, 259200, 259200)}));
  EXPECT_TRUE(service->IsPending(21));
  EXPECT_FALSE(service->IsPending(22));

  runner.commands.clear();
  // Stopping fails here as it does for a timer that has already gone. The version probe has two
  // words only, so argv[1] is tested before argv[2] is read.
  runner.answer = [](const Argv& argv) -> platform::CommandResult {
    if (argv[1] == "--user" && argv[2] == "stop")
      return {true, 5, "Failed to stop x.timer: Unit x.timer not loaded.\n"};
    return {true, 0, ""};
  };
  testing::internal::CaptureStderr();
  service->Cancel(21);
  service->Cancel(22);  // never scheduled: nothing to stop
  service->Wait();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a timer that is gone is no fault";
  EXPECT_EQ(runner.TimerCommands(), (std::vector<Argv>{Stop(21)}));
  EXPECT_FALSE(service->IsPending(21));
}

// systemd expands $NAME in a unit's command; $$ is its way of writing one dollar sign.
TEST_F(DesktopNotificationsTest, ADollarInTheDataFolderReachesTheTimerUnchanged) {
  // SetUp has opened the store in the plain folder; it is closed before that folder goes and a new
  // one with dollar signs takes its place.
  store.reset();
  std::filesystem::remove_all(dir);
  dir = dir.parent_path() / (dir.filename().string() + "-$HOME-${USER}");
  std::filesystem::create_directories(dir);
  OpenStore();
  Start();
  service->Schedule(Reminder(21, now + 24h));
  service->Wait();
  const Argv armed = runner.TimerCommands().back();
  std::string escaped = dir.string();
  // Doubles each dollar sign. Moving on by 2 steps over the pair: a$b becomes a$$b and the search
  // resumes at 3. Otherwise the same sign would be found again without end.
  for (std::size_t at = 0; (at = escaped.find('$', at)) != std::string::npos; at += 2)
    escaped.insert(at, "$");
  EXPECT_EQ(armed.back(), escaped);
  EXPECT_EQ(armed[2], "--unit=" + Unit(21)) << "the unit's name is made of the hash alone";
}

TEST_F(DesktopNotificationsTest, UnitNamesKeepPlayersApart) {
  // Two spellings of the same folder must give one name, or a timer armed under one could not be
  // stopped under the other.
  EXPECT_EQ(DesktopNotifications::UnitName(dir, 21), DesktopNotifications::UnitName(dir / ".", 21));
  EXPECT_NE(DesktopNotifications::UnitName(dir, 21), DesktopNotifications::UnitName(dir, 22));
  EXPECT_NE(DesktopNotifications::UnitName(dir, 21),
            DesktopNotifications::UnitName(dir / "other", 21));
  EXPECT_EQ(Unit(21).rfind("quorvel-words-", 0), 0u);
}

TEST_F(DesktopNotificationsTest, EachStartRearmsTheStoredScheduleAndDropsWhatFellDueUnseen) {
  Start();
  service->Schedule(Reminder(21, now + 24h));      // one-shot, due tomorrow
  service->Schedule(Reminder(25, now + 120h));     // one-shot, due in five days
  service->Schedule(Reminder(3, now + 72h, 72h));  // repeating every three days
  service->Wait();

  // Of the times due at 24, 120 and 72 hours, 50 have passed: 3 has 22 hours left and 25 has 70.
  now += 50h;  // two days later: 21 fell due while the game was away
  testing::internal::CaptureStderr();
  Restart();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("notification 21 fell due"), std::string::npos) << log;
  EXPECT_FALSE(service->IsPending(21));
  EXPECT_TRUE(service->IsPending(25));
  EXPECT_EQ(runner.TimerCommands(),
            (std::vector<Argv>{Stop(3), Arm(3, 22 * 3600, 259200), Stop(25), Arm(25, 70 * 3600)}));

  // 80 hours have passed since the schedule was made. Number 3 was due at 72 and next at 144, so
  // 64 remain; 25 has 120 - 80 = 40. It still comes second although due sooner: the expected order
  // is by id, not by time.
  now += 30h;  // the repeating one missed its showing: the next one counts from the first
  Restart();
  EXPECT_EQ(runner.TimerCommands(),
            (std::vector<Argv>{Stop(3), Arm(3, 64 * 3600, 259200), Stop(25), Arm(25, 40 * 3600)}));
}

TEST_F(DesktopNotificationsTest, ADamagedEntryIsNamedAndLeftAloneWhileTheOthersAreArmed) {
  // Written to the store directly, with no service running, so the commands seen later come from
  // the start alone.
  platform::NotificationSchedule(*store, "player.db").Put({Reminder(21, now + 24h), {}, {}});
  // The first text is cut off and is not valid JSON; the second is well formed, but its time is
  // far too large for a time point.
  for (const char* damaged :
       {"{\"title\": \"t\", \"text\"", R"({"title":"t","text":"x","fireTime":1e300})"}) {
    SCOPED_TRACE(damaged);
    store->Named("Notifications").Set("due:22", damaged);
    testing::internal::CaptureStderr();
    Restart();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find((dir / "player.db").string()), std::string::npos) << log;
    EXPECT_NE(log.find("'due:22'"), std::string::npos) << log;
    // Restart has replaced the store, so this reads the entry back from disk.
    EXPECT_EQ(store->Named("Notifications").Get("due:22"), damaged) << "kept as it was";
    EXPECT_EQ(runner.TimerCommands(), (std::vector<Argv>{Stop(21), Arm(21, 86400)}));
  }
}

TEST_F(DesktopNotificationsTest, TheScheduleSurvivesARestartOfTheStore) {
  Start();
  LocalNotification update = Reminder(3, now + 72h, 72h);
  update.text = "نسخه‌ی تازه";
  service->Schedule(update);
  service->Wait();
  // No flush: each change was its own committed step.
  Restart();
  const auto entry = platform::NotificationSchedule(*store, "player.db").Find(3);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->notification.title, update.title);
  EXPECT_EQ(entry->notification.text, update.text);
  EXPECT_EQ(entry->notification.fireTime, update.fireTime);
  EXPECT_EQ(entry->notification.repeatInterval, 72h);
  // Icon names are stored as resolved paths, since Post() is given no way to resolve them.
  EXPECT_EQ(entry->largeIconFile, "/icons/icon_0");
  EXPECT_EQ(entry->smallIconFile, "/icons/icon_1");
}

TEST_F(DesktopNotificationsTest, WithoutUserSystemdNotificationsAreKeptAndLoggedOnce) {
  struct Case {
    const char* name;
    std::function<platform::CommandResult(const Argv&)> answer;
    bool armTimers;
    const char* reason;
  };
  const std::vector<Case> cases{
      {"no systemd-run",
       [](const Argv& a) -> platform::CommandResult {
         return {a[0] != "systemd-run", 0, ""};
       },
       true, "there is no systemd-run"},
      {"no session bus",
       [](const Argv& a) -> platform::CommandResult {
         if (a[0] == "systemctl") return {true, 1, "Failed to connect to bus: No medium found\n"};
         return {true, 0, ""};
       },
       true, "Failed to connect to bus"},
      {"headless run", {}, false, "arms no timers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runner.answer = c.answer;
    Restart(c.armTimers);
    testing::internal::CaptureStderr();
    service->Schedule(Reminder(21, now + 24h));
    service->Schedule(Reminder(21, now + 25h));
    service->Schedule(Reminder(22, now + 48h));
    service->Wait();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(runner.TimerCommands().empty());
    EXPECT_TRUE(service->IsPending(21) && service->IsPending(22));
    EXPECT_NE(log.find(c.reason), std::string::npos) << log;
    // First and last position agree unless the text occurs twice, which would mean that
    // rescheduling 21 logged it again.
    EXPECT_EQ(log.find("notification 21 stays"), log.rfind("notification 21 stays")) << log;
    EXPECT_NE(log.find("notification 22 stays"), std::string::npos) << log;
    // The cases share one folder, so each cancels its entries at the end; otherwise the next start
    // would find them.
    service->Cancel(21);
    service->Cancel(22);
  }
}

TEST_F(DesktopNotificationsTest, PostingShowsItOnceAndAShownOneCanBeTakenOffTheScreen) {
  Start();
  service->Schedule(Reminder(21, now + 24h));
  service->Schedule(Reminder(3, now + 72h, 72h));
  service->Wait();
  // From here the game is closed: Post() has to manage with the store and the poster.
  service.reset();

  now += 24h;
  ASSERT_EQ(DesktopNotifications::Post(*store, dir, 21, poster), 0);
  ASSERT_EQ(poster.shown.size(), 1u);
  EXPECT_EQ(poster.shown[0].appName, "Quorvel Words");
  EXPECT_EQ(poster.shown[0].title, "title 21");
  EXPECT_EQ(poster.shown[0].body, "text");
  EXPECT_EQ(poster.shown[0].image, "/icons/icon_0");
  EXPECT_EQ(poster.shown[0].icon, "/icons/icon_1");
  EXPECT_EQ(DesktopNotifications::Post(*store, dir, 21, poster), 0) << "shown once, then gone";
  EXPECT_EQ(poster.shown.size(), 1u);

  // Hour 72, the first due time of 3; the next step reaches hour 144. These showings get ids 8 and
  // 9, as 21 took 7.
  now += 48h;
  ASSERT_EQ(DesktopNotifications::Post(*store, dir, 3, poster), 0);
  now += 72h;
  ASSERT_EQ(DesktopNotifications::Post(*store, dir, 3, poster), 0);
  ASSERT_EQ(poster.shown.size(), 3u);
  EXPECT_EQ(poster.shown[2].replaces, 8u) << "the repeating notice replaces its last showing";

  // Still scheduled, for the next period.
  Restart();
  EXPECT_FALSE(service->IsPending(21));
  EXPECT_EQ(runner.TimerCommands(), (std::vector<Argv>{Stop(3), Arm(3, 259200, 259200)}));

  service->CancelAllDelivered();
  service->Wait();
  // 8 was replaced by 9 and so is not closed. Both ids were handed out before this service
  // started, so they came from the store.
  EXPECT_EQ(poster.closed, (std::vector<std::uint32_t>{7, 9}));
  service->CancelAllDelivered();
  service->Wait();
  EXPECT_EQ(poster.closed.size(), 2u) << "closed once";
}

TEST_F(DesktopNotificationsTest, WithNoNotificationServiceTheTimerKeepsItsNotification) {
  Start();
  service->Schedule(Reminder(21, now + 24h));
  service->Wait();
  poster.reachable = false;
  now += 24h;
  testing::internal::CaptureStderr();
  // A failed showing returns 1 and leaves the entry in place, unlike a successful one, which
  // removes a one-shot.
  EXPECT_EQ(DesktopNotifications::Post(*store, dir, 21, poster), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("nobody on the bus"), std::string::npos);
  EXPECT_TRUE(service->IsPending(21));
}

}  // namespace
