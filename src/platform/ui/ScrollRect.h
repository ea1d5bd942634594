#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class GameObject;
class RectTransform;

// A window (the viewport) onto a larger content node that the player drags around. The content
// should be a direct child of the viewport without scale or rotation: positions and speeds are
// in the content's anchored units. Drags reach it through any child that has no drag handler of
// its own, so give the viewport a raycast target (an Image, possibly transparent) for empty areas.
class ScrollRect : public Component,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Time in seconds the content takes to spring back after being pulled past an edge.
  float elasticity = 0.1f;
  bool inertia = true;
  // Fraction of the speed still left after one second of gliding.
  float decelerationRate = 0.135f;
  // Content units one wheel notch sends the content gliding (with inertia; at once without).
  float scrollSensitivity = 160;
  // Called with the normalized position in the frame the content moved or changed size.
  UiEvent<Vec2> onValueChanged;

  GameObject* content() const { return content_.get(); }
  void SetContent(GameObject* content);
  // The node whose rect is the visible window; this node when unset. Gets a RectMask if it has
  // no clipper yet.
  GameObject* viewport() const;
  void SetViewport(GameObject* viewport);

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement();
  bool dragging() const { return dragging_; }

  // 0 is the left / bottom end, 1 the right / top end.
  Vec2 normalizedPosition() const;
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);
  // Brings a node of the content to the middle of the view as far as the edges allow, gliding
  // over `seconds` of unscaled time (0: at once). Dragging or StopMovement() cancels the glide.
  void ScrollTo(const GameObject& child, float seconds = 0);

  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e, Vec2 delta) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  RectTransform* ContentRect() const;
  RectTransform* ViewRect() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content must move to be back in bounds if it were moved by `delta`.
  Vec2 OffsetToBounds(Vec2 delta) const;
  Vec2 ViewLocal(Vec2 world) const;
  void SetContentPosition(Vec2 position);
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);
  void NotifyIfMoved();

  WeakRef<GameObject> content_;
  WeakRef<GameObject> viewport_;
  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};

  bool gliding_ = false;
  Vec2 glideFrom_{}, glideTo_{};
  float glideElapsed_ = 0, glideDuration_ = 0;

  bool havePrev_ = false;
  Vec2 prevPosition_{};
  Bounds prevView_{}, prevContent_{};
};

}  // namespace platform
