// The main menu's words page over a player with 3,000 found words (500 levels of 6): opening it
// (the scene built, its first frame laid out and listed for drawing) and one frame of the list
// scrolling. The list makes level groups only near the view; the baselines are the same page
// with the window opened over the whole list, every group made at once, as a list without
// virtualisation would be.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/DictionaryData.h"
#include "menus/ListWindow.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/Composition.h"
#include "scenes/Widgets.h"
#include "scenes/WordPageMaterial.h"
#include "shell/SaveSystem.h"
#include "wordpage/WordListTab.h"
#include "words/FoundWordManager.h"

namespace {

constexpr int kLevels = 500;
constexpr int kWordsPerLevel = 6;

struct World {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qw-bench-words-" + std::to_string(::getpid()));
  platform::sdl::SdlContext sdl{platform::sdl::SdlContext::kNone};
  platform::sdl::SdlImageDecoder images;
  platform::sdl::SdlTextRasterizer text;
  std::unique_ptr<platform::PlayerStore> store;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::JsonLinesAnalytics> analytics;
  std::unique_ptr<platform::Engine> engine;
  bool wholeList = false;

  World() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::filesystem::create_directories(dir);
    // Real words of the shipped dictionary, so every item looks its meaning up.
    content::DictionaryData::SetSource(
        [] {
          return platform::ReadFile(std::filesystem::path(QW_SOURCE_DIR) /
                                    "resources/dictionary.json");
        },
        "dictionary");
    const auto& entries = content::DictionaryData::GetWordModels();
    words::FoundWords found;
    for (int i = 0; i < kLevels * kWordsPerLevel; ++i)
      found.words.push_back({entries[static_cast<std::size_t>(i) % entries.size()].english,
                             1 + i / kWordsPerLevel, i % 7 == 0});
    shell::SaveSystem::SetPersistentDataPath(dir);
    shell::SaveSystem::SaveToFile(found, words::FoundWordManager::FolderName,
                                  words::FoundWordManager::FileName);

    store = std::make_unique<platform::PlayerStore>(dir / "player.db");
    platform::Prefs::Install(&store->Values());
    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, &text, &images},
        std::filesystem::path(QW_SOURCE_DIR) / "resources");
    analytics = std::make_unique<platform::JsonLinesAnalytics>(dir / "analytics.jsonl");
    scenes::Composition::StartUp startUp;
    startUp.playerStore = store.get();
    startUp.analytics = analytics.get();
    scenes::Composition::Project(*engine, startUp);
    platform::Screen::SetSize({720, 1280});
    engine->scenes().Register("Words", [this](platform::SceneContext& context) {
      auto& canvas = scenes::Widgets::MakeCanvas(context.scene(), "Canvas");
      platform::GameObject* page = canvas.gameObject().CreateChild("WordsPage");
      page->EnsureRectTransform().Stretch();
      scenes::WordPageMaterial::Build(*page, context);
      if (wholeList)
        page->FindDeep("WordListPanel")->GetComponent<menus::ListWindow>()->margin =
            std::numeric_limits<float>::max() / 4;
    });
  }
  ~World() {
    engine.reset();
    analytics.reset();
    app.reset();
    platform::Prefs::Install(nullptr);
    store.reset();
    content::DictionaryData::Reset();
    std::filesystem::remove_all(dir);
  }

  void Open() {
    engine->scenes().LoadNow("Words");
    engine->Frame(1.0f / 60);
  }
  wordpage::WordListTab& Tab() {
    return *engine->scenes()
                .ActiveScene()
                ->FindDeep("WordListPanel")
                ->GetComponent<wordpage::WordListTab>();
  }
};

void Open(benchmark::State& state, bool wholeList) {
  World world;
  world.wholeList = wholeList;
  for (auto _ : state) world.Open();
  state.counters["groups"] = static_cast<double>(world.Tab().GroupsMade());
  state.counters["levels"] = static_cast<double>(world.Tab().Levels().size());
}
void BM_OpenWordsPage(benchmark::State& state) {
  Open(state, false);
}
void BM_OpenWordsPageWholeList(benchmark::State& state) {
  Open(state, true);
}
BENCHMARK(BM_OpenWordsPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWordsPageWholeList)->Unit(benchmark::kMillisecond);

// A fling that keeps going: each frame the list moves on by a fifth of a screen, back to the
// top when it reaches the end, so groups keep leaving and coming into view.
void Scroll(benchmark::State& state, bool wholeList) {
  World world;
  world.wholeList = wholeList;
  world.Open();
  auto& scroll = *world.engine->scenes()
                      .ActiveScene()
                      ->FindDeep("WordListPanel")
                      ->GetComponent<platform::ScrollRect>();
  float at = 1;
  for (auto _ : state) {
    at -= 0.0005f;
    if (at < 0) at = 1;
    scroll.SetVerticalNormalizedPosition(at);
    world.engine->Frame(1.0f / 60);
    benchmark::DoNotOptimize(world.engine->drawList().vertices.data());
  }
  state.counters["groups"] = static_cast<double>(world.Tab().GroupsMade());
}
void BM_ScrollFrame(benchmark::State& state) {
  Scroll(state, false);
}
void BM_ScrollFrameWholeList(benchmark::State& state) {
  Scroll(state, true);
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrameWholeList)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
