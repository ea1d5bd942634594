/*
 * Instantiates the initializer template in the persistent scene and binds the component found on
 * it, so the container is given that very instance.
 */
#include "services/remoteconfig/Installer.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"
#include "services/remoteconfig/Initializer.h"

namespace RemoteConfig {

void Installer::InstallBindings(platform::di::Container& container) {
  auto& scenes = container.Resolve<platform::SceneManager>();
  auto& node = platform::InstantiateRoot(initializer, "RemoteConfigInitializer",
                                         scenes.persistent(), container);
  auto* component = node.GetComponent<Initializer>();
  // BindInstance is given a reference, so a null component has to be stopped before it is
  // dereferenced.
  if (!component) throw std::logic_error("the remote configuration template has no Initializer");
  container.BindInstance<Initializer>(*component);
}

}  // namespace RemoteConfig
