#include "installers/PlayInstallers.h"

#include <memory>

#include "board/ISymbolManager.h"
#include "board/PhraseValidator.h"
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
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/LevelManager.h"
#include "play/LevelSave.h"
#include "play/LevelTimer.h"
#include "play/WinHandler.h"
#include "services/analytics/EventTracker.h"
#include "shell/CustomBinder.h"
#include "shell/SaveSystem.h"
#include "words/FoundWordManager.h"

namespace PlayInstallers {

using platform::di::Container;

void InstallProject(Container& container) {
  SaveSystem::SetPersistentDataPath(
      container.Resolve<platform::IApplication>().PersistentDataPath());
  container.Bind<ResourceManager>().AsSingle().NonLazy().FromFactory([](Container& c) {
    return std::make_unique<ResourceManager>(c.Resolve<platform::SignalBus>(),
                                             c.Resolve<EventTracker>(),
                                             c.Resolve<platform::IKeyValueStore>());
  });
  container.BindInterfacesAndSelfTo<FoundWordManager>().AsSingle().FromFactory([](Container& c) {
    return std::make_unique<FoundWordManager>(c.Resolve<platform::SignalBus>());
  });
}

void BindLevelTimer(Container& container, int levelNumber, std::string sceneName) {
  CustomBinder::BindCustomInterfaceAndSelf<LevelTimer>(
      container, [levelNumber](LevelTimer& timer) { timer.Init(levelNumber, "main"); },
      std::move(sceneName))
      .FromFactory([](Container& c) {
        auto timer = std::make_unique<LevelTimer>();
        timer->Construct(c.Resolve<platform::SignalBus>());
        return timer;
      });
}

void BindSubmission(Container& container) {
  BindSubmitInvoker(container);
  BindPhraseValidator(container);
}

void BindSubmitInvoker(Container& container) {
  container.BindInterfacesAndSelfTo<SubmitInvoker>().AsSingle().FromFactory([](Container& c) {
    return std::make_unique<SubmitInvoker>(c.Resolve<ISymbolManager>(),
                                           c.Resolve<platform::SignalBus>(),
                                           c.Resolve<platform::Input>());
  });
}

void BindPhraseValidator(Container& container) {
  container.Bind<PhraseValidator>().AsSingle().NonLazy().FromFactory([](Container& c) {
    return std::make_unique<PhraseValidator>(c.Resolve<platform::SignalBus>(),
                                             c.Resolve<LevelManager>(),
                                             c.Resolve<Brisola::LevelModel>());
  });
}

void BindLevelManager(Container& container) {
  container.BindInterfacesAndSelfTo<LevelManager>().AsSingle().NonLazy().FromFactory(
      [](Container& c) {
        return std::make_unique<LevelManager>(
            c.Resolve<platform::SignalBus>(), c.Resolve<ILevelDataHandler>(),
            c.Resolve<LevelSave>(), c.Resolve<LevelMap::LevelDataHandler>(),
            c.Resolve<AnswerSymbolGroupSpawner>(), c.Resolve<EventTracker>(),
            c.Resolve<LevelTimer>(), c.Resolve<WinHandler>());
      });
}

}  // namespace PlayInstallers
