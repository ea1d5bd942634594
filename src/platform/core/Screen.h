#pragma once

#include "platform/math/Vec.h"

namespace platform {

// The game viewport in pixels, as the frame that is running sees it.
class Screen {
 public:
  static int Width() { return static_cast<int>(size_.x); }
  static int Height() { return static_cast<int>(size_.y); }
  static Vec2 Size() { return size_; }
  // Engine side (and tests that want another screen).
  static void SetSize(Vec2 size) { size_ = size; }

 private:
  static inline Vec2 size_{720, 1280};
};

}  // namespace platform
