/*
 * Keeps one tween's clock, loop count and life state. Step advances it by a frame's delta, while
 * Goto places it at an absolute time; both call Start on first use and then Render, which eases
 * the fraction and passes it to the subclass's Apply. Callbacks may kill the tween, so killed_ is
 * checked again before work continues after them. A tween whose object has gone ends without
 * callbacks.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace platform {

void TweenCore::Touches(const Object& object) {
  touchedLife_ = object.LifeToken();
  touches_ = true;
}

// A null target lifts only this guard; the one set by Touches stays.
void TweenCore::SetTarget(const Object* target, const Object* owner) {
  target_ = target;
  owner_ = owner;
  guarded_ = target != nullptr;
  targetLife_ = target ? target->LifeToken() : std::weak_ptr<const void>{};
}

bool TweenCore::Alive() const {
  return !(touches_ && touchedLife_.expired()) && !(guarded_ && targetLife_.expired());
}

float TweenCore::Elapsed() const {
  if (complete_) return duration * std::max(loops, 1);
  return completedLoops_ * duration + loopPos_;
}

float TweenCore::FullDuration() const {
  return delay + duration * std::max(loops, 1);
}

void TweenCore::Fire(std::function<void()>& slot) {
  if (!slot) return;
  // Moved out so a callback may replace itself without destroying the running function.
  std::function<void()> f = std::move(slot);
  slot = nullptr;
  f();
  // Puts the callback back for the next loop unless it installed a replacement.
  if (!slot) slot = std::move(f);
}

bool TweenCore::Start() {
  if (!Alive()) {
    KillSilently();
    return false;
  }
  // Set before the callback runs, so a Kill(true) inside onStart does not start the tween again.
  started_ = true;
  Begin();
  Fire(onStart);
  return !killed_;
}

bool TweenCore::Render(int loop, float fraction) {
  if (!Alive()) {
    KillSilently();
    return false;
  }
  // Reversed before easing, so odd loops retrace the same curve: 0.25 becomes 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  Apply(Evaluate(ease, fraction, easeParam, easePeriod), loop);
  return !killed_;
}

void TweenCore::Step(float delta) {
  if (killed_ || paused) return;
  if (delayElapsed_ < delay) {
    delayElapsed_ += delta;
    if (delayElapsed_ < delay) return;
    // Time beyond the delay counts as play: a 0.5 delay reached at 0.53 leaves 0.03.
    delta = delayElapsed_ - delay;
    delayElapsed_ = delay;
  }
  if (!started_ && !Start()) return;
  loopPos_ += delta;
  // One long frame can finish several loops: with a duration of 1, a delta of 2.5 completes two
  // and leaves 0.5.
  while (loopPos_ >= duration) {
    if (!Render(completedLoops_, 1)) return;
    ++completedLoops_;
    if (loops >= 0 && completedLoops_ >= loops) {
      Finish();
      return;
    }
    Fire(onStepComplete);
    if (killed_) return;
    if (duration <= 0) {
      // An endless zero-length tween takes one loop per frame instead of spinning here.
      if (loops < 0) {
        loopPos_ = 0;
        break;
      }
      continue;
    }
    loopPos_ -= duration;
  }
  if (!Render(completedLoops_, duration > 0 ? loopPos_ / duration : 1)) return;
  Fire(onUpdate);
}

void TweenCore::Finish() {
  // Set first, so a Kill(true) from a callback cannot fire onComplete twice.
  complete_ = true;
  loopPos_ = duration;
  Fire(onUpdate);
  if (killed_) return;
  Fire(onStepComplete);
  if (killed_) return;
  Fire(onComplete);
  if (killed_) return;
  killed_ = true;
  OnKilled();
  Fire(onKill);
}

void TweenCore::Goto(float time) {
  if (killed_) return;
  const int n = std::max(loops, 1);
  const float total = duration * n;
  float p = time - delay;
  if (!started_) {
    if (p < 0) return;
    if (!Start()) return;
  }
  p = std::clamp(p, 0.0f, total);
  const bool forward = p >= lastTime_;
  lastTime_ = p;
  const bool atEnd = p >= total;
  // With a duration of 2 and 3 loops, p = 3 is loop 1, halfway. A zero duration is always at the
  // end, so the divisions are never reached with it.
  const int loop = atEnd || duration <= 0 ? n - 1 : std::min(static_cast<int>(p / duration), n - 1);
  loopPos_ = atEnd ? duration : p - loop * duration;
  if (!Render(loop, atEnd ? 1 : loopPos_ / duration)) return;
  Fire(onUpdate);
  if (killed_) return;
  if (!forward) {
    // Moving back fires no loop callbacks but lowers the count, so they fire again on the next
    // forward pass.
    completedLoops_ = loop;
    complete_ = false;
    return;
  }
  while (completedLoops_ < loop) {
    ++completedLoops_;
    Fire(onStepComplete);
    if (killed_) return;
  }
  if (atEnd && !complete_) {
    complete_ = true;
    completedLoops_ = n;
    Fire(onStepComplete);
    if (killed_) return;
    Fire(onComplete);
  }
}

void TweenCore::Rewind() {
  if (killed_ || !started_) return;
  if (!Alive()) {
    KillSilently();
    return;
  }
  ShowStart();
  complete_ = false;
  completedLoops_ = 0;
  loopPos_ = lastTime_ = 0;
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (!Alive()) {
    KillSilently();
    return;
  }
  if (complete && !complete_) {
    if (!started_ && !Start()) return;
    // The final loop decides the resting value: two Yoyo loops end back at the start.
    const int last = loops < 0 ? completedLoops_ : std::max(loops, 1) - 1;
    if (!Render(last, 1)) return;
    complete_ = true;
    completedLoops_ = last + 1;
    loopPos_ = duration;
    Fire(onUpdate);
    if (killed_) return;
    Fire(onComplete);
    if (killed_) return;
  }
  killed_ = true;
  OnKilled();
  Fire(onKill);
}

void TweenCore::KillSilently() {
  if (killed_) return;
  killed_ = true;
  OnKilled();
}

int TweenCore::KillMatching(const Object* target, bool complete) {
  if (killed_ || !Matches(target)) return 0;
  Kill(complete);
  return 1;
}

void TweenCore::Release() {
  // Also breaks ownership cycles made by callbacks that capture this tween's handle.
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace platform
