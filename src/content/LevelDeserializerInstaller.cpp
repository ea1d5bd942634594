/*
 * Takes the chosen level number from the handler, reads the level list, and binds the list and
 * that level once the dictionary check has passed.
 */
#include "content/LevelDeserializerInstaller.h"

#include <memory>

#include "content/DictionaryData.h"
#include "content/LevelDeserializer.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelRules.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"

namespace Brisola {

void LevelDeserializerInstaller::InstallBindings(platform::di::Container& container) {
  const auto& handler = container.Resolve<LevelMap::LevelDataHandler>();
  const LevelDeserializer deserializer(container.Resolve<platform::Resources>());
  // Data() throws while no number is set, so SetLevelNumber must have run before this.
  const int levelNumber = handler.Data().LevelNumber;
  const auto level = deserializer.Level(levelNumber);
  // Refused here, not after the player has looked for words that are not there.
  Content::CheckWinnable(*level, levelNumber, deserializer.Source(),
                         DictionaryData::GetWordModels(), DictionaryData::SourceName());
  // The deserializer ends with this call; both pointers share ownership of the list.
  container.BindInstance<LevelModels>(deserializer.Models());
  container.BindInstance<LevelModel>(level);
}

}  // namespace Brisola
