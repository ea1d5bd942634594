#include "installers/GameInstaller.h"

#include <memory>

#include "menus/LevelMapData.h"
#include "platform/app/Analytics.h"
#include "platform/app/Application.h"
#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/EventTracker.h"
#include "services/version/VersionManager.h"
#include "shell/CustomLifeCycleInvoker.h"

void GameInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<EventTracker>().AsSingle();
  // The version records are brought up to date as the scope is built, before any scene asks.
  container.BindInstance(std::make_shared<LastUnlockedLevel>(
      LastUnlockedLevel{[] { return LevelMapData::GetLastLevel(); }}));
  container.BindInterfacesAndSelfTo<VersionManager>().AsSingle();

  // Not bound: it only forwards the engine's pause, focus and quit notices for the whole run.
  auto& scenes = container.Resolve<platform::SceneManager>();
  platform::InstantiateRoot(
      [](platform::GameObject& root) { root.AddComponent<CustomLifeCycleInvoker>(); },
      "CustomLifeCycleInvoker", scenes.persistent(), container);
}
