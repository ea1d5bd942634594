#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
class Scene;
class SceneContext;
}  // namespace platform
namespace BoardMaterial {
struct BoardNodes;
}
class BottomNavigationButton;

// The guided tutorials' look and their Persian lessons: a dimming layer, the lifted target, a
// cream message card that reveals its text letter by letter, and a pointing hand.
namespace TutorialMaterial {

// The level scene's tutorials (levels 1, 2, 4 and 6) and their TutorialManager, all asleep until
// the manager wakes the one the level needs. `root` fills the level's canvas; call it once the
// board, the hints and the rows are built.
void BuildLevel(platform::GameObject& root, platform::SceneContext& context,
                const BoardMaterial::BoardNodes& board);

// The map's one-off lesson at level 7, pointing at the words page's button.
void BuildMenu(platform::GameObject& root, platform::SceneContext& context,
               BottomNavigationButton& wordsButton);

// The tutorial on screen (its name, stage, message and whether the hand shows), or null.
nlohmann::json Describe(const platform::Scene& scene);

}  // namespace TutorialMaterial
