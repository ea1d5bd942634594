#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vec.h"

namespace platform {

class Canvas;
class GameObject;

// What a pointer at a screen point would reach, for input without a pointer of its own (keys
// standing in for a press): the same canvases in the same order as the event system's raycast.
class ScreenHitTest {
 public:
  // The canvases in draw order, asked at each test.
  explicit ScreenHitTest(std::function<std::vector<Canvas*>()> canvases)
      : canvases_(std::move(canvases)) {}

  // The node of the topmost raycast target under the point, or none.
  GameObject* TopmostAt(Vec2 screen) const;
  // Whether a press at the centre of `node` (its rect's, else its position) would land on the
  // node or on something inside it.
  bool Reaches(const GameObject& node) const;

 private:
  std::function<std::vector<Canvas*>()> canvases_;
};

}  // namespace platform
