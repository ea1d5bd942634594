/*
 * Binds seasons, levels, dictionary and pictures into the containers of the project and its
 * scenes. BindProject gives DictionaryData a loader without reading the text yet. BindLevel relies
 * on that source and on a resolvable level handler: it takes the level number from the handler,
 * loads the model, checks it against the dictionary and binds it for the rest of the scene.
 */
#include "content/ContentInstaller.h"

#include <memory>

#include "content/DictionaryData.h"
#include "content/ILevelDataHandler.h"
#include "content/ISpriteManager.h"
#include "content/LevelDataHandler.h"
#include "content/LevelDeserializer.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelRules.h"
#include "content/SeasonList.h"
#include "content/SpriteResourceManager.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"

namespace content {

void ContentInstaller::BindProject(platform::di::Container& container) {
  auto& resources = container.Resolve<platform::Resources>();
  // A season list bound beforehand wins, and the stored one is then not loaded at all.
  if (!container.HasBinding<SeasonList>())
    container.BindInstance<SeasonList>(std::make_shared<SeasonList>(
        SeasonList::Load(resources, container.Resolve<platform::IKeyValueStore>())));
  container.Bind<LevelMap::LevelDataHandler>().AsSingle();
  const auto path = resources.Locate("dictionary");
  // The loader keeps a reference to the resources, so they must live as long as the dictionary may
  // be read. Setting the source also drops words read from an earlier one. The located path serves
  // as the name in error messages, with the plain resource name as fallback.
  DictionaryData::SetSource([&resources] { return resources.LoadText("dictionary"); },
                            path ? path->string() : "dictionary");
}

void ContentInstaller::BindLevel(platform::di::Container& container,
                                 std::shared_ptr<Brisola::LevelModel> given) {
  const auto& handler = container.Resolve<LevelMap::LevelDataHandler>();
  const Brisola::LevelDeserializer deserializer(container.Resolve<platform::Resources>());
  // Bound ahead of the branch below, so the level list is available for a given model too.
  container.BindInstance<LevelModels>(deserializer.Models());
  // A given model skips both the handler's level number and the check against the dictionary.
  if (given) {
    container.BindInstance<Brisola::LevelModel>(std::move(given));
    return;
  }
  const int levelNumber = handler.Data().LevelNumber;
  // The check below needs the whole dictionary, so a first level load reads it here, or waits for
  // a read ahead already under way. A bad file therefore throws before the level is bound.
  const auto level = deserializer.Level(levelNumber);
  // Refused here, not after the player has looked for words that are not there.
  content::CheckWinnable(*level, levelNumber, deserializer.Source(),
                         DictionaryData::GetWordModels(), DictionaryData::SourceName());
  container.BindInstance<Brisola::LevelModel>(level);
}

void ContentInstaller::BindLevelMapData(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<LevelMapData>();
}

void ContentInstaller::BindLevelDataHandler(platform::di::Container& container) {
  container.Bind<ILevelDataHandler>().To<Brisola::LevelDataHandler>();
}

void ContentInstaller::BindSpriteManager(platform::di::Container& container) {
  container.Bind<ISpriteManager>().To<SpriteResourceManager>().AsSingle().NonLazy();
}

}  // namespace content
