/*
 * Checks how the version manager records which versions of the game have run, and how two version
 * strings compare. The history tests go through Start, which sets the running version and the last
 * unlocked level, builds a manager over the fixture's store, folder and tracker, and initializes
 * it. Those outlive the manager, so a second Start acts as the next run of the same installation.
 * Results are read back from the store's keys, the exact text of versionData.json and the recorded
 * analytics events. The comparison tests need no fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Analytics.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/WallClock.h"
#include "platform/engine/Prefs.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/EventTracker.h"
#include "services/version/UpdateChecker.h"
#include "services/version/VersionManager.h"
#include "unit/TestFolder.h"

namespace {

using Clock = std::chrono::system_clock;
using namespace std::chrono_literals;

// The running version is whatever the test says it is.
class VersionedApp : public platform::DesktopApplication {
 public:
  using DesktopApplication::DesktopApplication;
  std::string Version() const override { return version; }
  std::string version;
};

class RecordingAnalytics : public platform::IAnalyticsService {
 public:
  // Other events are dropped, so a test can compare the whole list. The old version must come
  // first and the new one second; at() throws when a parameter is missing, so a shorter event
  // can't be recorded as an update.
  void LogEvent(std::string name, std::vector<platform::AnalyticsParameter> parameters) override {
    if (name != "update_version") return;
    updates.push_back(std::get<std::string>(parameters.at(0).value) + " -> " +
                      std::get<std::string>(parameters.at(1).value));
  }
  std::vector<std::string> updates;
};

class VersionHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-versions");
    std::filesystem::create_directories(dir);
    app = std::make_unique<VersionedApp>(dir);
    platform::Prefs::Install(&store);
    // The lambda reads the field at every call, so a test moves time on by changing `now`, even
    // for objects that already exist.
    platform::WallClock::Use([this] { return now; });
  }
  // The clock and Prefs are global and point into this fixture, so both are detached before its
  // members die. The app goes before the folder it was given.
  void TearDown() override {
    platform::WallClock::Use({});
    platform::Prefs::Install(nullptr);
    app.reset();
    std::filesystem::remove_all(dir);
  }

  // One start of the game at `version` with `level` as the last unlocked level.
  std::unique_ptr<services::VersionManager> Start(const std::string& version,
                                                  std::uint32_t level = 1) {
    // Version and level are in place before the manager exists, so its constructor and Initialize
    // both see this run's values. The level is captured by value because the parameter is gone
    // once Start returns.
    app->version = version;
    lastLevel = services::LastUnlockedLevel{[level] { return level; }};
    auto manager = std::make_unique<services::VersionManager>(tracker, *app, store, lastLevel);
    manager->Initialize();
    return manager;
  }
  std::string File() const { return platform::ReadFile(dir / "versionData.json"); }
  std::vector<std::filesystem::path> SetAside() const {
    std::vector<std::filesystem::path> found;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().filename().string().rfind("versionData-damaged-", 0) == 0)
        found.push_back(entry.path());
    return found;
  }

  std::filesystem::path dir;
  std::unique_ptr<VersionedApp> app;
  platform::SqliteKeyValueStore store{":memory:"};
  RecordingAnalytics analytics;
  // Members are built in the order they are declared, so `analytics` has to stay above the tracker
  // that receives it.
  services::EventTracker tracker{analytics};
  services::LastUnlockedLevel lastLevel;
  // A whole number of days after the epoch, so the exact date comparisons don't depend on how
  // finely the store keeps time.
  Clock::time_point now = Clock::time_point{} + 24h * 20000;
};

TEST_F(VersionHistory, FreshInstallThenTheSameVersionThenAnUpdate) {
  const auto installed = now;
  auto first = Start("1.3");
  EXPECT_EQ(first->GetFirstVersion(), "1.3");
  EXPECT_EQ(first->GetCurrentVersion(), "1.3");
  EXPECT_EQ(store.GetDateTime(services::VersionManager::InstallDateKey), installed);
  EXPECT_EQ(store.GetDateTime(services::VersionManager::UpdateDateKey), installed);
  // With no earlier version in the store, the event gives "-1" as the old one.
  EXPECT_EQ(analytics.updates, std::vector<std::string>{"-1 -> 1.3"});
  EXPECT_EQ(File(), R"({"versions":[{"version":"1.3","state":0}]})");
  EXPECT_TRUE(first->IsUpdated());

  now += 26h;
  auto second = Start("1.3", 4);
  // 1.3 is already listed, so the second run adds no entry and moves its state from 0 to 1.
  EXPECT_EQ(File(), R"({"versions":[{"version":"1.3","state":1}]})");
  EXPECT_FALSE(second->IsUpdated());
  EXPECT_EQ(analytics.updates.size(), 1u) << "no event without a change of version";
  EXPECT_EQ(store.GetDateTime(services::VersionManager::UpdateDateKey), installed);

  now += 26h;
  auto third = Start("1.4", 9);
  // The new version is appended with state 0, and the older entry keeps its 1.
  EXPECT_EQ(File(), R"({"versions":[{"version":"1.3","state":1},{"version":"1.4","state":0}]})");
  EXPECT_EQ(analytics.updates.back(), "1.3 -> 1.4");
  EXPECT_EQ(third->GetFirstVersion(), "1.3");
  EXPECT_EQ(third->GetCurrentVersion(), "1.4");
  EXPECT_EQ(store.GetDateTime(services::VersionManager::InstallDateKey), installed);
  // The update date is now 52 hours after the install date, which an update must leave alone.
  EXPECT_EQ(store.GetDateTime(services::VersionManager::UpdateDateKey), now);

  // SetState changes only the running version's entry, 1.4 from 0 to 2, and the file shows it at
  // once without a further save.
  third->SetState(services::VersionState::SetAbTestCompleted);
  EXPECT_EQ(third->GetState(), services::VersionState::SetAbTestCompleted);
  EXPECT_EQ(File(), R"({"versions":[{"version":"1.3","state":1},{"version":"1.4","state":2}]})");
}

TEST_F(VersionHistory, FirstVersionOfPlayersWithAndWithoutEarlierProgress) {
  struct Case {
    std::uint32_t level;
    const char* storedFirst;  // nullptr: never stored
    const char* first;
    bool installDate;
  };
  // A stored first version wins at either level. Without one the level decides: at level 1 the
  // player counts as new, so 2.0 is the first version and an install date is written; at level 5
  // there was earlier progress under a version nobody recorded, so the answer is "-1" and no date
  // is made up.
  for (const Case& c : std::vector<Case>{{1, nullptr, "2.0", true},
                                         {5, nullptr, "-1", false},
                                         {5, "1.1", "1.1", false},
                                         {1, "1.1", "1.1", false}}) {
    SCOPED_TRACE(std::to_string(c.level) + " " + (c.storedFirst ? c.storedFirst : "absent"));
    // The cases share one store, and a first version left by the previous case would decide this
    // one.
    store.DeleteAll();
    if (c.storedFirst) store.SetString(services::VersionManager::FirstVersionKey, c.storedFirst);
    auto manager = Start("2.0", c.level);
    EXPECT_EQ(manager->GetFirstVersion(), c.first);
    EXPECT_EQ(store.HasKey(services::VersionManager::InstallDateKey), c.installDate);
  }
}

// A start that wrote its history but died before the store was saved runs again with the old
// "LastVersion": the version is reported again but listed once.
TEST_F(VersionHistory, AStartKilledBeforeTheStoreWasSavedListsItsVersionOnce) {
  store.SetString(services::VersionManager::FirstVersionKey, "1.3");
  store.SetString(services::VersionManager::CurrentVersionKey, "1.3");
  platform::WriteFileAtomically(
      dir / "versionData.json",
      R"({"versions":[{"version":"1.3","state":1},{"version":"1.4","state":0}]})");
  auto manager = Start("1.4", 3);
  // The repeated start does not count as a second run of 1.4: its state stays 0, where an ordinary
  // start at an unchanged version would make it 1.
  EXPECT_EQ(File(), R"({"versions":[{"version":"1.3","state":1},{"version":"1.4","state":0}]})");
  EXPECT_TRUE(manager->IsUpdated());
  EXPECT_EQ(manager->GetCurrentVersion(), "1.4");
}

TEST_F(VersionHistory, ADamagedFileIsKeptAsideAndTheHistoryStartsAgain) {
  for (const std::string& damaged :
       {std::string("{\"versions\":[{\"version\":\"1.2\",\"sta"), std::string("\xff\xfe garbage"),
        std::string(R"({"versions":5})"),
        std::string(R"({"versions":[{"version":"1.2","state":"old"}]})")}) {
    SCOPED_TRACE(damaged);
    // The folder is shared by the cases, so the previous one's copy has to go before exactly one
    // can be expected below.
    for (const auto& old : SetAside()) std::filesystem::remove(old);
    platform::WriteFileAtomically(dir / "versionData.json", damaged);
    store.SetString(services::VersionManager::CurrentVersionKey, "1.2");
    testing::internal::CaptureStderr();
    auto manager = Start("1.3", 7);
    // Ends the capture before the ASSERT below, which could otherwise leave the test with stderr
    // still redirected.
    const std::string log = testing::internal::GetCapturedStderr();

    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(platform::ReadFile(aside[0]), damaged) << "kept byte for byte";
    EXPECT_NE(log.find((dir / "versionData.json").string()), std::string::npos) << log;
    EXPECT_NE(log.find(aside[0].filename().string()), std::string::npos) << log;
    // Nothing is carried over from the damaged file, nor is 1.2 added from the store, though it is
    // named there as the last version.
    EXPECT_EQ(File(), R"({"versions":[{"version":"1.3","state":0}]})");
    EXPECT_EQ(manager->GetCurrentVersion(), "1.3");
  }
}

TEST(CompareVersions, NumbersPartByPart) {
  struct Case {
    const char* current;
    const char* server;
    int expected;
  };
  // Missing parts count as zero, so 1.2 equals 1.2.0. Parts are compared as numbers, not text: 10
  // is above 9 although "10" sorts before "9". The first part that differs decides, so 2 beats
  // 1.99.99.
  for (const Case& c : std::vector<Case>{{"1.2", "1.2.0", 0},
                                         {"1.2.0.0", "1.2", 0},
                                         {"1.9", "1.10", -1},
                                         {"1.10", "1.9", 1},
                                         {"1.3", "1.4", -1},
                                         {"2", "1.99.99", 1},
                                         {"1.2", "1.2.1", -1},
                                         {"01.2", "1.2", 0},
                                         {"0.1.0", "0.1", 0}}) {
    SCOPED_TRACE(std::string(c.current) + " vs " + c.server);
    EXPECT_EQ(services::UpdateChecker::CompareVersions(c.current, c.server), c.expected);
    // Swapping the arguments must only flip the sign.
    EXPECT_EQ(services::UpdateChecker::CompareVersions(c.server, c.current), -c.expected);
  }
}

TEST(CompareVersions, APartThatIsNotADecimalNumberFails) {
  // "9.x" fails too, although its first part would already decide.
  for (const char* bad :
       {"1.x", "9.x", "1..2", "", "1.2 ", "1.2-beta", "v1", "1.99999999999", "1.+2"}) {
    SCOPED_TRACE(bad);
    // Each bad string is tried in both positions, so both arguments must be checked in full.
    // 1.99999999999 consists of digits and a dot only, but its second part does not fit in 32
    // bits.
    EXPECT_THROW(services::UpdateChecker::CompareVersions("1.2", bad),
                 services::VersionFormatError);
    EXPECT_THROW(services::UpdateChecker::CompareVersions(bad, "1.2"),
                 services::VersionFormatError);
  }
}

}  // namespace
