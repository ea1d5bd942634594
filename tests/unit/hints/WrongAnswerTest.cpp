/*
 * Fires failed submissions on a signal bus and checks that HintByWrongAnswer announces the fifth
 * one, and only once until a reset. SetUp declares the signals, initializes the counter and
 * subscribes before a test fires anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "events/HintEvents.h"
#include "events/PlayEvents.h"
#include "hints/HintByWrongAnswer.h"
#include "platform/signals/SignalBus.h"

namespace {

class WrongAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    events::DeclareGameEvents(bus);
    counter.Initialize();
    bus.Subscribe<GameEvents::ShowAdIconInAnswer>(this, std::function<void()>([this] { ++shown; }));
  }
  void Fail(int times, std::vector<std::string> ids = {""}) {
    for (int i = 0; i < times; ++i) bus.Fire(GameEvents::SubmitFail{ids});
  }

  platform::SignalBus bus;
  // Must stay declared after bus, which it is built from: members are constructed in declaration
  // order and destroyed in reverse.
  hints::HintByWrongAnswer counter{bus};
  int shown = 0;
};

TEST_F(WrongAnswers, TheFifthIsAnnouncedOnceUntilTheCounterIsReset) {
  Fail(4);
  EXPECT_EQ(shown, 0);
  Fail(1);
  EXPECT_EQ(shown, 1);
  Fail(3);
  EXPECT_EQ(shown, 1) << "later failures keep counting without a word";
  EXPECT_EQ(counter.WrongCount(), 8);

  bus.Fire<GameEvents::ResetWrongAnswer>();
  EXPECT_EQ(counter.WrongCount(), 0);
  Fail(4);
  EXPECT_EQ(shown, 1);
  Fail(1);
  EXPECT_EQ(shown, 2);
}

TEST_F(WrongAnswers, RecordsWithoutIdsAreNotCounted) {
  Fail(10, {});
  EXPECT_EQ(counter.WrongCount(), 0);
  Fail(4);
  Fail(3, {});
  EXPECT_EQ(shown, 0);
  // Two ids in one record count as one failure, here the fifth.
  Fail(1, {"C", "A"});
  EXPECT_EQ(shown, 1) << "what the ids say does not matter, only that there are some";
}

}  // namespace
