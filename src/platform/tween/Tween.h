#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class Graphic;
class Image;
class Object;
class RectTransform;
class Transform;

enum class PathType { CatmullRom, Linear };

// The chainable settings shared by Tween and Sequence. A handle is cheap to copy; an empty or
// finished one ignores every call.
template <class Self>
class TweenHandle {
 public:
  Self& SetEase(Ease ease) { return SetEase(ease, DefaultEaseParam(ease), kDefaultPeriod); }
  // The overshoot of a Back curve or the amplitude of an Elastic one.
  Self& SetEase(Ease ease, float overshootOrAmplitude) {
    return SetEase(ease, overshootOrAmplitude, kDefaultPeriod);
  }
  Self& SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core_) {
      core_->ease = ease;
      core_->easeParam = overshootOrAmplitude;
      core_->easePeriod = period;
    }
    return self();
  }
  Self& SetDelay(float seconds) { return Set(&TweenCore::delay, seconds); }
  // `count` -1 loops forever.
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    if (core_) {
      core_->loops = count;
      core_->loopType = type;
    }
    return self();
  }
  // Unscaled tweens keep running while the game's time scale is 0 (pause menus).
  Self& SetUpdate(bool unscaled) { return Set(&TweenCore::unscaled, unscaled); }
  // The end value is an offset from the start value. Call it before From().
  Self& SetRelative(bool relative = true) { return Set(&TweenCore::relative, relative); }
  // Kill(target) finds the tween by this object, and the tween dies with it.
  Self& SetTarget(const Object* target) {
    if (core_) core_->SetTarget(target);
    return self();
  }
  Self& From() {
    if (core_) core_->From();
    return self();
  }
  Self& OnStart(std::function<void()> f) { return Set(&TweenCore::onStart, std::move(f)); }
  Self& OnUpdate(std::function<void()> f) { return Set(&TweenCore::onUpdate, std::move(f)); }
  Self& OnStepComplete(std::function<void()> f) {
    return Set(&TweenCore::onStepComplete, std::move(f));
  }
  Self& OnComplete(std::function<void()> f) { return Set(&TweenCore::onComplete, std::move(f)); }
  Self& OnKill(std::function<void()> f) { return Set(&TweenCore::onKill, std::move(f)); }

  void Kill(bool complete = false) {
    if (core_) core_->Kill(complete);
  }
  void Complete() { Kill(true); }
  Self& Pause() { return Set(&TweenCore::paused, true); }
  Self& Play() { return Set(&TweenCore::paused, false); }

  bool IsActive() const { return core_ && !core_->killed(); }
  bool IsPlaying() const { return IsActive() && !core_->paused; }
  bool IsComplete() const { return core_ && core_->complete(); }
  // Play time since the delay ended, loops included.
  float Elapsed() const { return core_ ? core_->Elapsed() : 0; }
  // One loop.
  float Duration() const { return core_ ? core_->duration : 0; }

  const std::shared_ptr<TweenCore>& core() const { return core_; }
  explicit operator bool() const { return core_ != nullptr; }

 protected:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<TweenCore> core_;

 private:
  Self& self() { return static_cast<Self&>(*this); }
  template <class Field, class Value>
  Self& Set(Field TweenCore::*field, Value&& value) {
    if (core_) (*core_).*field = std::forward<Value>(value);
    return self();
  }
};

// A running animation of one value. The factories register with Tweens::Manager(); the start
// value is read when the tween starts (after its delay), and tweens made for a node or component
// are killed with it. Positions move a UI node through its anchored position.
class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

  static Tween Move(Transform& transform, Vec3 to, float duration);  // world position
  static Tween MoveX(Transform& transform, float to, float duration);
  static Tween MoveY(Transform& transform, float to, float duration);
  static Tween MoveLocal(Transform& transform, Vec3 to, float duration);
  static Tween LocalMoveX(Transform& transform, float to, float duration);
  static Tween LocalMoveY(Transform& transform, float to, float duration);
  static Tween AnchorPos(RectTransform& rect, Vec2 to, float duration);
  static Tween SizeDelta(RectTransform& rect, Vec2 to, float duration);
  static Tween Scale(Transform& transform, Vec3 to, float duration);
  static Tween Scale(Transform& transform, float to, float duration);
  // Degrees about z, counter-clockwise; no wrapping, so 0 to 360 is a full turn.
  static Tween Rotate(Transform& transform, float to, float duration);  // world
  static Tween LocalRotate(Transform& transform, float to, float duration);
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween ColorTo(Graphic& graphic, Color to, float duration);
  static Tween FillAmount(Image& image, float amount, float duration);

  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  // A counter: reports whole numbers (rounded) only when they change, ending exactly on `to`.
  static Tween Value(int from, int to, float duration, std::function<void(int)> onValue);
  // Anything else; pair it with SetTarget so it dies with the object it writes to.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
  static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                  float duration);
  static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                  float duration);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to,
                  float duration);

  // Through the start position and every waypoint. Each segment between two points takes the
  // same share of the time (constant parameter speed, not constant distance speed).
  static Tween Path(Transform& transform, std::vector<Vec3> waypoints, float duration,
                    PathType type = PathType::CatmullRom);  // world
  static Tween LocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration,
                         PathType type = PathType::CatmullRom);

  static Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

  // Springs out by `punch` and back to the start, `vibrato` swings, each swing back reaching
  // `elasticity` of the way past the start.
  static Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);  // local
  static Tween PunchRotation(Transform& transform, float degrees, float duration, int vibrato = 10,
                             float elasticity = 1);
  // `vibrato` jolts per second, each turned up to `randomness` degrees away from straight back;
  // the same seed always gives the same shake.
  static Tween ShakePosition(Transform& transform, float duration, Vec2 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true,
                             std::uint32_t seed = 0);  // local
  static Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true, std::uint32_t seed = 0);
  static Tween ShakeRotation(Transform& transform, float duration, float degrees, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true, std::uint32_t seed = 0);
};

}  // namespace platform
