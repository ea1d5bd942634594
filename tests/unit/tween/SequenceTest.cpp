/*
 * Checks how a Sequence places its members on one timeline and replays them when it loops, pauses,
 * nests or is completed early. The fixture's own manager is stepped by hand and the moves are
 * linear, so each expected position follows from the time that has passed. Callback counters show
 * that crossing a point in time fires once per forward pass.
 */
#include <gtest/gtest.h>

#include "unit/tween/TweenFixture.h"

namespace platform {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // Linear and one second long by default, so a move from 0 to 10 stands at ten times its elapsed
  // seconds.
  Tween MoveX(GameObject& target, float to, float duration = 1) {
    return Tween::LocalMoveX(target.transform(), to, duration).SetEase(Ease::Linear);
  }
  float OtherX() const { return other.transform().LocalPosition().x; }

  GameObject other{"other"};
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackKeepTheirPlaces) {
  int calls = 0, memberDone = 0, done = 0;
  Sequence s = Sequence::Create()
                   .Append(MoveX(node, 10))
                   .Join(MoveX(other, 10).OnComplete([&] { ++memberDone; }))
                   .AppendInterval(0.5f)
                   .AppendCallback([&] { ++calls; })
                   .Append(MoveX(node, 20));
  s.OnComplete([&] { ++done; });
  // Both moves fill 0 to 1 because Join shares the start of the appended one, the gap lasts until
  // 1.5, the callback takes no time and the last move ends at 2.5.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(), 5);
  EXPECT_FLOAT_EQ(OtherX(), 5);
  // Now at 1.25, inside the gap: the joined move has completed, but the callback at 1.5 is still
  // ahead.
  Run(0.75f);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(memberDone, 1);
  EXPECT_EQ(calls, 0);
  Run(0.25f);
  EXPECT_EQ(calls, 1);
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(), 15);  // the last move read its start when the timeline reached it
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(), 20);
  // A second past the end shows that nothing fires again.
  Run(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(memberDone, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertPrependAndNesting) {
  Sequence::Create()
      .Append(MoveX(node, 10))
      .Insert(0.25f, MoveX(other, 10, 0.5f))
      .PrependInterval(1);
  // The prepended second shifts everything already placed: the move of node runs from 1 to 2 and
  // the inserted one from 1.25 to 1.75, so both are halfway at 1.5.
  Run(1.5f);
  EXPECT_FLOAT_EQ(X(), 5);
  EXPECT_FLOAT_EQ(OtherX(), 5);
  Run(0.5f);

  GameObject third;
  Sequence::Create()
      .Append(MoveX(node, 0))
      .Prepend(Tween::Scale(third.transform(), 2, 0.5f).SetEase(Ease::Linear));
  // The prepended scale takes the first half second, so the move back to 0 has not begun and x is
  // still 10.
  Run(0.5f);
  EXPECT_FLOAT_EQ(third.transform().LocalScale().x, 2);
  EXPECT_FLOAT_EQ(X(), 10);
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(), 5);
  Run(0.5f);

  // A restarting outer loop puts the inner sequence back to its first frame.
  Sequence inner = Sequence::Create().Append(MoveX(other, 0)).Append(MoveX(other, 10));
  Sequence::Create().AppendInterval(0.5f).Append(inner).SetLoops(2);
  // One outer loop lasts 2.5. At 2 the inner sequence is 1.5 in, halfway from 0 to 10. At 3 the
  // second loop is still in its interval and x is back at the 10 it began with; at 3.5 the first
  // inner move is halfway down again.
  Run(2);
  EXPECT_FLOAT_EQ(OtherX(), 5);
  Run(1);
  EXPECT_FLOAT_EQ(OtherX(), 10);
  Run(0.5f);
  EXPECT_FLOAT_EQ(OtherX(), 5);
}

struct SequenceLoopCase {
  LoopType type;
  float at, x;
  int early, late;
  float step = 0.125f;
};

TEST_F(SequenceTest, LoopsReplayMembersAndCallbacks) {
  // One pass lasts 2 seconds, with `early` at 0.0625 and `late` at the very end. A single step of
  // 2.0625 must fire `early` for both passes, and `late` once, and leave x at 0.625. On the way
  // back a Yoyo passes both callbacks without firing them, so their counts stay at 1.
  const SequenceLoopCase cases[] = {
      {LoopType::Restart, 2.5f, 5, 2, 1}, {LoopType::Restart, 3.5f, 15, 2, 1},
      {LoopType::Restart, 4, 20, 2, 2},   {LoopType::Restart, 2.0625f, 0.625f, 2, 1, 2.0625f},
      {LoopType::Yoyo, 2.5f, 15, 1, 1},   {LoopType::Yoyo, 3.5f, 5, 1, 1},
      {LoopType::Yoyo, 4, 0, 1, 1},
  };
  for (const SequenceLoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.at);
    // The cases share one node, and the first move reads its start from it.
    node.transform().SetLocalPosition({});
    int early = 0, late = 0;
    Sequence s = Sequence::Create()
                     .Append(MoveX(node, 10))
                     .Append(MoveX(node, 20))
                     .AppendCallback([&] { ++late; })
                     .InsertCallback(0.0625f, [&] { ++early; })
                     .SetLoops(2, c.type);
    Run(c.at, c.step);
    EXPECT_FLOAT_EQ(X(), c.x);
    EXPECT_EQ(early, c.early);
    EXPECT_EQ(late, c.late);
    // A sequence stopped halfway would go on moving the node during the next case.
    s.Kill();
  }
}

TEST_F(SequenceTest, MembersFollowTheSequenceClockOnly) {
  Tween member = MoveX(node, 10);
  Sequence s = Sequence::Create().AppendInterval(0.5f).Append(member);
  s.Pause();
  // The manager keeps updating here, so a member that still ran on its own would move the node.
  Run(1);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FALSE(member.IsComplete());
  s.Play();
  // Half of this second goes to the interval, the other half to the move.
  Run(1);
  EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimeline) {
  int calls = 0, done = 0;
  Sequence s = Sequence::Create()
                   .Append(MoveX(node, 10))
                   .AppendCallback([&] { ++calls; })
                   .Append(MoveX(node, 30))
                   .OnComplete([&] { ++done; });
  Run(0.25f);
  // Jumping to the end still runs the callback in between and both moves in order, so x ends at
  // 30.
  s.Complete();
  EXPECT_FLOAT_EQ(X(), 30);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(done, 1);
  Run(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(X(), 30);
}

}  // namespace
}  // namespace platform
