#include "content/LevelDeserializerInstaller.h"

#include <memory>

#include "content/LevelDeserializer.h"
#include "content/LevelMapDataHandler.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"

namespace Brisola {

void LevelDeserializerInstaller::InstallBindings(platform::di::Container& container) {
  const auto& handler = container.Resolve<LevelMap::LevelDataHandler>();
  const LevelDeserializer deserializer(container.Resolve<platform::Resources>());
  container.BindInstance<LevelModels>(deserializer.Models());
  container.BindInstance<LevelModel>(deserializer.Level(handler.Data().LevelNumber));
}

}  // namespace Brisola
