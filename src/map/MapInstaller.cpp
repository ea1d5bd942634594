/*
 * Registers the map's classes with the project's and the menu's containers. Each function belongs
 * to one scope and has to run after the bindings its classes depend on.
 */
#include "map/MapInstaller.h"

#include <memory>

#include "coins/ResourceManager.h"
#include "content/LevelMapDataHandler.h"
#include "content/SeasonList.h"
#include "map/DailyHabit.h"
#include "map/LevelLoadFailure.h"
#include "map/LevelMapInstaller.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"

namespace map {

void MapInstaller::BindDailyHabit(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<DailyHabit>().AsSingle();
}

void MapInstaller::BindLevelLoadFailure(platform::di::Container& container) {
  container.Bind<LevelLoadFailure>().AsSingle().NonLazy();
}

void MapInstaller::BindMenu(platform::di::Container& container) {
  auto levelMap = std::make_shared<LevelMapInstaller>();
  // Bound before it runs, so that whatever is built during InstallBindings can already resolve it.
  container.BindInstance<LevelMapInstaller>(levelMap);
  levelMap->InstallBindings(container);
}

}  // namespace map
