#pragma once

#include "platform/math/Vec.h"

namespace platform {

class GameObject;

struct PointerEventData {
  Vec2 screenPosition;  // viewport pixels, y down
  Vec2 worldPosition;   // in the world of the canvas that was hit
  Vec2 delta;           // world units since the previous frame
  GameObject* pressTarget = nullptr;
  bool dragging = false;
};

// A component receives these when the pointer ray hits its node or a descendant and no
// nearer node handles them (events bubble up to the first handler, like the usual UI systems).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};
// Drags go to the handler under the press; scroll views use them.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData& e) = 0;
  virtual void OnEndDrag(const PointerEventData&) {}
};

// The mouse wheel over the node; `delta` is in notches, y > 0 away from the user.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& e, Vec2 delta) = 0;
};

// Components that place their children (layout groups, scroll content fitters). The canvas runs
// them parents first before each draw.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout() = 0;
};

// Components that clip their subtree to their rect (scroll view viewports).
class IClipper {
 public:
  virtual ~IClipper() = default;
};

}  // namespace platform
