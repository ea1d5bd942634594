/*
 * Puts the word services into a dependency container and supplies the default clip lists.
 * BindSound fills in missing audio and haptics services, then builds the SoundManager node and
 * binds that very instance; the other functions only register single classes for the container to
 * create.
 */
#include "words/WordsInstaller.h"

#include <memory>
#include <string>

#include "platform/audio/Haptics.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "words/FoundWordManager.h"
#include "words/VibrationManager.h"
#include "words/WordSoundPlayer.h"

namespace words {

std::vector<Sound> WordsInstaller::DefaultSounds() {
  std::vector<Sound> out;
  // The key doubles as the file name: "win" gets the one clip "sounds/win", with the group, volume
  // and loop defaults of PlayableClip.
  for (const char* name :
       {"select", "menuSelect", "win", "hint", "coin", "clearButton", "submitFail", "bonusWord"})
    out.push_back({name, {PlayableClip{std::string(kEffectFolder) + name}}});
  return out;
}

PlayableClip WordsInstaller::DefaultMusic() {
  PlayableClip clip{std::string(kEffectFolder) + "music"};
  clip.group = platform::AudioGroup::Music;
  clip.loop = true;
  return clip;
}

void WordsInstaller::BindSound(platform::di::Container& container) {
  // Has to come before the SoundManager is instantiated, since its Construct takes an IAudio
  // reference that the container must be able to resolve.
  if (!container.HasBinding<platform::IAudio>())
    container.BindInstance<platform::IAudio>(std::shared_ptr<platform::IAudio>(
        std::make_shared<platform::HeadlessAudio>(container.TryResolve<platform::Resources>())));
  if (!container.HasBinding<platform::IHaptics>())
    container.BindInstance<platform::IHaptics>(
        std::shared_ptr<platform::IHaptics>(std::make_shared<platform::NoHaptics>()));

  SoundManager* made = nullptr;
  auto& scenes = container.Resolve<platform::SceneManager>();
  // The setup callback hands the component out through made, which must be set by the time the
  // binding below dereferences it.
  platform::InstantiateRoot(
      [&made](platform::GameObject& root) {
        made = &root.AddComponent<SoundManager>();
        made->sounds = DefaultSounds();
        made->music = DefaultMusic();
      },
      "SoundManager", scenes.persistent(), container);
  container.BindInstance<SoundManager>(*made);
}

void WordsInstaller::BindFoundWords(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<FoundWordManager>().AsSingle();
}

void WordsInstaller::BindWordSoundPlayer(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<WordSoundPlayer>().AsSingle();
}

void WordsInstaller::BindVibration(platform::di::Container& container) {
  // The subscription is made in the constructor, so a lazily created manager would miss every
  // signal fired before something resolved it.
  container.BindInterfacesAndSelfTo<VibrationManager>().AsSingle().NonLazy();
}

}  // namespace words
