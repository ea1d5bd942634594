#include "map/MapInstaller.h"

#include <memory>

#include "map/DailyHabit.h"
#include "map/LevelLoadFailure.h"
#include "map/LevelMapInstaller.h"
#include "platform/di/Container.h"

void MapInstaller::BindDailyHabit(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<DailyHabit>().AsSingle();
}

void MapInstaller::BindLevelLoadFailure(platform::di::Container& container) {
  container.Bind<LevelLoadFailure>().AsSingle().NonLazy();
}

void MapInstaller::BindMenu(platform::di::Container& container) {
  auto levelMap = std::make_shared<LevelMapInstaller>();
  container.BindInstance<LevelMapInstaller>(levelMap);
  levelMap->InstallBindings(container);
}
