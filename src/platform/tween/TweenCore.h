#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace platform {

class Object;

enum class LoopType {
  Restart,      // every loop runs from the start again
  Yoyo,         // odd loops run backwards
  Incremental,  // every loop continues from where the last one ended
};

// The state behind a Tween handle. This class owns the clock (delay, loops, callbacks) and the
// life checks on whatever the tween touches; subclasses only turn an eased fraction into a value.
// Game code talks to it through Tween and Sequence.
class TweenCore {
 public:
  TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore() = default;

  Ease ease = Ease::OutQuad;
  float easeParam = kDefaultOvershoot;
  float easePeriod = kDefaultPeriod;
  float delay = 0;
  float duration = 0;  // one loop
  int loops = 1;       // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool relative = false;
  bool paused = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // The object whose fields the tween writes; once it is destroyed the tween dies silently.
  void Touches(const Object& object);
  // The object Kill(target) finds the tween by; it is life-checked like the touched object.
  // `owner` is a second key, the node a component tween belongs to.
  void SetTarget(const Object* target, const Object* owner = nullptr);
  bool Matches(const Object* object) const {
    return object && (object == target_ || object == owner_);
  }

  bool killed() const { return killed_; }
  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool nested() const { return nested_; }
  void MarkNested() { nested_ = true; }
  // Play time since the delay ended, loops included.
  float Elapsed() const;
  // Delay plus every loop; an endless tween counts one loop (that is how sequences place it).
  float FullDuration() const;

  // Advances a tween the manager runs on its own.
  void Step(float delta);
  // Shows a tween a sequence runs at `time` after the sequence reached it (delay included).
  void Goto(float time);
  // Back to the start values with its callbacks armed again (a restarting parent sequence).
  void Rewind();
  // `complete` jumps to the end and fires OnComplete first.
  void Kill(bool complete);
  // For a dead target: no callbacks, since they would most likely touch it.
  void KillSilently();
  virtual int KillMatching(const Object* target, bool complete);
  // Sets the target to the end value now and plays back to where it was.
  virtual void From() {}
  // Drops callbacks and captured state once the tween will never run again, which also breaks
  // cycles through handles captured in its own callbacks.
  virtual void Release();

 protected:
  virtual void Begin() {}
  virtual void Apply(float eased, int loop) = 0;
  virtual void ShowStart() { Render(0, 0); }
  virtual void OnKilled() {}
  bool Alive() const;
  bool Render(int loop, float fraction);
  void Fire(std::function<void()>& slot);

 private:
  bool Start();
  void Finish();

  bool started_ = false, complete_ = false, killed_ = false, nested_ = false;
  bool touches_ = false, guarded_ = false;
  float delayElapsed_ = 0, loopPos_ = 0, lastTime_ = 0;
  int completedLoops_ = 0;
  const Object* target_ = nullptr;
  const Object* owner_ = nullptr;
  std::weak_ptr<const void> touchedLife_, targetLife_;
};

}  // namespace platform
