#pragma once

namespace platform {
class GameObject;
class Resources;
class SceneContext;
}  // namespace platform

namespace scenes {

// The season map page: scroll view, season block templates with their road, buttons, markers,
// backdrops and download panel, the sticky titles, the snap button and the continue button.
namespace MapMaterial {

// Builds the whole map page into `page` (a stretched UI node) and installs its bindings; the
// scene's LevelMapInstaller, if bound, celebrates the play button when it fires OnSeasonEnded.
void BuildMapPage(platform::GameObject& page, platform::SceneContext& context);

// Starts decoding the map's pictures off the main thread (the start scene calls it), so the
// menu's first opening finds them ready.
void Prefetch(platform::Resources& resources);

// The page's title row (title, continue, settings shortcut) and the streak's row under it keep
// bands of their own above the map, in reference units from the page's top.
inline constexpr float kTitleRowHeight = 140;
inline constexpr float kStreakRowHeight = 56;

// Height of one season block in reference units.
inline constexpr float kSeasonHeight = 1400;

}  // namespace MapMaterial

}  // namespace scenes
