#pragma once

#include "platform/engine/Instantiate.h"
#include "platform/render/Sprite.h"

namespace menus {
class BottomNavigationButton;
}  // namespace menus
namespace platform {
class GameObject;
class Resources;
class Scene;
class SceneContext;
}  // namespace platform

namespace scenes {

// The pause popup of a level, the settings page of the menu and the menu's exit question. The
// panel comes in two looks chosen by the remote value "referral_view": A (true) stacks its
// buttons and, on the settings page, offers the invitation code; B (false) has no invitation
// code and puts "back to the levels" and "exit" side by side, so its card is shorter.
namespace PauseMaterial {

enum class Variant { A, B };

// "Image/pause/<name>", or none (logged) when the picture is missing.
platform::SpritePtr Icon(platform::Resources& resources, const char* name);

// "PausePanel": the dimming "PauseBackground" with the "PauseBox" card ("SoundButton",
// "MusicButton", "RateButton", "HintHelpButton", "LevelListButton", "ExitGameButton",
// "PauseCloseButton") and the closed "HintHelpPanel" ("HintHelpClose").
platform::Template PausePanelTemplate(Variant variant, platform::Resources& resources);
// The settings page: its title and a card of the switches, "RateButton" and "HintHelpButton";
// A adds "InputCodeButton".
platform::Template SettingsPageTemplate(Variant variant, platform::Resources& resources);
// "ExitAppPanel": the question with "ExitConfirmButton" and "ExitStayButton".
platform::Template ExitPanelTemplate(platform::Resources& resources);

// The level's "PauseButton" in `header` (which fills the level canvas), the "PauseCanvas" the
// panels open on and their factory.
void InstallLevel(platform::GameObject& header, platform::SceneContext& context);
// The settings page under `pages` for `settingsButton`, and the back key's exit question over
// the menu's canvas `root`.
void InstallMenu(platform::GameObject& root, platform::GameObject& pages,
                 menus::BottomNavigationButton& settingsButton, platform::SceneContext& context);

}  // namespace PauseMaterial

}  // namespace scenes
