/*
 * Follows the level timer through focus changes, a stopped clock, leaving and winning. Its time is
 * stored under a key ending in the level number when focus is lost, not when the level is left,
 * and a win stores 0.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "play/LevelTimer.h"
#include "support/PlayFixture.h"

namespace {

using play_test::PlayFixture;

TEST_F(PlayFixture, TheLevelTimerCountsGameTimeAcrossVisitsUntilTheWin) {
  OpenLevel(3, {3, 4});
  auto* timer = &scene().Resolve<play::LevelTimer>();
  EXPECT_EQ(timer->Key(), "timermain3");
  Wait(1.0f);
  EXPECT_NEAR(timer->GetData(), 1.0f, 0.02f);

  engine->NotifyFocus(false);
  EXPECT_NEAR(store->GetFloat("timermain3"), 1.0f, 0.02f);
  // The running part starts again at 0 once it is stored, so the stored second is not counted
  // twice.
  EXPECT_EQ(timer->time, 0.0f);
  platform::Time::SetTimeScale(0);
  Wait(0.5f);
  EXPECT_NEAR(timer->GetData(), 1.0f, 0.02f) << "a stopped game clock stops the timer";
  platform::Time::SetTimeScale(1);
  engine->NotifyFocus(true);
  Wait(0.5f);
  EXPECT_NEAR(timer->GetData(), 1.5f, 0.02f) << "regaining focus goes on from the stored value";

  LeaveLevel();
  EXPECT_NEAR(store->GetFloat("timermain3"), 1.0f, 0.02f) << "leaving does not store the timer";
  OpenLevel(3, {3, 4});
  timer = &scene().Resolve<play::LevelTimer>();
  EXPECT_NEAR(timer->startTime, 1.0f, 0.02f);
  Wait(0.25f);
  Submit("CAT");
  Submit("GOAT");
  // The -1 default tells a stored 0 from a missing key.
  EXPECT_EQ(store->GetFloat("timermain3", -1.0f), 0.0f) << "the win stores 0";
  const auto ends = analytics->Named("level_end");
  ASSERT_EQ(ends.size(), 1u);
  // 1.0 s stored at the loss of focus plus 0.25 s in this visit; the 0.5 s played before leaving
  // was not stored.
  EXPECT_NEAR(ends[0]->Double("time_spend"), 1.25, 0.03) << "earlier visits included";
}

TEST_F(PlayFixture, AfterTheWinTheStoredTimeStaysZero) {
  OpenLevel(3, {3, 4});
  Wait(1.0f);
  // Stores about 1 s first, so the zeros below can come only from the win.
  engine->NotifyFocus(false);
  engine->NotifyFocus(true);
  Submit("CAT");
  Submit("GOAT");
  Wait(0.5f);
  // The panel is open and the player switches away and back, twice.
  for (int i = 0; i < 2; ++i) {
    engine->NotifyFocus(false);
    EXPECT_EQ(store->GetFloat("timermain3", -1.0f), 0.0f);
    Wait(0.5f);
    engine->NotifyFocus(true);
  }
  LeaveLevel();
  OpenLevel(3, {3, 4});
  EXPECT_EQ(scene().Resolve<play::LevelTimer>().startTime, 0.0f)
      << "the replay starts from nothing";
}

}  // namespace
