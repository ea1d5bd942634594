// The main menu's season map with the shipped art: opening the menu with 500 and with 5,000
// levels (50 and 500 seasons of 10) against one season, and against the 500-level menu with
// every season block built (what the map would cost if it built more than the seasons near the
// view). One frame while the map scrolls (draw list built, nothing rasterised) against a frame
// of the map standing still, and of the map standing still with every block built.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "content/DictionaryData.h"
#include "content/SeasonList.h"
#include "events/SceneNames.h"
#include "map/PageSwiperInstaller.h"
#include "map/Season.h"
#include "map/SeasonSpawner.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/Composition.h"

namespace {

namespace fs = std::filesystem;

// The game as main() composes it over the shipped resources, the player at level 137.
struct Game {
  fs::path dir = fs::temp_directory_path() / ("qw-menu-bench-" + std::to_string(::getpid()));
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  std::unique_ptr<platform::PlayerStore> store;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::JsonLinesAnalytics> analytics;
  std::unique_ptr<platform::Engine> engine;

  explicit Game(int seasons) {
    fs::create_directories(dir);
    store = std::make_unique<platform::PlayerStore>(dir / "player.db");
    store->Values().SetInt("seasonCount", seasons);
    store->Values().SetInt("LastUnlockedLevelNumber", 137);
    store->Values().SetInt("SelectedLevelNumber", 137);
    platform::Prefs::Install(&store->Values());
    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, nullptr, &images},
        fs::path(QW_SOURCE_DIR) / "resources");
    analytics = std::make_unique<platform::JsonLinesAnalytics>(dir / "analytics.jsonl");
    scenes::Composition::StartUp startUp;
    startUp.playerStore = store.get();
    startUp.analytics = analytics.get();
    scenes::Composition::Project(*engine, startUp);
    scenes::Composition::RegisterScenes(engine->scenes());
  }
  ~Game() {
    engine.reset();
    analytics.reset();
    app.reset();
    platform::Prefs::Install(nullptr);
    store.reset();
    content::DictionaryData::Reset();
    fs::remove_all(dir);
  }
  void OpenMenu() {
    engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    engine->Frame(1.0f / 60);  // the first frame lays out and draws the map
  }
  platform::di::Container& Scope() { return engine->scenes().active()->container(); }
};

void OpenMenu(benchmark::State& state, int seasons) {
  Game game(seasons);
  game.OpenMenu();  // pictures decoded and cached, as after the first visit
  for (auto _ : state) {
    game.OpenMenu();
    benchmark::DoNotOptimize(game.engine->drawList().vertices.data());
  }
  state.counters["levels"] = seasons * 10;
  state.counters["builtSeasons"] =
      static_cast<double>(game.Scope().Resolve<map::SeasonSpawner>().BuiltSeasonNumbers().size());
}

// One season of ten: what opening the menu costs apart from the size of the map.
void BM_OpenMenu10(benchmark::State& state) {
  OpenMenu(state, 1);
}
void BM_OpenMenu500(benchmark::State& state) {
  OpenMenu(state, 50);
}
void BM_OpenMenu5000(benchmark::State& state) {
  OpenMenu(state, 500);
}

// The blocks the map does not build: every other season of the map, in a menu already open.
void BuildTheRest(Game& game) {
  auto& installer = game.Scope().Resolve<map::PageSwiperInstaller>();
  auto& spawner = game.Scope().Resolve<map::SeasonSpawner>();
  const auto built = spawner.BuiltSeasonNumbers();
  for (const auto& s : spawner.Settings()) {
    if (std::find(built.begin(), built.end(), s.SeasonNumber) != built.end()) continue;
    map::Season& block = installer.CreatSeasonBlock(s.SeasonTemplate);
    block.Initialize(s.FirstLevelNumber, s.SeasonNumber,
                     game.Scope().ResolveId<platform::GameObject>("seasonHeaderHolder"),
                     game.Scope().ResolveId<platform::GameObject>("linesHolder"), true);
  }
}

void BM_OpenMenuEverySeasonBuilt500(benchmark::State& state) {
  Game game(50);
  game.OpenMenu();
  for (auto _ : state) {
    game.engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    BuildTheRest(game);
    game.engine->Frame(1.0f / 60);
  }
}

// The content glides 40 units a frame (2,400 a second, a brisk fling) up and down the map.
void ScrollFrame(benchmark::State& state, bool moving, bool everySeason = false) {
  Game game(50);
  game.OpenMenu();
  if (everySeason) BuildTheRest(game);
  auto& scroll = game.Scope().Resolve<platform::ScrollRect>();
  platform::RectTransform& content = *scroll.content()->rectTransform();
  const float max = content.Size().y - scroll.viewport()->rectTransform()->Size().y;
  float step = moving ? 40.0f : 0.0f;
  for (int i = 0; i < 30; ++i) game.engine->Frame(1.0f / 60);
  for (auto _ : state) {
    float y = content.anchoredPosition().y + step;
    if (y < 0 || y > max) {
      step = -step;
      y += 2 * step;
    }
    content.SetAnchoredPosition({content.anchoredPosition().x, y});
    game.engine->Frame(1.0f / 60);
    benchmark::DoNotOptimize(game.engine->drawList().vertices.data());
  }
}

void BM_MapFrameStill(benchmark::State& state) {
  ScrollFrame(state, false);
}
void BM_MapFrameScrolling(benchmark::State& state) {
  ScrollFrame(state, true);
}
void BM_MapFrameStillEverySeasonBuilt(benchmark::State& state) {
  ScrollFrame(state, false, true);
}

BENCHMARK(BM_OpenMenu10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMenu500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMenu5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMenuEverySeasonBuilt500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameScrolling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFrameStillEverySeasonBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
