/*
 * Moves a content node under a viewport in response to drags, the wheel, calls from code and
 * leftover speed. Edge checks measure both nodes in the viewport's local space, where
 * OffsetToBounds gives the correction that brings the content back over the view. Input handlers
 * place the content at once or leave behind a velocity, which Update advances with unscaled time,
 * as it does the glide ScrollTo starts. Update ends with NotifyIfMoved, whose stored position is
 * also the base for the next frame's drag speed, so that order matters.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"

namespace platform {

namespace {

float At(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
// Returns a reference so the per-axis loops can write one component in place.
float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// How far the content follows a pull past the edge: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears viewSize but never reaches it. Pulling 100 past the edge of a 200 view gives
  // 1 - 1 / 1.275 = 0.216, so the content follows by about 43.
  const float pulled = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
  return pulled * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the usual game-maths smooth damp).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame cannot
  // make the spring blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True once the step has reached or crossed the target, from either side. Landing on it with
  // zero speed keeps the spring from swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

}  // namespace

void ScrollRect::SetContent(GameObject* content) {
  content_ = content;
  // Otherwise the next NotifyIfMoved would compare this content with the old one's position and
  // report a move.
  havePrev_ = false;
  velocity_ = {};
  gliding_ = false;
}

GameObject* ScrollRect::viewport() const {
  GameObject* v = viewport_.get();
  return v ? v : &gameObject();
}

void ScrollRect::SetViewport(GameObject* viewport) {
  viewport_ = viewport;
  // A clipper already present is kept. Null adds no mask, and viewport() then falls back to this
  // node.
  if (viewport && !viewport->GetComponent<IClipper>()) viewport->AddComponent<RectMask>();
  havePrev_ = false;
}

void ScrollRect::StopMovement() {
  velocity_ = {};
  gliding_ = false;
}

RectTransform* ScrollRect::ContentRect() const {
  GameObject* c = content_.get();
  return c ? c->rectTransform() : nullptr;
}

RectTransform* ScrollRect::ViewRect() const {
  return viewport()->rectTransform();
}

Vec2 ScrollRect::ViewLocal(Vec2 world) const {
  return viewport()->transform().InverseTransformPoint(world);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = ViewRect();
  if (!view) return {};
  const Rect r = view->LocalRect();
  return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* content = ContentRect();
  if (!content) return {};
  // Inverted extremes, so the first corner sets both ends.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vec2 corner : content->WorldCorners()) {
    const Vec2 p = ViewLocal(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view behaves as if it were view-sized, resting on its pivot side.
  const Vec2 viewSize = ViewBounds().Size();
  Vec2 size = b.Size();
  Vec2 centre = (b.min + b.max) * 0.5f;
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(viewSize, axis) - At(size, axis);
    if (excess <= 0) continue;
    // Keeps the pivot side in place and grows the box the other way. Content from -60 to 60 in a
    // 200 view with pivot 1 has an excess of 80, so the centre moves to -40 and the box becomes
    // -140 to 60.
    At(centre, axis) -= excess * (At(content->pivot(), axis) - 0.5f);
    At(size, axis) = At(viewSize, axis);
  }
  return {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns zero for an unrestricted view and on an axis that is switched off. ContentBounds is at
// least view-sized, so at most one edge per axis can show a gap. With the view at 0 to 200 and
// content at -50 to 350, a delta of 80 leaves the left edge at 30, and the offset is -30.
Vec2 ScrollRect::OffsetToBounds(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted || !ContentRect()) return offset;
  const Bounds view = ViewBounds();
  Bounds c = ContentBounds();
  c.min += delta;
  c.max += delta;
  if (horizontal) {
    if (c.min.x > view.min.x)
      offset.x = view.min.x - c.min.x;
    else if (c.max.x < view.max.x)
      offset.x = view.max.x - c.max.x;
  }
  if (vertical) {
    if (c.max.y < view.max.y)
      offset.y = view.max.y - c.max.y;
    else if (c.min.y > view.min.y)
      offset.y = view.min.y - c.min.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* content = ContentRect();
  if (!content) return;
  const Vec2 now = content->anchoredPosition();
  // A locked axis keeps its present value, so callers may pass a position that moves both.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  if (!ContentRect()) return 0;
  const Bounds view = ViewBounds(), content = ContentBounds();
  const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
  // Content that fits has no range to divide by, so the answer is one end or the other.
  if (hidden <= 0) return At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
  // With the view at 0 to 200 and content at -100 to 400, 300 units are hidden and 100 of them lie
  // before the view, which gives 0.33.
  return (At(view.min, axis) - At(content.min, axis)) / hidden;
}

Vec2 ScrollRect::normalizedPosition() const {
  return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}
float ScrollRect::horizontalNormalizedPosition() const {
  return NormalizedOnAxis(0);
}
float ScrollRect::verticalNormalizedPosition() const {
  return NormalizedOnAxis(1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* content = ContentRect();
  if (!content) return;
  // The content may have been filled this frame; its size must be final before we measure it.
  ForceLayout(content->gameObject());
  // A running glide would overwrite the new position in the next Update.
  gliding_ = false;
  const Bounds view = ViewBounds(), bounds = ContentBounds();
  const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
  // Inverse of NormalizedOnAxis: with 300 units hidden, 0.5 puts the content's low edge 150 below
  // the view's.
  const float wantedMin =
      At(view.min, axis) - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, hidden);
  Vec2 position = content->anchoredPosition();
  const float move = wantedMin - At(bounds.min, axis);
  if (std::fabs(move) <= 0.01f) return;
  At(position, axis) += move;
  // Bypasses SetContentPosition, so this also works on an axis the player cannot scroll.
  content->SetAnchoredPosition(position);
  At(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedOnAxis(position.x, 0);
  SetNormalizedOnAxis(position.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedOnAxis(value, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedOnAxis(value, 1);
}

// Throws when there is no content or the child is not a UI node below it. The layout is forced
// first because the child's corners are measured right after.
void ScrollRect::ScrollTo(const GameObject& child, float seconds) {
  RectTransform* content = ContentRect();
  if (!content)
    throw std::logic_error("ScrollRect on '" + gameObject().name() + "' has no content to scroll");
  if (!child.IsDescendantOf(&content->gameObject()) || !child.rectTransform())
    throw std::invalid_argument("ScrollRect on '" + gameObject().name() + "': '" + child.name() +
                                "' is not a UI node inside its content '" +
                                content->gameObject().name() + "'");
  ForceLayout(content->gameObject());
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : child.rectTransform()->WorldCorners()) {
    const Vec2 p = ViewLocal(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const Bounds view = ViewBounds();
  Vec2 delta = (view.min + view.max) * 0.5f - (lo + hi) * 0.5f;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Centring may pull an edge into view, so the correction is added. If centring needs -250 but
  // only 200 units are hidden on that side, the offset of 50 makes the move -200.
  delta += OffsetToBounds(delta);
  const Vec2 from = content->anchoredPosition();
  velocity_ = {};
  if (seconds <= 0) {
    gliding_ = false;
    SetContentPosition(from + delta);
    return;
  }
  // The duration is positive from here on, which Update relies on when it divides by it.
  gliding_ = true;
  glideFrom_ = from;
  glideTo_ = from + delta;
  glideElapsed_ = 0;
  glideDuration_ = seconds;
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
  // A touch catches a gliding list, as on every phone.
  StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!IsActiveAndEnabled() || !ContentRect()) return;
  StopMovement();
  dragging_ = true;
  // Measured in the viewport, which stays put while the content moves; content space would shift
  // under the pointer during the drag.
  pointerStart_ = ViewLocal(e.worldPosition);
  contentStart_ = ContentRect()->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  RectTransform* content = ContentRect();
  if (!dragging_ || !content || !IsActiveAndEnabled()) return;
  // Computed from the start of the drag, not from the last event, so rubber-band damping does not
  // build up and pulling back retraces the same path.
  Vec2 position = contentStart_ + (ViewLocal(e.worldPosition) - pointerStart_);
  const Vec2 offset = OffsetToBounds(position - content->anchoredPosition());
  // Puts the content exactly at the edge. Clamped stops there, while Elastic gives back a damped
  // part of the pull below.
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Vec2 viewSize = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0)
        At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  // The velocity gathered in Update stays, and it carries the content on after release.
  dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData&, Vec2 delta) {
  RectTransform* content = ContentRect();
  if (!content || !IsActiveAndEnabled() || dragging_) return;
  gliding_ = false;
  // Turning the wheel away from the user shows what lies above: the content moves down. A
  // horizontal-only view takes the vertical wheel as the usual sideways scroll.
  Vec2 move{-delta.x * scrollSensitivity, -delta.y * scrollSensitivity};
  if (!vertical) move = {move.x + delta.y * scrollSensitivity, 0};
  if (!horizontal) move.x = 0;
  // A rate of 0 or 1 has no usable logarithm here, so such settings take the immediate move below.
  if (inertia && decelerationRate > 0 && decelerationRate < 1) {
    // Gliding at speed v covers v / ln(1 / rate) before it stops.
    const float perUnit = std::log(1 / decelerationRate);
    // At the default rate ln(1 / 0.135) is about 2, so a notch of 160 units adds a speed of about
    // 320. Further notches add up.
    velocity_ += move * perUnit;
    return;
  }
  Vec2 position = content->anchoredPosition() + move;
  position += OffsetToBounds(position - content->anchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::OnEnable() {
  // The first Update after enabling only records the state and reports no move.
  havePrev_ = false;
}

void ScrollRect::OnDisable() {
  // Later OnDrag calls are ignored until a new OnBeginDrag records fresh start points.
  dragging_ = false;
  StopMovement();
}

void ScrollRect::Update() {
  RectTransform* content = ContentRect();
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();

  if (gliding_) {
    glideElapsed_ += dt;
    const float t = std::min(1.0f, glideElapsed_ / glideDuration_);
    // Smoothstep easing, slow at both ends: a quarter of the time covers about 16% of the way,
    // half the time covers half.
    SetContentPosition(Lerp(glideFrom_, glideTo_, t * t * (3 - 2 * t)));
    gliding_ = t < 1.0f;
  } else if (dt > 0) {
    const Vec2 offset = OffsetToBounds({});
    const Vec2 now = content->anchoredPosition();
    // An offset alone is enough to enter, so content left out of bounds by a resize is brought
    // back even at rest.
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
      Vec2 position = now;
      for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity_, axis);
        const float off = At(offset, axis);
        if (movementType == MovementType::Elastic && off != 0) {
          // The spring only approaches the edge; the last tenth of a unit is a snap nobody sees.
          if (std::fabs(off) < 0.1f) {
            At(position, axis) += off;
            speed = 0;
            continue;
          }
          // The spring starts from the current speed, so a fast fling can run further past the
          // edge before it returns.
          At(position, axis) =
              SmoothDamp(At(now, axis), At(now, axis) + off, speed, elasticity, dt);
        } else if (inertia) {
          // The power makes the slowdown independent of frame rate: two half-second steps leave
          // the same speed as one full second.
          speed *= std::pow(decelerationRate, dt);
          if (std::fabs(speed) < 1) speed = 0;
          At(position, axis) += speed * dt;
        } else {
          speed = 0;
        }
      }
      // Runs after both axes have moved, so a fast step ends on the edge instead of beyond it.
      if (movementType == MovementType::Clamped) position += OffsetToBounds(position - now);
      SetContentPosition(position);
    }
    if (dragging_ && inertia) {
      const Vec2 dragSpeed = (content->anchoredPosition() - prevPosition_) / dt;
      // Smooths uneven pointer input: a 1/60 s frame moves a sixth of the way to the measured
      // speed. Holding still before release lets the speed fade, so the content is not flung.
      velocity_ = Lerp(velocity_, dragSpeed, std::min(1.0f, dt * 10));
    }
  }
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  const RectTransform* content = ContentRect();
  if (!content) return;
  const Vec2 position = content->anchoredPosition();
  const Bounds view = ViewBounds(), bounds = ContentBounds();
  const bool moved =
      havePrev_ && !(position == prevPosition_ && view == prevView_ && bounds == prevContent_);
  // Stored before the listeners run, so a move made by a listener is seen as a change in the next
  // frame.
  prevPosition_ = position;
  prevView_ = view;
  prevContent_ = bounds;
  havePrev_ = true;
  // Must stay last, since a listener may destroy this widget.
  if (moved) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace platform
