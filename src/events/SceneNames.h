#pragma once

namespace events {

namespace SceneNames {
// The first scene; nothing loads it by name.
inline constexpr const char* kStart = "Start";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGame = "Game(New Input)";
// The review of found words, one word a load.
inline constexpr const char* kReview = "Review";
}  // namespace SceneNames

}  // namespace events
