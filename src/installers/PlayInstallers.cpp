/*
 * Binds the coin balance and found words for the project, and the timer, submission and level
 * rules for the level scene. Each function only registers, so the order of calls by the installers
 * sets the order of the bindings.
 */
#include "installers/PlayInstallers.h"

#include <memory>

#include "board/ISymbolManager.h"
#include "board/SubmitInvoker.h"
#include "coins/ResourceManager.h"
#include "content/ILevelDataHandler.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "platform/app/Application.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "platform/ui/ScreenHitTest.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/BonusWordKeeper.h"
#include "play/LevelManager.h"
#include "play/LevelSave.h"
#include "play/LevelTimer.h"
#include "play/PhraseValidator.h"
#include "play/WinHandler.h"
#include "services/analytics/EventTracker.h"
#include "shell/CustomBinder.h"
#include "shell/SaveSystem.h"
#include "words/FoundWordManager.h"

namespace PlayInstallers {

using platform::di::Container;

void InstallProject(Container& container) {
  // The data folder is set before anything is bound, so a save read while the scope is being built
  // already has its path.
  SaveSystem::SetPersistentDataPath(
      container.Resolve<platform::IApplication>().PersistentDataPath());
  container.Bind<ResourceManager>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<FoundWordManager>().AsSingle();
}

void BindLevelTimer(Container& container, int levelNumber, std::string sceneName) {
  // The level number is captured by value because the callback may run after this function has
  // returned. Level 7 is initialised with 7 and "main".
  CustomBinder::BindCustomInterfaceAndSelf<LevelTimer>(
      container, [levelNumber](LevelTimer& timer) { timer.Init(levelNumber, "main"); },
      std::move(sceneName));
}

void BindSubmission(Container& container) {
  BindSubmitInvoker(container);
  BindPhraseValidator(container);
}

void BindSubmitInvoker(Container& container) {
  container.BindInterfacesAndSelfTo<SubmitInvoker>().AsSingle();
}

void BindPhraseValidator(Container& container) {
  container.Bind<PhraseValidator>().AsSingle().NonLazy();
}

void BindLevelManager(Container& container) {
  // One instance answers for the class, its interfaces and ILevelWords, so everything that asks
  // shares the same level state.
  container.BindInterfacesAndSelfTo<LevelManager, ILevelWords>().AsSingle().NonLazy();
  container.Bind<BonusWordKeeper>().AsSingle();
}

}  // namespace PlayInstallers
