#pragma once

#include <exception>
#include <string>

#include "platform/di/Inject.h"

namespace content {
class SeasonList;
}  // namespace content
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class IKeyValueStore;
class Resources;
class SceneManager;
namespace di {
class Container;
}
}  // namespace platform

namespace map {

// A level scene that cannot be built (a level the list does not hold, content that does not
// read) sends the player back to the main menu with a notice instead of ending the game. A
// selected level beyond the level list is moved back to its last level, so "continue" plays
// again instead of failing the same way. Lives in the project scope.
class LevelLoadFailure {
 public:
  LevelLoadFailure(platform::SceneManager& sceneLoader,
                   LevelMap::LevelDataHandler& levelDataHandler, content::SeasonList& seasonList,
                   platform::IKeyValueStore& store, platform::Resources& resources);
  using Inject =
      platform::di::Args<platform::SceneManager&, LevelMap::LevelDataHandler&, content::SeasonList&,
                         platform::IKeyValueStore&, platform::Resources&>;
  ~LevelLoadFailure();
  LevelLoadFailure(const LevelLoadFailure&) = delete;
  LevelLoadFailure& operator=(const LevelLoadFailure&) = delete;

  // The scene loader's load-failed handler: takes only the level scene.
  bool OnLoadFailed(const std::string& sceneName, const std::exception& error);

 private:
  void KeepSelectionInList();

  platform::SceneManager& sceneLoader;
  LevelMap::LevelDataHandler& levelDataHandler;
  content::SeasonList& seasonList;
  platform::IKeyValueStore& store;
  platform::Resources& resources;
};

}  // namespace map
