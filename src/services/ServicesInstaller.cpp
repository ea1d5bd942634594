/*
 * Registers the game's services in a dependency container and creates the nodes that must live as
 * long as the persistent scene. BindRemoteConfig and BindProject work on the project scope, while
 * BindLevelTracker adds a tracker to a level scene's own container. BindProject also sets up two
 * process-wide facades, Http and NotificationManager, which are reached statically and not through
 * the container.
 */
#include "services/ServicesInstaller.h"

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Notifications.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Instantiate.h"
#include "platform/http/HttpClient.h"
#include "platform/resources/ImageEncoder.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "services/analytics/EventTracker.h"
#include "services/http/Http.h"
#include "services/http/WebRequestUrl.h"
#include "services/notifications/ApplicationLifeCycle.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/PlatformNotification.h"
#include "services/remoteconfig/Initializer.h"
#include "services/version/VersionManager.h"
#include "shell/CustomLifeCycleInvoker.h"

namespace services {

namespace {

// The static manager must not keep a service that goes with the project scope.
class NotificationManagerReset : public platform::di::IDisposable {
 public:
  void Dispose() override { NotificationManager::Use(nullptr); }
};

}  // namespace

void ServicesInstaller::BindRemoteConfig(platform::di::Container& container) {
  // The SceneManager must be bound already, as the node goes into its persistent scene.
  auto& scenes = container.Resolve<platform::SceneManager>();
  RemoteConfig::Initializer* initializer = nullptr;
  platform::InstantiateRoot(
      [&initializer](platform::GameObject& root) {
        initializer = &root.AddComponent<RemoteConfig::Initializer>();
      },
      "RemoteConfigInitializer", scenes.persistent(), container);
  // Relies on the setup callback having run inside InstantiateRoot, which is what fills the
  // pointer. The node owns the component; the container only gets a reference to it.
  container.BindInstance<RemoteConfig::Initializer>(*initializer);
}

void ServicesInstaller::BindProject(platform::di::Container& container,
                                    LastUnlockedLevel lastLevel) {
  container.Bind<EventTracker>().AsSingle();
  // Wrapped in a shared instance so that VersionManager, bound next, can get at the callback
  // through the container.
  container.BindInstance(std::make_shared<LastUnlockedLevel>(std::move(lastLevel)));
  container.BindInterfacesAndSelfTo<VersionManager>().AsSingle();

  auto& scenes = container.Resolve<platform::SceneManager>();
  auto& resources = container.Resolve<platform::Resources>();
  // Without a client (tests that do not ask for one) every request fails as offline.
  Http::Install({container.TryResolve<platform::http::IHttpClient>(), &scenes.persistent(),
                 &container, &resources, resources.imageDecoder(),
                 container.TryResolve<platform::IImageEncoder>(),
                 container.Resolve<platform::IApplication>().PersistentDataPath()});
  auto urls = std::make_shared<WebRequestUrl>(WebRequestUrl::Load(resources));
  // The lookup gives null when no such string is bound, and the asset's own host then stays. The
  // override is applied before the urls are bound, so whoever resolves them sees the final host.
  if (const auto* server = container.TryResolveId<std::string>(kDownloadServer))
    urls->SetBase(UrlMode::DownloadUrl, *server);
  container.BindInstance<WebRequestUrl>(std::move(urls));

  // Without a platform service the manager logs what it is asked to schedule.
  auto* notifications = container.TryResolve<platform::INotificationService>();
  NotificationManager::Use(notifications ? std::make_unique<PlatformNotification>(*notifications)
                                         : nullptr);
  // Bound by its interfaces alone: nobody asks for this class by name, the container just needs to
  // find an IDisposable to run when the scope ends.
  container.BindInterfacesTo<NotificationManagerReset>().AsSingle();

  ApplicationLifeCycle* lifeCycle = nullptr;
  platform::InstantiateRoot(
      [&lifeCycle](platform::GameObject& root) {
        lifeCycle = &root.AddComponent<ApplicationLifeCycle>();
      },
      "ApplicationLifeCycle", scenes.persistent(), container);
  // As with the Initializer, the callback has set the pointer by now.
  container.BindInstance<ApplicationLifeCycle>(*lifeCycle);

  // Not bound: it only forwards the engine's pause, focus and quit notices for the whole run.
  platform::InstantiateRoot(
      [](platform::GameObject& root) { root.AddComponent<shell::CustomLifeCycleInvoker>(); },
      "CustomLifeCycleInvoker", scenes.persistent(), container);
}

void ServicesInstaller::BindLevelTracker(platform::di::Container& container) {
  // NonLazy has the tracker created with the scope instead of at its first use.
  container.Bind<EventTracker>().NonLazy();
}

}  // namespace services
