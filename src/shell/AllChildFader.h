#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace platform {
class Graphic;
}

namespace Animation {

// Fades a graphic together with every graphic inside it.
class AllChildFader {
 public:
  // Stops the fades running on `graphic` and its direct children, then fades the graphic and
  // all its descendants to `value`. The graphic's own fade comes first in the result, and the
  // graphic is also met again in the walk over its tree.
  static std::vector<platform::Tween> FadeAllChild(platform::Graphic& graphic, float value,
                                                   float duration);
  static void Kill(platform::Graphic& parent);
};

}  // namespace Animation
