#include "installers/GameInstaller.h"

#include <memory>

#include "platform/app/Analytics.h"
#include "platform/app/Notifications.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Instantiate.h"
#include "platform/scene/SceneManager.h"
#include "services/analytics/EventTracker.h"
#include "services/notifications/ApplicationLifeCycle.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/PlatformNotification.h"
#include "shell/CustomLifeCycleInvoker.h"

namespace {

// The static manager must not keep a service that goes with the project scope.
class NotificationManagerReset : public platform::di::IDisposable {
 public:
  void Dispose() override { NotificationManager::Use(nullptr); }
};

}  // namespace

void GameInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<EventTracker>().AsSingle();

  // Without a platform service the manager logs what it is asked to schedule.
  auto* notifications = container.TryResolve<platform::INotificationService>();
  NotificationManager::Use(notifications ? std::make_unique<PlatformNotification>(*notifications)
                                         : nullptr);
  container.BindInterfacesTo<NotificationManagerReset>().AsSingle();

  auto& scenes = container.Resolve<platform::SceneManager>();
  ApplicationLifeCycle* lifeCycle = nullptr;
  platform::InstantiateRoot(
      [&lifeCycle](platform::GameObject& root) {
        lifeCycle = &root.AddComponent<ApplicationLifeCycle>();
      },
      "ApplicationLifeCycle", scenes.persistent(), container);
  container.BindInstance<ApplicationLifeCycle>(*lifeCycle);

  // Not bound: it only forwards the engine's pause, focus and quit notices for the whole run.
  platform::InstantiateRoot(
      [](platform::GameObject& root) { root.AddComponent<CustomLifeCycleInvoker>(); },
      "CustomLifeCycleInvoker", scenes.persistent(), container);
}
