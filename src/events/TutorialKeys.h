#pragma once

namespace events {

namespace TutorialKeys {
// Set once the map's lesson has been seen; until then the win of level 7 leads back to the map.
inline constexpr const char* kMainMenu = "ShowMainMenuTutorial";
}  // namespace TutorialKeys

}  // namespace events
