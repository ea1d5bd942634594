#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

// Tweens and callbacks laid out on one timeline. Members belong to the sequence: they stop
// running on their own and follow its clock, loops and pause. Set a member up (delay, loops)
// before adding it, since its length fixes where the next one goes. A member looping forever
// counts as one loop; add nothing while it plays. Callbacks run when the timeline passes them going
// forwards. Sequences default to a Linear ease over the whole timeline.
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  // Registers with Tweens::Manager().
  static Sequence Create();

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // Alongside the last appended or inserted member.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float time, const Tween& tween);
  // At the start, pushing everything else later.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

  operator Tween() const { return Tween(core_); }

 private:
  class Core;
  explicit Sequence(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
  Core* impl() const;
  bool Accepts(const Tween& tween) const;
};

}  // namespace platform
