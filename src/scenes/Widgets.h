#pragma once

#include <functional>
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextRasterizer.h"

namespace platform {
class Button;
class Canvas;
class GameObject;
class RoundedRect;
class Scene;
class ScrollRect;
class Text;
}  // namespace platform

namespace scenes {

// Small builders for the pieces every screen is made of, so scene code reads as layout.
namespace Widgets {

// A root canvas filling the viewport.
platform::Canvas& MakeCanvas(platform::Scene& scene, std::string name, int sortingOrder = 0);
// The night-sky gradient behind a screen.
platform::RoundedRect& MakeBackground(platform::GameObject& parent);
platform::RoundedRect& MakePanel(platform::GameObject& parent, std::string name,
                                 platform::Color color, float cornerRadius);
// A panel that only decorates: touches pass through it.
platform::RoundedRect& MakeDecor(platform::GameObject& parent, std::string name,
                                 platform::Color color, float cornerRadius);
platform::Text& MakeLabel(platform::GameObject& parent, std::string name, std::string text,
                          float size, platform::Color color,
                          platform::FontWeight weight = platform::FontWeight::Regular);
// A pill-shaped button with a label; `onClick` runs on release over it.
platform::Button& MakeButton(platform::GameObject& parent, std::string name, std::string label,
                             platform::Color color, std::function<void()> onClick);
// A round button of side `side` showing `icon` (white art on the face colour) in its middle;
// without the picture the face stays plain.
// A thin bar at the right edge of a vertical scroll view, shown while it moves (ScrollHider).
void AddScrollbar(platform::GameObject& view, platform::ScrollRect& scroll);
// Makes `node` something opened over the screen: drawn above what was open before it, closed
// by the back key through `onBack` (none: the key does nothing while it shows).
void MakePopup(platform::GameObject& node, std::function<void()> onBack,
               std::function<bool()> closing = {});
platform::Button& MakeIconButton(platform::GameObject& parent, std::string name,
                                 const platform::SpritePtr& icon, platform::Color color, float side,
                                 std::function<void()> onClick);

}  // namespace Widgets

}  // namespace scenes
