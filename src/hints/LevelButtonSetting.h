#pragma once

#include "platform/math/Vec.h"

namespace platform {
class RoundedRect;
}

namespace hints {

// How a hint button is painted: a top-to-bottom gradient on its face.
struct ButtonLook {
  platform::Color top;
  platform::Color bottom;

  void PaintOn(platform::RoundedRect& face) const;
};

// The two looks of a hint button: not available (`lockSprite`) and available (`playSprite`).
struct LevelButtonSetting {
  ButtonLook lockSprite;
  ButtonLook playSprite;
};

}  // namespace hints
