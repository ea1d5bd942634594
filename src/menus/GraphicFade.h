#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
}

namespace Menus {

// Fades every graphic of `node` and its subtree to `alpha` in unscaled time, after stopping the
// fades still running on those graphics, so a fade in never fights a fade out.
std::vector<platform::Tween> FadeGraphics(platform::GameObject& node, float alpha, float duration);

}  // namespace Menus
