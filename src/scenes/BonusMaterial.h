#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
class Resources;
class Scene;
}  // namespace platform
struct LevelLayout;

// The level screen's bonus words: the jar at the left edge (its list of the level's bonus
// words over the screen) and the card that shows a bonus word or a word already found.
namespace BonusMaterial {

inline constexpr const char* kJarIcon = "Image/bonus/jar";

// The jar and the card; the list is built by BuildList, over everything else on the screen.
void Build(platform::GameObject& root, const LevelLayout& layout, platform::Resources& resources);
void BuildList(platform::GameObject& root);

// For scripts: count, pulses, listOpen, listed, notice.
nlohmann::json Describe(const platform::Scene& scene);

}  // namespace BonusMaterial
