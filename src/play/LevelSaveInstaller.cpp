/*
 * Binds the level's progress store: loaders are built by a factory on demand, while LevelSave is a
 * single instance, so its users share one cached record.
 */
#include "play/LevelSaveInstaller.h"

#include <memory>

#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "platform/app/Application.h"
#include "platform/di/Container.h"
#include "platform/store/PlayerStore.h"
#include "play/LevelSave.h"
#include "play/LevelSaveLoader.h"

void LevelSaveInstaller::InstallBindings(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<LevelSaveLoader>().AsTransient().FromFactory(
      [](platform::di::Container& c) {
        // The level model is optional; without it the loader skips checking the record against the
        // level.
        return std::make_unique<LevelSaveLoader>(
            c.Resolve<LevelMap::LevelDataHandler>(), c.Resolve<platform::PlayerStore>(),
            c.Resolve<platform::IApplication>().PersistentDataPath(),
            c.TryResolve<Brisola::LevelModel>());
      });
  container.BindInterfacesAndSelfTo<LevelSave, ILevelRecord>().AsSingle();
}
