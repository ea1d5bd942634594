#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// The praise that drops onto the level screen when words come quickly.
namespace EncourageMaterial {

// The EncourageManager and its popups, under `root`, which fills the level's canvas.
void Build(platform::GameObject& root);

// The praise words on screen, for scripts.
nlohmann::json Describe(const platform::Scene& scene);

}  // namespace EncourageMaterial

}  // namespace scenes
