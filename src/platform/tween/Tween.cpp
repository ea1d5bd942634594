/*
 * Builds ready-made tweens for transforms, graphics, plain values and delayed calls. A factory
 * wraps its target in getter and setter closures, gives them to a TweenCore subclass, and passes
 * the core through Register, which hands it to Tweens::Manager() and returns a handle. The
 * subclasses share one pattern: Begin reads the start value once, Apply turns an eased fraction
 * into a value and writes it, and Release drops the closures. Closures for nodes and components
 * hold raw pointers, so those factories go through OnNode or OnComponent, which tie the tween to
 * the object's life before registering it.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

float Add(float a, float b) {
  return a + b;
}
Vec2 Add(Vec2 a, Vec2 b) {
  return a + b;
}
Vec3 Add(Vec3 a, Vec3 b) {
  return a + b;
}
// Sums channel by channel without clamping, alpha included, so a relative colour target can go
// beyond the usual range.
Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Moves a value between two ends with Lerp. T needs an Add overload above, which is what relative
// targets are computed with.
template <class T>
class PropertyTween final : public TweenCore {
 public:
  PropertyTween(std::function<T()> get, std::function<void(T)> set, T to)
      : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  // Swaps the direction and writes the new start at once, without waiting for the delay. With a
  // current value of 5 and a target of 2, the tween runs from 2 to 5; if relative, from 7 to 5.
  // Does nothing once the tween has started, been released or lost its object.
  void From() override {
    if (!get_ || started() || !Alive()) return;
    const T current = get_();
    start_ = relative ? Add(current, to_) : to_;
    end_ = current;
    // Tells Begin to keep both ends. Otherwise it would read back the start value just written and
    // lose the real end.
    fromSet_ = true;
    set_(start_);
  }

  void Release() override {
    TweenCore::Release();
    // Frees whatever the closures captured; an empty getter also turns a later From() into a
    // no-op.
    get_ = nullptr;
    set_ = nullptr;
  }

 protected:
  void Begin() override {
    if (fromSet_) return;
    start_ = get_();
    end_ = relative ? Add(start_, to_) : to_;
  }

  void Apply(float eased, int loop) override {
    // Incremental loops carry on from where the last one ended by pushing t past 1: halfway
    // through loop 2, t is 2.5. This depends on Lerp extrapolating instead of clamping.
    const float t = loopType == LoopType::Incremental ? eased + loop : eased;
    set_(Lerp(start_, end_, t));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T to_, start_{}, end_{};
  bool fromSet_ = false;
};

// Uniform Catmull-Rom segment: s = 0 gives exactly p1 and s = 1 exactly p2. The outer points p0
// and p3 only shape the tangents, so neighbouring segments join smoothly.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float s) {
  const float s2 = s * s, s3 = s2 * s;
  return (p1 * 2 + (p2 - p0) * s + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * s3) *
         0.5f;
}

// Moves a position through a list of waypoints. The full point list is built in Begin, because the
// path's first point is wherever the object is at that moment.
class PathTween final : public TweenCore {
 public:
  PathTween(std::function<Vec3()> get, std::function<void(Vec3)> set, std::vector<Vec3> waypoints,
            PathType type)
      : get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(waypoints)), type_(type) {}

  void Release() override {
    TweenCore::Release();
    get_ = nullptr;
    set_ = nullptr;
  }

 protected:
  void Begin() override {
    const Vec3 start = get_();
    points_.assign(1, start);
    // Relative waypoints are all measured from the start, not from each other: from x = 5, offsets
    // 1 and 3 give 6 and 8.
    for (Vec3 w : waypoints_) points_.push_back(relative ? start + w : w);
  }

  void Apply(float eased, int loop) override {
    Vec3 p = Sample(eased);
    // Shifts the whole path by its start-to-end displacement for each finished loop, so a path
    // from 0 to 10 begins loop 2 at 20.
    if (loopType == LoopType::Incremental) p += (points_.back() - points_.front()) * float(loop);
    set_(p);
  }

 private:
  Vec3 Sample(float t) const {
    const int segments = static_cast<int>(points_.size()) - 1;
    // With no waypoints there is only the start point, and the object stays there.
    if (segments <= 0) return points_.front();
    const float u = t * segments;
    // With 4 segments, t = 0.6 gives u = 2.4, so segment 2 at s = 0.4. The clamp keeps t = 1 in
    // the last segment with s = 1, and lets an overshooting ease extend the first or last segment
    // instead of indexing outside the points.
    const int i = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    const float s = u - i;
    const Vec3 p1 = points_[i], p2 = points_[i + 1];
    if (type_ == PathType::Linear) return Lerp(p1, p2, s);
    // The ends are mirrored so the curve leaves the first point and enters the last one
    // heading along the first and last segments.
    const Vec3 p0 = i > 0 ? points_[i - 1] : p1 + (p1 - p2);
    const Vec3 p3 = i + 2 <= segments ? points_[i + 2] : p2 + (p2 - p1);
    return CatmullRom(p0, p1, p2, p3, s);
  }

  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  std::vector<Vec3> waypoints_, points_;
  PathType type_;
};

// A decaying sine added to the start value. The loop index is ignored, so Incremental loops do not
// accumulate.
template <class T>
class PunchTween final : public TweenCore {
 public:
  PunchTween(std::function<T()> get, std::function<void(T)> set, T punch, int vibrato,
             float elasticity)
      : get_(std::move(get)),
        set_(std::move(set)),
        punch_(punch),
        vibrato_(std::max(vibrato, 1)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    // The decay is already part of the formula in Apply, so time should pass evenly; a later
    // SetEase still overrides this.
    ease = Ease::Linear;
  }

  void Release() override {
    TweenCore::Release();
    get_ = nullptr;
    set_ = nullptr;
  }

 protected:
  void Begin() override { start_ = get_(); }

  void Apply(float eased, int) override {
    const float t = std::clamp(eased, 0.0f, 1.0f);
    // The sine makes `vibrato_` half-waves and is zero at both ends, so the value finishes on its
    // start. With a vibrato of 10, t = 0.05 is the first peak: 0.95 * sin(pi / 2) = 0.95 of the
    // punch.
    float swing = (1 - t) * std::sin(kPi * vibrato_ * t);
    // Negative half-waves are the swings past the start. At t = 0.15 with a vibrato of 10 the
    // swing is -0.85, which an elasticity of 0.5 reduces to -0.425; an elasticity of 0 removes the
    // backswing.
    if (swing < 0) swing *= elasticity_;
    set_(start_ + punch_ * swing);
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T punch_, start_{};
  int vibrato_;
  float elasticity_;
};

// SplitMix64: tiny, and the same numbers on every platform, unlike the std distributions.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  float Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and strictly
    // below 1.
    return static_cast<float>(z >> 40) / 16777216.0f;
  }

 private:
  std::uint64_t state_;
};

Vec3 Offset(Vec3 start, Vec2 offset) {
  return start + Vec3(offset);
}
// An angle has one dimension and takes only x, so the y part of a shake has no effect on rotation.
float Offset(float start, Vec2 offset) {
  return start + offset.x;
}

// Moves in straight lines between offsets computed in the constructor. The seed and settings fix
// the whole shake, so the frame rate changes only how finely it is sampled.
template <class T>
class ShakeTween final : public TweenCore {
 public:
  ShakeTween(std::function<T()> get, std::function<void(T)> set, float duration, Vec2 strength,
             int vibrato, float randomness, bool fadeOut, std::uint32_t seed)
      : get_(std::move(get)), set_(std::move(set)) {
    ease = Ease::Linear;
    // The number of straight moves, not of peaks: a vibrato of 10 over 0.5 seconds gives 5 moves
    // between 6 points, of which the first and last are zero. The minimum of 2 leaves at least one
    // peak, even for a very short duration.
    const int jolts = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    Random random(seed);
    float angle = random.Next() * 360;
    offsets_.push_back({});
    for (int i = 1; i < jolts; ++i) {
      // Peaks shrink linearly: of 5 moves, peak 2 has 1 - 2/5 = 0.6 of the strength.
      const float fade = fadeOut ? 1 - static_cast<float>(i) / jolts : 1;
      const float radians = angle * kPi / 180;
      offsets_.push_back(
          {std::cos(radians) * strength.x * fade, std::sin(radians) * strength.y * fade});
      // Turns straight back, give or take `randomness`: with 90, the turn is between 90 and 270
      // degrees. The order of the draws is part of the result, so an extra Next() call would
      // change the shake for every seed.
      angle += 180 + (random.Next() * 2 - 1) * randomness;
    }
    // Closes on a zero offset so the object ends exactly where it started.
    offsets_.push_back({});
  }

  void Release() override {
    TweenCore::Release();
    get_ = nullptr;
    set_ = nullptr;
  }

 protected:
  void Begin() override { start_ = get_(); }

  void Apply(float eased, int) override {
    const float u = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
    // At the end, 6 points give u = 5; the cap makes i = 4 with a fraction of 1, which lands on
    // the last point without reading past it.
    const std::size_t i = std::min(static_cast<std::size_t>(u), offsets_.size() - 2);
    set_(Offset(start_, Lerp(offsets_[i], offsets_[i + 1], u - static_cast<float>(i))));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  std::vector<Vec2> offsets_;
  T start_{};
};

// Writes no value; it exists for its delay and its completion callback.
class CallTween final : public TweenCore {
 protected:
  void Apply(float, int) override {}
};

// The shared last step of the factories. Negative durations become 0, which the core treats as
// completing a loop immediately.
Tween Register(std::shared_ptr<TweenCore> core, float duration) {
  core->duration = std::max(duration, 0.0f);
  Tweens::Manager().Add(core);
  return Tween(std::move(core));
}

// Node tweens are found by and die with their node; component tweens die with the component
// and are found by it or its node.
template <class Core>
Tween OnNode(std::shared_ptr<Core> core, const GameObject& node, float duration) {
  // Guards the node the closures write to, separately from the target. If the caller later picks
  // another target with SetTarget, the tween still stops when this node goes.
  core->Touches(node);
  core->SetTarget(&node);
  return Register(std::move(core), duration);
}

template <class Core>
Tween OnComponent(std::shared_ptr<Core> core, const Component& component, float duration) {
  core->Touches(component);
  // The node is passed as owner for matching only; the life checks follow the component.
  core->SetTarget(&component, &component.gameObject());
  return Register(std::move(core), duration);
}

// The closures must already be std::function for T to be deduced, so callers that pass lambdas
// name T explicitly.
template <class T>
std::shared_ptr<PropertyTween<T>> Property(std::function<T()> get, std::function<void(T)> set,
                                           T to) {
  return std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), to);
}

// Shared by Path and LocalPath. `world` is captured in both closures, so reading and writing use
// the same space.
Tween NodePath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type,
               bool world) {
  Transform* p = &t;
  std::function<Vec3()> get = [p, world] { return world ? p->Position() : p->LocalPosition(); };
  std::function<void(Vec3)> set = [p, world](Vec3 v) {
    world ? p->SetPosition(v) : p->SetLocalPosition(v);
  };
  return OnNode(
      std::make_shared<PathTween>(std::move(get), std::move(set), std::move(waypoints), type),
      t.gameObject(), duration);
}

}  // namespace

Tween Tween::Move(Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return OnNode(
      Property<Vec3>([t] { return t->Position(); }, [t](Vec3 v) { t->SetPosition(v); }, to),
      transform.gameObject(), duration);
}

namespace {
// One coordinate of a position, world or local, the other two left where they are.
Tween MoveAxis(Transform& transform, int axis, bool world, float to, float duration) {
  Transform* t = &transform;
  auto get = [t, world] { return world ? t->Position() : t->LocalPosition(); };
  auto set = [t, world](Vec3 p) { world ? t->SetPosition(p) : t->SetLocalPosition(p); };
  return OnNode(Property<float>(
                    [get, axis] {
                      const Vec3 p = get();
                      return axis == 0 ? p.x : p.y;
                    },
                    [get, set, axis](float v) {
                      // Reads the position afresh on every write, so separate tweens can drive x
                      // and y of the same transform at once.
                      Vec3 p = get();
                      (axis == 0 ? p.x : p.y) = v;
                      set(p);
                    },
                    to),
                transform.gameObject(), duration);
}
}  // namespace

Tween Tween::MoveX(Transform& transform, float to, float duration) {
  return MoveAxis(transform, 0, true, to, duration);
}

Tween Tween::MoveY(Transform& transform, float to, float duration) {
  return MoveAxis(transform, 1, true, to, duration);
}

Tween Tween::MoveLocal(Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return OnNode(Property<Vec3>([t] { return t->LocalPosition(); },
                               [t](Vec3 v) { t->SetLocalPosition(v); }, to),
                transform.gameObject(), duration);
}

Tween Tween::LocalMoveX(Transform& transform, float to, float duration) {
  return MoveAxis(transform, 0, false, to, duration);
}

Tween Tween::LocalMoveY(Transform& transform, float to, float duration) {
  return MoveAxis(transform, 1, false, to, duration);
}

Tween Tween::AnchorPos(RectTransform& rect, Vec2 to, float duration) {
  RectTransform* r = &rect;
  return OnNode(Property<Vec2>([r] { return r->anchoredPosition(); },
                               [r](Vec2 v) { r->SetAnchoredPosition(v); }, to),
                rect.gameObject(), duration);
}

Tween Tween::SizeDelta(RectTransform& rect, Vec2 to, float duration) {
  RectTransform* r = &rect;
  return OnNode(
      Property<Vec2>([r] { return r->sizeDelta(); }, [r](Vec2 v) { r->SetSizeDelta(v); }, to),
      rect.gameObject(), duration);
}

Tween Tween::Scale(Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return OnNode(
      Property<Vec3>([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to),
      transform.gameObject(), duration);
}

// The uniform scale covers z too.
Tween Tween::Scale(Transform& transform, float to, float duration) {
  return Scale(transform, Vec3{to, to, to}, duration);
}

Tween Tween::Rotate(Transform& transform, float to, float duration) {
  Transform* t = &transform;
  return OnNode(
      Property<float>([t] { return t->Rotation(); }, [t](float d) { t->SetRotation(d); }, to),
      transform.gameObject(), duration);
}

Tween Tween::LocalRotate(Transform& transform, float to, float duration) {
  Transform* t = &transform;
  return OnNode(Property<float>([t] { return t->LocalRotation(); },
                                [t](float d) { t->SetLocalRotation(d); }, to),
                transform.gameObject(), duration);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  return OnComponent(
      Property<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha), graphic,
      duration);
}

Tween Tween::ColorTo(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  return OnComponent(
      Property<Color>([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to), graphic,
      duration);
}

Tween Tween::FillAmount(Image& image, float amount, float duration) {
  Image* i = &image;
  return OnComponent(Property<float>([i] { return i->fillAmount(); },
                                     [i](float a) { i->SetFillAmount(a); }, amount),
                     image, duration);
}

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  // Apply calls the setter without checking it, and calling an empty std::function throws.
  if (!onValue) onValue = [](float) {};
  return Register(Property<float>([from] { return from; }, std::move(onValue), to), duration);
}

// SetRelative has no effect on this counter: the fraction starts at 0, so adding the offset 1
// still ends at 1, and `to` stays absolute.
Tween Tween::Value(int from, int to, float duration, std::function<void(int)> onValue) {
  // Runs a 0..1 fraction so large counts keep integer precision; From() counts down.
  std::function<void(float)> report = [from, to, onValue = std::move(onValue),
                                       last = std::optional<int>{}](float t) mutable {
    // Doubles hold every int exactly and keep the span from overflowing, even from INT_MIN to
    // INT_MAX. From 10 to 20, t = 0.26 gives 12.6, which is reported as 13.
    const double span = static_cast<double>(to) - static_cast<double>(from);
    const double value = std::round(static_cast<double>(from) + span * static_cast<double>(t));
    // An overshooting ease can leave the int range, and converting such a double to int is
    // undefined.
    const int n = static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
    // `last` starts empty, so the first value is reported whatever it is. It lives inside the
    // closure, which is why the lambda is mutable.
    if (last == n) return;
    last = n;
    if (onValue) onValue(n);
  };
  return Register(Property<float>([] { return 0.0f; }, std::move(report), 1.0f), duration);
}

// Both functions must be callable, since Begin and Apply use them unchecked. No object is attached
// here or in the other To overloads, so nothing guards what the functions capture until SetTarget
// is called.
Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
  return Register(Property(std::move(get), std::move(set), to), duration);
}

Tween Tween::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
  return Register(Property(std::move(get), std::move(set), to), duration);
}

Tween Tween::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
  return Register(Property(std::move(get), std::move(set), to), duration);
}

Tween Tween::To(std::function<Color()> get, std::function<void(Color)> set, Color to,
                float duration) {
  return Register(Property(std::move(get), std::move(set), to), duration);
}

Tween Tween::Path(Transform& transform, std::vector<Vec3> waypoints, float duration,
                  PathType type) {
  return NodePath(transform, std::move(waypoints), duration, type, true);
}

Tween Tween::LocalPath(Transform& transform, std::vector<Vec3> waypoints, float duration,
                       PathType type) {
  return NodePath(transform, std::move(waypoints), duration, type, false);
}

// A zero-length tween whose wait is its delay. The callback sits in the onComplete slot, so
// calling OnComplete on the handle replaces it, Complete() runs it early and a plain Kill() drops
// it.
Tween Tween::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
  auto core = std::make_shared<CallTween>();
  core->delay = std::max(seconds, 0.0f);
  core->unscaled = unscaled;
  core->onComplete = std::move(callback);
  return Register(std::move(core), 0);
}

// The resting scale is whatever the transform has when the tween starts, so start it while the
// transform is at rest. The same holds for the other punches and the shakes.
Tween Tween::PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                        float elasticity) {
  Transform* t = &transform;
  return OnNode(std::make_shared<PunchTween<Vec3>>([t] { return t->LocalScale(); },
                                                   [t](Vec3 v) { t->SetLocalScale(v); }, punch,
                                                   vibrato, elasticity),
                transform.gameObject(), duration);
}

Tween Tween::PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato,
                           float elasticity) {
  Transform* t = &transform;
  return OnNode(std::make_shared<PunchTween<Vec3>>([t] { return t->LocalPosition(); },
                                                   [t](Vec3 v) { t->SetLocalPosition(v); }, punch,
                                                   vibrato, elasticity),
                transform.gameObject(), duration);
}

Tween Tween::PunchRotation(Transform& transform, float degrees, float duration, int vibrato,
                           float elasticity) {
  Transform* t = &transform;
  return OnNode(std::make_shared<PunchTween<float>>([t] { return t->LocalRotation(); },
                                                    [t](float d) { t->SetLocalRotation(d); },
                                                    degrees, vibrato, elasticity),
                transform.gameObject(), duration);
}

// `duration` is used twice: the core derives the number of jolts from it and OnNode sets the
// playing time.
Tween Tween::ShakePosition(Transform& transform, float duration, Vec2 strength, int vibrato,
                           float randomness, bool fadeOut, std::uint32_t seed) {
  Transform* t = &transform;
  return OnNode(std::make_shared<ShakeTween<Vec3>>(
                    [t] { return t->LocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
                    duration, strength, vibrato, randomness, fadeOut, seed),
                transform.gameObject(), duration);
}

Tween Tween::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut, std::uint32_t seed) {
  return ShakePosition(transform, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut,
                       seed);
}

// Only the x strength reaches an angle, so each peak is `degrees` times the cosine of a random
// direction and is often smaller than `degrees`.
Tween Tween::ShakeRotation(Transform& transform, float duration, float degrees, int vibrato,
                           float randomness, bool fadeOut, std::uint32_t seed) {
  Transform* t = &transform;
  return OnNode(std::make_shared<ShakeTween<float>>(
                    [t] { return t->LocalRotation(); }, [t](float d) { t->SetLocalRotation(d); },
                    duration, Vec2{degrees, degrees}, vibrato, randomness, fadeOut, seed),
                transform.gameObject(), duration);
}

}  // namespace platform
