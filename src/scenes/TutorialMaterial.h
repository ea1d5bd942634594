#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
class Scene;
class SceneContext;
class ScreenHitTest;
}  // namespace platform
namespace menus {
class BottomNavigationButton;
}  // namespace menus
namespace scenes {

// namespace platform
namespace BoardMaterial {
struct BoardNodes;
}

// The guided tutorials' look and their Persian lessons: a dimming layer, the lifted target, a
// cream message card that reveals its text letter by letter, and a pointing hand.
namespace TutorialMaterial {

// The level scene's tutorials (levels 1, 2, 4 and 6, and season 2's hints) and their
// TutorialManager, all asleep until the manager wakes the one the level needs. `root` fills the
// level's canvas; call it once the board, the hints and the rows are built.
void BuildLevel(platform::GameObject& root, platform::SceneContext& context,
                const BoardMaterial::BoardNodes& board);

// The map's one-off lesson at level 7, pointing at the words page's button.
void BuildMenu(platform::GameObject& root, platform::SceneContext& context,
               menus::BottomNavigationButton& wordsButton);

// The tutorial on screen, or null: its name, stage, message, where the hand points and what a
// press there reaches, its target's and its card's rects, the letters out of reach.
nlohmann::json Describe(const platform::Scene& scene, const platform::ScreenHitTest* hitTest);

}  // namespace TutorialMaterial

}  // namespace scenes
