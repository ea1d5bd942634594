#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scenes/BoardMaterial.h"
#include "scenes/LegacyHintMaterial.h"

namespace platform {
class Engine;
class IAnalyticsService;
class IAudio;
class IHaptics;
class IImageEncoder;
class ISpeech;
class IStoreLink;
class PlayerStore;
class SceneContext;
class SceneManager;
namespace di {
class Container;
}
namespace http {
class IHttpClient;
}
namespace web {
class IWebViewFactory;
}
}  // namespace platform
namespace Brisola {
struct LevelModel;
}

namespace scenes {

// The one place the game is put together: the project, then each scene. main(), the browser
// build, the tests, the fuzz targets and the benchmarks all go through these.
namespace Composition {

// What the process hands the project: the services it made and the switches it was started
// with. What is left unset falls back to none (offline requests, no pages, no store link) or, for
// sound and haptics, to the silent recording ones.
struct StartUp {
  platform::PlayerStore* playerStore = nullptr;  // its values are the key-value store
  platform::IAnalyticsService* analytics = nullptr;
  bool developerMode = false;
  bool allTutorialsSeen = false;
  std::shared_ptr<platform::IAudio> audio;
  std::shared_ptr<platform::ISpeech> speech;
  std::shared_ptr<platform::IHaptics> haptics;
  platform::http::IHttpClient* http = nullptr;
  platform::IImageEncoder* imageEncoder = nullptr;
  // Replaces the download host of the address asset when not empty.
  std::string downloadServer;
  platform::IStoreLink* storeLink = nullptr;
  platform::web::IWebViewFactory* webViews = nullptr;
  // Bindings of the caller's own (test doubles), made before the project's installers.
  std::function<void(platform::di::Container&)> bindFirst;
};

// Binds the start-up services and runs the project's installers in their order: events first,
// so everything after can listen.
void Project(platform::Engine& engine, const StartUp& startUp);
// The project's installers alone, for a project scope whose start-up bindings are made already.
void InstallProject(platform::di::Container& project);

// Every scene under its name.
void RegisterScenes(platform::SceneManager& scenes);

// The level scene. The hooks let a test play a level of its own making.
struct LevelHooks {
  // The model of the level in place of the level list's.
  std::function<std::shared_ptr<Brisola::LevelModel>(int levelNumber)> level;
  // The level from which the legacy hint buttons stay; 0: beyond the last level, so never.
  int legacyHintsFrom = 0;
  // Told the legacy hint buttons once they are built.
  std::function<void(const LegacyHintMaterial::LegacyHints&)> legacyHintsBuilt;
};
void LevelScene(platform::SceneContext& context, const LevelHooks& hooks = {});
void ReviewScene(platform::SceneContext& context);
void MenuScene(platform::SceneContext& context);
void StartScene(platform::SceneContext& context);

// The board's bindings as the level and the review bind them. Selection: the line, the zoom
// row and the selection, before anything that hears the tiles announced; Tiles: the tiles and
// the keyboard, after.
void BindBoardSelection(platform::di::Container& container, const BoardMaterial::BoardNodes& board);
void BindBoardTiles(platform::di::Container& container, const BoardMaterial::BoardNodes& board);
// The board whole, submissions announced but not judged: the review's, and a scene that holds
// the board alone.
void BindBoard(platform::di::Container& container, const BoardMaterial::BoardNodes& board);

}  // namespace Composition

}  // namespace scenes
