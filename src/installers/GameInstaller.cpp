#include "installers/GameInstaller.h"

#include "platform/app/Analytics.h"
#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "services/analytics/EventTracker.h"
#include "shell/CustomLifeCycleInvoker.h"

void GameInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<EventTracker>().AsSingle();

  // Not bound: it only forwards the engine's pause, focus and quit notices for the whole run.
  auto& scenes = container.Resolve<platform::SceneManager>();
  platform::InstantiateRoot(
      [](platform::GameObject& root) { root.AddComponent<CustomLifeCycleInvoker>(); },
      "CustomLifeCycleInvoker", scenes.persistent(), container);
}
