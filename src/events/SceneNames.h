#pragma once

namespace SceneNames {
// The first scene; nothing loads it by name.
inline constexpr const char* kStart = "Start";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGame = "Game(New Input)";
}  // namespace SceneNames
