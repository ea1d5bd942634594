#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace menus {
class BottomNavigationButton;
}  // namespace menus
namespace platform {
class GameObject;
class Resources;
}  // namespace platform

namespace scenes {

// The main menu's row of pages and its bottom bar. Buttons and pages read right to left, as a
// Persian player expects: the map (home) on the right, then the words, then the settings on
// the left, and the pages lie in the same order so a page slides in from its button's side.
namespace MenuMaterial {

// Page indices, 0 for the leftmost page.
inline constexpr int kSettingsPage = 0;
inline constexpr int kWordsPage = 1;
inline constexpr int kMapPage = 2;

// The levels that open each page. The map and the settings are there from the start (0, so they
// do not pulse on a fresh install): a new player may want the sound off at once, and only a
// player who has not won a level yet is offered the invitation code there. The words open with
// level 7, once the list has enough words to browse.
inline constexpr int kMapOpens = 0;
inline constexpr int kSettingsOpens = 0;
inline constexpr int kWordsOpens = 7;

struct Pages {
  platform::GameObject* row = nullptr;  // "Pages", the settings page is made into it later
  platform::GameObject* map = nullptr;  // the map page's content goes here
  platform::GameObject* words = nullptr;
  std::vector<menus::BottomNavigationButton*> buttons;  // by page index
};

// Builds the pages ("MapPage", "WordsPage"; the map on screen; the settings page is the
// settings spawner's) and the bottom bar
// ("MapButton", "WordsButton", "SettingsButton", "HighlightBar") under the menu's canvas.
Pages BuildPages(platform::GameObject& root, platform::Resources& resources);

// The page on screen and each button's lock, pulse and badge, for scripts.
nlohmann::json Describe(const Pages& pages);

}  // namespace MenuMaterial

}  // namespace scenes
