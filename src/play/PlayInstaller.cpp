/*
 * Registers the level's rule objects with the container, one function per concern, so a scene can
 * pick what it needs. BindProject resolves the application at once, so that must be bound
 * beforehand; the loader's factory resolves its needs only when a loader is built.
 */
#include "play/PlayInstaller.h"

#include <memory>

#include "coins/ResourceManager.h"
#include "content/ILevelDataHandler.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "platform/app/Application.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/BonusWordKeeper.h"
#include "play/LevelManager.h"
#include "play/LevelSave.h"
#include "play/LevelSaveLoader.h"
#include "play/LevelTimer.h"
#include "play/PhraseValidator.h"
#include "play/WinHandler.h"
#include "play/WinPanelActivator.h"
#include "services/analytics/EventTracker.h"
#include "shell/CustomBinder.h"
#include "shell/SaveSystem.h"
#include "words/FoundWordManager.h"

namespace play {

void PlayInstaller::BindProject(platform::di::Container& container) {
  shell::SaveSystem::SetPersistentDataPath(
      container.Resolve<platform::IApplication>().PersistentDataPath());
}

void PlayInstaller::BindLevelTimer(platform::di::Container& container, int levelNumber,
                                   std::string sceneName) {
  // The callback gives the timer its level before use; with level 12 and "main" the key becomes
  // timermain12.
  shell::CustomBinder::BindCustomInterfaceAndSelf<LevelTimer>(
      container, [levelNumber](LevelTimer& timer) { timer.Init(levelNumber, "main"); },
      std::move(sceneName));
}

void PlayInstaller::BindPhraseValidator(platform::di::Container& container) {
  // NonLazy matters because the validator works by subscribing in its constructor; created on
  // demand, it could miss submissions.
  container.Bind<PhraseValidator>().AsSingle().NonLazy();
}

void PlayInstaller::BindLevelManager(platform::di::Container& container) {
  // Requests for LevelManager and for ILevelWords reach the same instance, so both see the same
  // found words and hints.
  container.BindInterfacesAndSelfTo<LevelManager, content::ILevelWords>().AsSingle().NonLazy();
  container.Bind<BonusWordKeeper>().AsSingle();
}

void PlayInstaller::BindWinHandler(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<WinHandler>().AsSingle();
}

void PlayInstaller::BindLevelSave(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<LevelSaveLoader>().AsTransient().FromFactory(
      [](platform::di::Container& c) {
        // The level model may be absent; the loader then accepts a well-formed record without
        // comparing it with the level.
        return std::make_unique<LevelSaveLoader>(
            c.Resolve<LevelMap::LevelDataHandler>(), c.Resolve<platform::PlayerStore>(),
            c.Resolve<platform::IApplication>().PersistentDataPath(),
            c.TryResolve<Brisola::LevelModel>());
      });
  // One LevelSave serves both types, so the win's wipe and the regular stores act on the same
  // cache and the same clear flag.
  container.BindInterfacesAndSelfTo<LevelSave, content::ILevelRecord>().AsSingle();
}

}  // namespace play
