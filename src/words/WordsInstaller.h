#pragma once

#include <vector>

#include "words/SoundManager.h"

namespace platform::di {
class Container;
}

namespace words {

// The words' bindings: sound, vibration, the found words.
namespace WordsInstaller {

// The game's own effects live in this resources folder, one file per effect name.
inline constexpr const char* kEffectFolder = "sounds/";

// Every named effect (each with one clip) and the background loop.
std::vector<Sound> DefaultSounds();
PlayableClip DefaultMusic();

// Project scope, after the bus: the SoundManager node in the persistent scene, bound as a
// single. Binds a silent recording audio service and no-op haptics when main() bound none.
void BindSound(platform::di::Container& container);
// Project scope: FoundWordManager, which loads the found words when the scope is built.
void BindFoundWords(platform::di::Container& container);

// Level scene: WordSoundPlayer single (initialised with the scene).
void BindWordSoundPlayer(platform::di::Container& container);
// Level and review scenes: VibrationManager single, created at start.
void BindVibration(platform::di::Container& container);

}  // namespace WordsInstaller

}  // namespace words
