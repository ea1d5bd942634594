#include "installers/LevelDataInstaller.h"

#include <memory>

#include "content/DictionaryData.h"
#include "content/LevelMapDataHandler.h"
#include "content/SeasonList.h"
#include "hints/WordSearch.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"

void LevelDataInstaller::InstallBindings(platform::di::Container& container) {
  auto& resources = container.Resolve<platform::Resources>();
  container.BindInstance<SeasonList>(std::make_shared<SeasonList>(
      SeasonList::Load(resources, container.Resolve<platform::IKeyValueStore>())));
  container.Bind<LevelMap::LevelDataHandler>().AsSingle();
  // The dictionary is read on first use and kept for the run.
  const auto path = resources.Locate("dictionary");
  DictionaryData::SetSource([&resources] { return resources.LoadText("dictionary"); },
                            path ? path->string() : "dictionary");
  // The hints' index over the dictionary, built by the first level that needs it.
  container.Bind<Brisola::Hint::WordSearch>()
      .FromFactory([](platform::di::Container&) {
        return std::make_shared<Brisola::Hint::WordSearch>(DictionaryData::GetWordModels());
      })
      .AsSingle();
}
