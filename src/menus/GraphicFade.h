#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace menus {

// Fades every graphic of `node` and its subtree to `alpha` in unscaled time, after stopping the
// fades still running on those graphics, so a fade in never fights a fade out.
std::vector<platform::Tween> FadeGraphics(platform::GameObject& node, float alpha, float duration);

// Fades one label by value rather than as a tween on the label, so a fade of a whole group
// around it (which stops the fades running on its graphics) does not cut this one short.
platform::Tween FadeText(platform::Text& text, float alpha, float duration);

}  // namespace menus
