// A level as the player opens it: the level list entry and the level's stored progress, both
// from the input (split at the first NUL byte), through the real level scene: restore, a
// second of play, leave. A refused list leaves the record alone; an accepted one must build,
// run and store a record that reads again and keeps every word found before.
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "content/LevelSaveData.h"
#include "events/SceneNames.h"
#include "platform/app/Analytics.h"
#include "platform/app/DesktopApplication.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"
#include "platform/store/PlayerStore.h"
#include "play/LevelSaveLoader.h"
#include "scenes/Composition.h"

namespace {

constexpr int kLevel = 2;
constexpr int kFrames = 60;

// The events a level sends are not what this target reads.
class NoAnalytics : public platform::IAnalyticsService {
 public:
  void LogEvent(std::string, std::vector<platform::AnalyticsParameter>) override {}
};

struct Game {
  std::filesystem::path dir = fuzz::Scratch("level-scene");
  std::filesystem::path resources = dir / "resources";
  // Before the engine, which draws through them until it ends.
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  std::unique_ptr<platform::PlayerStore> store;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::Engine> engine;
  NoAnalytics analytics;

  Game() {
    platform::log::SetLevel(platform::log::Level::Off);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(resources);
    const std::filesystem::path shipped = QW_SOURCE_DIR "/tests/fixtures/game/resources";
    for (const char* file : {"SeasonList.json", "dictionary.json", "wengine.json"})
      std::filesystem::copy_file(shipped / file, resources / file);
    // The menu a refused level goes back to draws the fixture's pictures.
    for (const char* folder : {"Image", "Map"})
      std::filesystem::create_directory_symlink(shipped / folder, resources / folder);
    platform::Screen::SetSize({720, 1280});
    platform::Random::Seed(1);
    store = std::make_unique<platform::PlayerStore>(dir / "player.db");
    platform::Prefs::Install(&store->Values());
    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, nullptr, &images}, resources);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = std::string("Image/") + letter;
      engine->resources().AddSprite(sprite->name, sprite);
    }
    scenes::Composition::StartUp startUp;
    startUp.playerStore = store.get();
    startUp.analytics = &analytics;
    scenes::Composition::Project(*engine, startUp);
    scenes::Composition::RegisterScenes(engine->scenes());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  const std::string_view input = fuzz::Text(data, size);
  const std::size_t split = input.find('\0');
  const std::string_view level = input.substr(0, split);
  const std::string_view record =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  // Level 1 never resumes, so the input is level 2.
  platform::WriteFileAtomically(
      game.resources / "wengine.json",
      R"({"levelModels":[{"letters":["H","I","M"],"phrases":[2,3]},)" + std::string(level) + "]}");
  platform::NamedStore& progress = game.store->Named(play::LevelSaveLoader::FileName);
  progress.Set(play::LevelSaveLoader::LevelKey(kLevel), record);
  progress.Save();

  platform::Time::Reset();
  auto& scenes = game.engine->scenes();
  auto& handler = game.engine->project().Resolve<LevelMap::LevelDataHandler>();
  handler.SetLevelNumber(kLevel);
  // A level list the reader refuses sends the player back to the menu with a notice; the
  // level's record is then left as it was.
  scenes.LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
    c.BindInstance<LevelMap::LevelDataHandler>(handler);
  });
  for (int i = 0; i < kFrames; ++i) game.engine->Frame(1.0f / 60.0f);
  const bool played = scenes.ActiveSceneName() == events::SceneNames::kGame;
  if (scenes.active()) scenes.UnloadActive();
  if (!played) {
    QW_FUZZ_CHECK(progress.Get(play::LevelSaveLoader::LevelKey(kLevel)).value_or("") == record);
    return 0;
  }

  // Leaving stores the level's progress; the next visit must be able to read it, and unless
  // the level was won (its record wiped) no word found before is lost.
  const auto stored = progress.Get(play::LevelSaveLoader::LevelKey(kLevel));
  if (!stored || stored->empty()) return 0;
  content::LevelSaveData after;
  try {
    after = content::LevelSaveData::FromJson(*stored, "stored");
  } catch (const platform::json::JsonError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    QW_FUZZ_CHECK(!"the stored progress reads again");
  }
  if (!after.isValid) return 0;
  try {
    const content::LevelSaveData before = content::LevelSaveData::FromJson(record, "input");
    if (!before.isValid) return 0;
    // A record that does not fit its level is kept aside and the level starts fresh.
    const content::LevelModels levels =
        content::ParseLevelList(platform::ReadFile(game.resources / "wengine.json"), "input");
    if (!before.ProblemFor(levels.levelModels.at(kLevel - 1)).empty()) return 0;
    const content::SaveWordList& found = *before.submittedWords;
    const content::SaveWordList& kept = *after.submittedWords;
    QW_FUZZ_CHECK(kept.size() >= found.size());
    for (std::size_t i = 0; i < found.size(); ++i) QW_FUZZ_CHECK(kept[i].word == found[i].word);
  } catch (const platform::json::JsonError&) {
    // A damaged record starts the level fresh.
  }
  return 0;
}
