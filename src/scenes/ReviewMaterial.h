#pragma once

namespace menus {
class BottomNavigationButton;
}  // namespace menus
namespace review {
class ReviewBadge;
class ReviewPanel;
}  // namespace review
namespace platform {
class GameObject;
class SceneContext;
}  // namespace platform

namespace scenes {

// The review's look: its strip on the words page (today's words, "مرور", the progress and the
// chart of the last days), the count on the words button, and the review scene itself.
namespace ReviewMaterial {

// Reference units the strip takes below the words page's tabs.
inline constexpr float kStripHeight = 170;

// The strip "ReviewStrip" under `page`, its top `top` units below the page's top edge.
review::ReviewPanel& BuildStrip(platform::GameObject& page, float top);
// The count "ReviewBadge" on the button's icon.
review::ReviewBadge& BuildBadge(menus::BottomNavigationButton& button);

}  // namespace ReviewMaterial

}  // namespace scenes
