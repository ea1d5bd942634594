/*
 * Checks single tweens and the manager that drives them: timing, loops, callbacks, killing by
 * target, and the path, shake, punch and counter kinds. Tests make tweens through the static Tween
 * functions, step the fixture's manager by hand and then read the target's transform or a counter.
 * Several tests change things in the middle of a run, such as killing a tween from a callback or
 * destroying its target, because the manager has to cope with that during an update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/Image.h"
#include "unit/tween/TweenFixture.h"

namespace platform {
namespace {

TEST_F(TweenTest, LinearTweenIsHalfwayAtHalfTimeAndCompletesOnce) {
  int completed = 0;
  Tween t = Tween::MoveLocal(node.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] {
    ++completed;
  });
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(), 5);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(), 10);
  // Updates after the end must not fire OnComplete again, and the manager must have let go of the
  // tween.
  Run(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(TweenTest, DelayCountsFirstAndTheStartValueIsReadWhenItEnds) {
  bool started = false;
  Tween::MoveLocal(node.transform(), {10, 0, 0}, 1)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnStart([&] { started = true; });
  Run(0.25f);
  EXPECT_FALSE(started);
  // Moved during the delay: the tween has to start from 2, so halfway it is at 2 + 8 * 0.5 = 6. A
  // start read at creation would give 5.
  node.transform().SetLocalPosition({2, 0, 0});
  Run(0.25f + 0.5f);
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(X(), 6);
}

TEST_F(TweenTest, UnscaledTweensIgnoreATimeScaleOfZero) {
  GameObject other;
  Tween::MoveLocal(node.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(true);
  Tween::MoveLocal(other.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
  // The first argument is the scaled time step and the second the unscaled one; 0 and 0.5 act as a
  // paused game in which half a second goes by.
  manager.Update(0, 0.5f);
  EXPECT_FLOAT_EQ(X(), 5);
  EXPECT_FLOAT_EQ(other.transform().LocalPosition().x, 0);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  int completed = 0;
  Tween::Scale(node.transform(), 3, 0).OnComplete([&] { ++completed; });
  // Even an update in which no time passes has to finish it.
  manager.Update(0, 0);
  EXPECT_EQ(node.transform().LocalScale(), (Vec3{3, 3, 3}));
  EXPECT_EQ(completed, 1);
}

struct LoopCase {
  LoopType type;
  int loops;
  float at, step, x;
  bool active;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  // Each loop moves from 0 to 10 in one second. Yoyo at 1.25 is a quarter of the way back, at 7.5.
  // Incremental adds 10 per finished loop, so 2.5 gives 20 + 5 = 25. With -1 loops the tween is
  // still active after 40 rounds, and at 41.25 a Yoyo is on an odd round, so it is heading back.
  const LoopCase cases[] = {
      {LoopType::Restart, 2, 1.5f, 0.125f, 5, true},
      {LoopType::Restart, 2, 2, 0.125f, 10, false},
      {LoopType::Restart, 3, 2.5f, 2.5f, 5, true},  // one long frame crosses two loops
      {LoopType::Yoyo, 2, 1.25f, 0.125f, 7.5f, true},
      {LoopType::Yoyo, 2, 2, 0.125f, 0, false},
      {LoopType::Incremental, 3, 2.5f, 0.125f, 25, true},
      {LoopType::Incremental, 3, 3, 0.125f, 30, false},
      {LoopType::Restart, -1, 40.25f, 0.125f, 2.5f, true},
      {LoopType::Yoyo, -1, 41.25f, 0.125f, 7.5f, true},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at);
    node.transform().SetLocalPosition({});
    int steps = 0, completed = 0;
    Tween t = Tween::MoveLocal(node.transform(), {10, 0, 0}, 1)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completed; });
    Run(c.at, c.step);
    EXPECT_NEAR(X(), c.x, 1e-4);
    EXPECT_EQ(t.IsActive(), c.active);
    // Loops last one second, so the whole seconds passed are the loops finished. The last loop
    // counts too, and a single frame of 2.5 seconds must report 2.
    EXPECT_EQ(steps, static_cast<int>(c.at));
    EXPECT_EQ(completed, c.active ? 0 : 1);
    // Endless and unfinished tweens would otherwise keep moving the node in the next case.
    t.Kill();
    manager.Update(0, 0);
  }
}

TEST_F(TweenTest, RelativeAndFrom) {
  node.transform().SetLocalPosition({2, 0, 0});
  // Relative makes the 5 an offset from the start, so the end is 2 + 5 = 7.
  Tween::MoveLocal(node.transform(), {5, 0, 0}, 1).SetEase(Ease::Linear).SetRelative();
  Run(1);
  EXPECT_FLOAT_EQ(X(), 7);

  // From jumps to the given value at once, so nothing flashes at full size during the delay.
  Tween::Scale(node.transform(), 0, 1).SetEase(Ease::Linear).SetDelay(1).From();
  EXPECT_EQ(node.transform().LocalScale(), (Vec3{0, 0, 0}));
  // One second of delay, then half of the way from 0 back to the scale of 1 that the node had
  // before From.
  Run(1.5f);
  EXPECT_FLOAT_EQ(node.transform().LocalScale().x, 0.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(node.transform().LocalScale().x, 1);
}

TEST_F(TweenTest, PauseCompleteAndKill) {
  int completed = 0, killed = 0;
  Tween t = Tween::MoveLocal(node.transform(), {10, 0, 0}, 1)
                .SetEase(Ease::Linear)
                .OnComplete([&] { ++completed; })
                .OnKill([&] { ++killed; });
  Run(0.25f);
  t.Pause();
  // The paused second does not count: after Play another 0.25 brings the tween to 0.5 in total.
  Run(1);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Run(0.25f);
  EXPECT_FLOAT_EQ(X(), 5);
  // Completing by hand runs OnComplete and then ends the tween, so OnKill fires as well.
  t.Complete();
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  // The handle now refers to a finished tween; asking for completion again must not fire
  // OnComplete twice.
  t.Kill(true);
  EXPECT_EQ(completed, 1);

  // Kill without an argument stops the tween where it is and skips OnComplete, so x stays at 10.
  Tween::MoveLocal(node.transform(), {0, 0, 0}, 1).OnComplete([&] { ++completed; }).Kill();
  Run(2);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweensMadeOrKilledInsideCallbacks) {
  GameObject other;
  // Declared outside the callback so that the handle assigned there is still valid for the rest of
  // the test.
  Tween second;
  int secondUpdates = 0;
  Tween first = Tween::MoveLocal(node.transform(), {10, 0, 0}, 0.25f).OnComplete([&] {
    second = Tween::MoveLocal(other.transform(), {10, 0, 0}, 1).OnUpdate([&] { ++secondUpdates; });
  });
  Tween victim = Tween::MoveLocal(other.transform(), {-10, 0, 0}, 1);
  // The setter runs on each update of this tween, so it kills `victim` in the middle of the
  // manager's pass and calls Kill again on the dead handle later.
  Tween killer = Tween::Value(0.0f, 1.0f, 1, [&](float) { victim.Kill(); });
  Run(0.25f);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(secondUpdates, 0);  // made during this update: it starts with the next one
  // `victim` pulled towards -10 and `second` pulls towards 10, so a growing x shows that only
  // `second` is still at work.
  const float xAfterKill = other.transform().LocalPosition().x;
  Run(0.125f);
  EXPECT_EQ(secondUpdates, 1);
  EXPECT_GT(other.transform().LocalPosition().x, xAfterKill);
}

class KillTest : public TweenTest {
 protected:
  // node belongs to the base class, so it is already built when this initialiser adds the image to
  // it.
  Image& image = node.AddComponent<Image>();
  GameObject other{"other"};
};

TEST_F(KillTest, ByNodeFindsItsComponentTweensToo) {
  int completed = 0;
  Tween::MoveLocal(node.transform(), {10, 0, 0}, 1).OnComplete([&] { ++completed; });
  Tween::Fade(image, 0, 1).OnComplete([&] { ++completed; });
  Tween untouched = Tween::MoveLocal(other.transform(), {10, 0, 0}, 1);
  Run(0.25f);
  EXPECT_TRUE(manager.IsTweening(&node));
  // Two tweens: one targets the transform, the other the image on the same object. Neither may
  // fire OnComplete.
  EXPECT_EQ(manager.Kill(&node), 2);
  EXPECT_FALSE(manager.IsTweening(&node));
  const float x = X();
  Run(1);
  EXPECT_FLOAT_EQ(X(), x);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(untouched.IsActive());  // it simply finished
  EXPECT_FLOAT_EQ(other.transform().LocalPosition().x, 10);
}

TEST_F(KillTest, CompletingJumpsToTheEndAndFiresOnComplete) {
  int completed = 0;
  Tween::MoveLocal(node.transform(), {10, 0, 0}, 1).SetDelay(5).OnComplete([&] { ++completed; });
  Tween::Fade(image, 0.25f, 1).OnComplete([&] { ++completed; });
  Tween sibling = Tween::MoveLocal(other.transform(), {10, 0, 0}, 1);
  Run(0.25f);
  // The component goes first, because killing by node would also take the fade and return 2. By
  // its image only the fade is found.
  EXPECT_EQ(manager.Kill(&image, true), 1);
  EXPECT_FLOAT_EQ(image.alpha(), 0.25f);
  // The move is still in its five-second delay, yet completing it has to put the node at its end
  // value and fire OnComplete.
  EXPECT_EQ(manager.Kill(&node, true), 1);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(sibling.IsActive());
}

TEST_F(KillTest, ReachesMembersOfSequences) {
  Sequence s = Sequence::Create()
                   .Append(Tween::MoveLocal(node.transform(), {10, 0, 0}, 1))
                   .Join(Tween::MoveLocal(other.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear));
  Run(0.5f);
  // Only the node's member is removed. The sequence goes on, and at 0.75 the other member has
  // reached 7.5.
  EXPECT_EQ(manager.Kill(&node), 1);
  const float x = X();
  Run(0.25f);
  EXPECT_FLOAT_EQ(X(), x);
  EXPECT_FLOAT_EQ(other.transform().LocalPosition().x, 7.5f);
  EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenTest, DestroyedTargetsAreNeverTouched) {
  // Held by pointer so that the test can destroy it while tweens still refer to it.
  auto doomed = std::make_unique<GameObject>("doomed");
  Image& image = doomed->AddComponent<Image>();
  int calls = 0;
  auto count = [&] { ++calls; };
  Tween move = Tween::MoveLocal(doomed->transform(), {10, 0, 0}, 1).OnComplete(count).OnKill(count);
  Tween fade = Tween::Fade(image, 0, 1).OnUpdate(count);
  Tween waiting = Tween::Scale(doomed->transform(), 2, 1).SetDelay(1).OnStart(count);
  // A value tween has no object of its own; SetTarget ties it to the life of `doomed`.
  Tween value = Tween::Value(0.0f, 1.0f, 1, [&](float) { ++calls; }).SetTarget(doomed.get());
  Sequence s = Sequence::Create().Append(Tween::PunchScale(doomed->transform(), {1, 1, 1}, 1));
  Run(0.25f);
  // The fade's OnUpdate and the value setter have already counted during the first quarter second;
  // only calls after the object is gone matter.
  calls = 0;
  doomed.reset();
  move.Kill();  // the engine's shutdown kills everything after the scene is gone
  // Long enough to get past the delay of `waiting`, whose OnStart must not run either.
  Run(2);
  EXPECT_EQ(calls, 0);
  for (const Tween& t : {move, fade, waiting, value}) EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CatmullRomPathPassesThroughEveryWaypoint) {
  const std::vector<Vec3> points = {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  // The path starts at the node's position, the origin, so three points make three legs of one
  // second each.
  Tween::Path(node.transform(), points, 3).SetEase(Ease::Linear);
  for (const Vec3& p : points) {
    Run(1);
    EXPECT_NEAR(node.transform().Position().x, p.x, 1e-4);
    EXPECT_NEAR(node.transform().Position().y, p.y, 1e-4);
  }

  // Between points the curve bows outwards where a straight path would cut the corner.
  GameObject straight;
  // The first path left the node at its last point, and the numbers below need a start at the
  // origin.
  node.transform().SetPosition({});
  Tween::Path(node.transform(), points, 3).SetEase(Ease::Linear);
  Tween::Path(straight.transform(), points, 3, PathType::Linear).SetEase(Ease::Linear);
  // Halfway along the second leg, from (10, 0) to (10, 10). The curve's midpoint is (9 * (p1 + p2)
  // - p0 - p3) / 16, so x is 180 / 16 = 11.25 and y is (90 - 10) / 16 = 5.
  Run(1.5f);
  EXPECT_NEAR(node.transform().Position().x, 11.25f, 1e-4);
  EXPECT_NEAR(node.transform().Position().y, 5, 1e-4);
  EXPECT_NEAR(straight.transform().Position().x, 10, 1e-4);
}

TEST_F(TweenTest, IntegerCounterStepsTowardsItsEndAndLandsExactly) {
  // One count goes up and one down, as rounding could go wrong in just one direction.
  for (const auto& [from, to] : {std::pair{0, 1234}, std::pair{50, 0}}) {
    std::vector<int> seen;
    Tween::Value(from, to, 1, [&](int v) { seen.push_back(v); });
    // A step of 1/60 does not add up exactly in binary, so the last value has to come from the end
    // itself and not from the summed time.
    Run(1.5f, 1 / 60.0f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), to);
    // The product is positive only if each value is nearer the end than the one before. Repeats
    // give 0 and fail, so the setter may be called only when the integer changes; from 50 to 0
    // there are fewer values than frames.
    for (std::size_t i = 1; i < seen.size(); ++i)
      EXPECT_GT((seen[i] - seen[i - 1]) * (to - from), 0) << "at " << i;
  }
}

TEST_F(TweenTest, ShakeIsRepeatableForASeedAndPunchComesBack) {
  GameObject twin, stranger;
  // The last argument is the seed: node and twin share 7, stranger has 8.
  Tween::ShakePosition(node.transform(), 0.5f, 20, 10, 90, true, 7);
  Tween::ShakePosition(twin.transform(), 0.5f, 20, 10, 90, true, 7);
  Tween::ShakePosition(stranger.transform(), 0.5f, 20, 10, 90, true, 8);
  bool moved = false, differs = false;
  // Three samples within the half second, gathered with |= because a shake may pass close to the
  // centre at a single one.
  for (int i = 0; i < 3; ++i) {
    Run(0.125f);
    const Vec3 p = node.transform().LocalPosition();
    EXPECT_EQ(p, twin.transform().LocalPosition());
    moved |= p.Length() > 1;
    differs |= !(p == stranger.transform().LocalPosition());
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(differs);
  // The fourth step reaches 0.5, where the shake must leave the node exactly where it began.
  Run(0.125f);
  EXPECT_EQ(node.transform().LocalPosition(), (Vec3{}));

  float peak = 0;
  Tween::PunchScale(node.transform(), {0.5f, 0.5f, 0}, 1).OnUpdate([&] {
    peak = std::max(peak, node.transform().LocalScale().x);
  });
  // Finer steps than usual, so that the peak is not missed between two updates.
  Run(1, 1 / 64.0f);
  EXPECT_GT(peak, 1.3f);
  EXPECT_FLOAT_EQ(node.transform().LocalScale().x, 1);
}

TEST_F(TweenTest, DelayedCallHonoursItsClock) {
  int scaled = 0, unscaled = 0;
  Tween::DelayedCall(0.5f, [&] { ++scaled; });
  Tween::DelayedCall(
      0.5f, [&] { ++unscaled; }, true);
  // A full second of unscaled time with no scaled time: only the call on the unscaled clock may
  // fire, and only once.
  for (int i = 0; i < 4; ++i) manager.Update(0, 0.25f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  // Run advances both clocks, so the scaled call now gets its half second.
  Run(0.5f);
  EXPECT_EQ(scaled, 1);
}

}  // namespace
}  // namespace platform
