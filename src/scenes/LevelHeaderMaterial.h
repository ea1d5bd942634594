#pragma once

#include "platform/render/Sprite.h"

namespace platform {
class GameObject;
}

namespace scenes {

// The level scene's header: its title and the way back.
namespace LevelHeaderMaterial {

// Level title ("LevelTitle", Category::TextChanger) and the way back ("ExitLevelButton", a
// round button showing `backIcon`).
void Build(platform::GameObject& parent, const platform::SpritePtr& backIcon = nullptr);

}  // namespace LevelHeaderMaterial

}  // namespace scenes
