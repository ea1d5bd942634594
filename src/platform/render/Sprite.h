#pragma once

#include <memory>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace platform {

// A picture the UI can show. Pixels stay on the CPU side until the first draw uploads them;
// a sprite that may give them up then keeps only their size.
struct Sprite {
  std::string name;
  mutable std::shared_ptr<const Bitmap> bitmap;
  bool releasePixelsOnceUploaded = false;
  // Nine-slice borders in pixels (left, bottom, right, top); zero means no slicing.
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  mutable TextureId texture = 0;

  Vec2 Size() const {
    return bitmap ? Vec2{static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)}
                  : Vec2{};
  }
  bool HasBorder() const { return borderLeft + borderBottom + borderRight + borderTop > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
