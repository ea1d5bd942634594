#pragma once

#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class GameObject;

// Turns the pointer of each frame into enter / exit / down / up / click / drag calls on the
// components under it. Handlers may destroy nodes or load scenes while being called.
class EventSystem {
 public:
  // Canvases in draw order (the last is on top).
  void Process(const Input& input, const std::vector<Canvas*>& canvases);
  // Forget everything under the pointer (on scene change), sending exits.
  void Reset();

  GameObject* CurrentHover() const { return hover_.get(); }
  // The topmost hit of the active canvases (in draw order) under a screen point.
  static std::optional<Canvas::Hit> RaycastTopmost(Vec2 screen,
                                                   const std::vector<Canvas*>& canvases);
  static constexpr float kDragThreshold = 10.0f;  // viewport pixels

 private:
  void SendEnterExit(GameObject* newHover, const PointerEventData& e);

  WeakRef<GameObject> hover_;
  std::vector<WeakRef<GameObject>> entered_;
  WeakRef<GameObject> pressTarget_;
  WeakRef<GameObject> clickTarget_;
  WeakRef<GameObject> dragTarget_;
  Vec2 pressScreen_{};
  Rect pressRect_{};  // the pressed control's rect on screen at the press
  Vec2 lastWorld_{};
  bool dragging_ = false;
  bool eligibleForClick_ = false;
};

}  // namespace platform
