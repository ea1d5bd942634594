#pragma once

#include <vector>

#include "words/SoundManager.h"

namespace platform::di {
class Container;
}

// What the project scope and the level scene bind for sound.
namespace SoundInstallers {

// The game's own effects live in this resources folder, one file per effect name.
inline constexpr const char* kEffectFolder = "sounds/";

// Every named effect (each with one clip) and the background loop.
std::vector<Sound> DefaultSounds();
PlayableClip DefaultMusic();

// Project scope, after the bus: the SoundManager node in the persistent scene, bound as a
// single. Binds a silent recording audio service and no-op haptics when main() bound none.
void InstallProject(platform::di::Container& container);

// Level scene: WordSoundPlayer single (initialised with the scene).
void InstallWordSoundPlayer(platform::di::Container& container);
// Level scene: VibrationManager single, created at start.
void InstallVibrationManager(platform::di::Container& container);

}  // namespace SoundInstallers
