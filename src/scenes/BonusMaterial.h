#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class GameObject;
class Resources;
class Scene;
}  // namespace platform
namespace scenes {

// namespace platform
struct LevelLayout;

// The level screen's bonus words: the jar at the left edge (its list of the level's bonus
// words over the screen) and the card that shows a bonus word or a word already found.
namespace BonusMaterial {

inline constexpr const char* kJarIcon = "Image/bonus/jar";

// The jar at the left edge.
void Build(platform::GameObject& root, const LevelLayout& layout, platform::Resources& resources);
// The card and the jar's list, over everything else on the level screen (the praise too).
void BuildOverlays(platform::GameObject& root, const LevelLayout& layout);

// For scripts: count, pulses, listOpen, listed, notice.
nlohmann::json Describe(const platform::Scene& scene);

}  // namespace BonusMaterial

}  // namespace scenes
