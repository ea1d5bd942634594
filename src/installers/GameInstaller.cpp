#include "installers/GameInstaller.h"

#include <memory>

#include "platform/app/Analytics.h"
#include "platform/di/Container.h"
#include "platform/engine/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "services/analytics/EventTracker.h"
#include "shell/CustomLifeCycleInvoker.h"

void GameInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<EventTracker>().AsSingle().FromFactory([](platform::di::Container& c) {
    return std::make_unique<EventTracker>(c.Resolve<platform::IAnalyticsService>());
  });

  // Not bound: it only forwards the engine's pause, focus and quit notices for the whole run.
  auto& scenes = container.Resolve<platform::SceneManager>();
  platform::InstantiateRoot(
      [](platform::GameObject& root) { root.AddComponent<CustomLifeCycleInvoker>(); },
      "CustomLifeCycleInvoker", scenes.persistent(), container);
}
