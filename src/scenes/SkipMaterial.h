#pragma once

namespace hints {
class SkipPanel;
}  // namespace hints
namespace platform {
class GameObject;
class SceneContext;
}  // namespace platform

namespace scenes {

// The skip control of the level header and the panel it opens.
namespace SkipMaterial {

// The skip picture among the resources (an SVG drawn from data/art/Skip.svg).
inline constexpr const char* kPicture = "Image/Skip";

struct SkipNodes {
  platform::GameObject* control = nullptr;
  hints::SkipPanel* panel = nullptr;
};

// "SkipButton" under `header` (which fills the level canvas): a round button left of the coin
// counter, its price on a chip below the picture. The panel sits on a canvas of its own above
// the level: "SkipPanel" (the dimming background, closed at first) holding the "SkipBox" card
// with the question, "SkipCoinButton", "SkipAdButton" (never shown while the panel offers no
// video) and "SkipCloseButton".
SkipNodes Build(platform::GameObject& header, platform::SceneContext& context);

}  // namespace SkipMaterial

}  // namespace scenes
