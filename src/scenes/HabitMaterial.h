#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// The daily habit on the menu: the streak under the map's title and today's gift card.
namespace HabitMaterial {

// `map`: the map page, whose top the streak takes; `root`: the menu canvas, for the card.
void Build(platform::GameObject& map, platform::GameObject& root);

// For scripts: streak, activeToday, streakText, giftShown, giftText, giftTotal.
nlohmann::json Describe(const platform::Scene& scene);

}  // namespace HabitMaterial

}  // namespace scenes
