/*
 * Checks how TimeManager stores moments under a key, gives their age and tells whether more than a
 * given number of seconds has passed. Its functions are static and reach their store through
 * Prefs, so the fixture installs an in-memory one before each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/Prefs.h"
#include "platform/store/KeyValueStore.h"
#include "shell/TimeManager.h"

namespace {

class TimeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Prefs::Install(&store); }
  void TearDown() override { platform::Prefs::Install(nullptr); }
  platform::SqliteKeyValueStore store{":memory:"};
};

TEST_F(TimeManagerTest, AMissingKeyReadsAsTheSmallestDate) {
  using namespace std::chrono;
  EXPECT_EQ(shell::TimeManager::GetDate("UpdateTime"), shell::TimeManager::MinValue());
  // A key never set is thus over 2000 years old, 17,520,000 hours, and ordinary waiting times
  // count as passed.
  EXPECT_GT(duration_cast<hours>(shell::TimeManager::GetDeltaTime("UpdateTime")).count(),
            24 * 365 * 2000);
  EXPECT_TRUE(shell::TimeManager::CheckTime("UpdateTime", 3600));
  // With a default of "now" the same key has hardly aged.
  EXPECT_FALSE(shell::TimeManager::CheckTime("UpdateTime", 3600, shell::TimeManager::Now()));
}

TEST_F(TimeManagerTest, SetNowStoresTheMomentAndResetForgetsIt) {
  shell::TimeManager::SetNow("UpdateTime");
  EXPECT_FALSE(shell::TimeManager::CheckTime("UpdateTime", 60));
  // An age of 0 is already greater than -1, so this holds even if the clock has not moved since
  // SetNow.
  EXPECT_TRUE(shell::TimeManager::CheckTime("UpdateTime", -1))
      << "strictly greater than the duration";
  const auto delta = shell::TimeManager::GetDeltaTime("UpdateTime");
  EXPECT_GE(delta.count(), 0);
  EXPECT_LT(delta, std::chrono::seconds(5));

  shell::TimeManager::ResetTime("UpdateTime");
  EXPECT_EQ(shell::TimeManager::GetDate("UpdateTime"), shell::TimeManager::MinValue());
  EXPECT_TRUE(shell::TimeManager::CheckTime("UpdateTime", 3600));
}

TEST_F(TimeManagerTest, AStoredMomentIsReadBack) {
  const auto then = std::chrono::system_clock::now() - std::chrono::hours(3);
  store.SetDateTime("k", then);
  // Three hours are 10800 seconds, between the limits of 7200 and 14400.
  EXPECT_TRUE(shell::TimeManager::CheckTime("k", 2 * 3600));
  EXPECT_FALSE(shell::TimeManager::CheckTime("k", 4 * 3600));
}

}  // namespace
