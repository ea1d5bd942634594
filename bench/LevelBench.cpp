// The level scene's hot paths, on the real content and a dictionary grown to 150,000 entries:
// - one submission through the validator (length, dictionary, level manager, events) beside the
//   same check walking the dictionary list;
// - one frame of the level scene while the player drags across the tiles, with the line, the
//   enlarged letters and a shuffle animating (update, tweens, layout, draw list).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <random>
#include <string>

#include "board/SymbolPlace.h"
#include "board/SymbolSpawner.h"
#include "content/DictionaryData.h"
#include "content/LevelMapDataHandler.h"
#include "events/BoardEvents.h"
#include "events/SceneNames.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerStore.h"
#include "platform/ui/Canvas.h"
#include "play/PhraseValidator.h"
#include "scenes/Composition.h"

namespace {

constexpr int kEntries = 150000;

// The shipped entries, so every level keeps the words it is won with, then random ones.
std::string BigDictionary() {
  std::mt19937 rng(5);
  std::string json = platform::ReadFile(QW_SOURCE_DIR "/resources/dictionary.json");
  json.erase(json.find_last_of(']'));
  for (int i = 0; i < kEntries; ++i) {
    std::string w;
    const int n = 3 + static_cast<int>(rng() % 6);
    for (int k = 0; k < n; ++k) w += static_cast<char>('a' + rng() % 26);
    json += R"(,{"english":")" + w + R"(","persian":"واژه"})";
  }
  return json + "]}";
}

struct TempDir {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("qw-level-bench-" + std::to_string(::getpid()));
  ~TempDir() { std::filesystem::remove_all(path); }
};

struct Level {
  TempDir temp;  // first member: removed after everything that writes into it
  std::filesystem::path dir = temp.path;
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  platform::DesktopApplication app{dir};
  platform::PlayerStore store{":memory:"};
  platform::JsonLinesAnalytics analytics{dir / "analytics.jsonl"};
  platform::Engine engine{platform::EngineServices{&app, nullptr, nullptr, &images},
                          QW_SOURCE_DIR "/resources"};

  explicit Level(int number) {
    platform::Prefs::Install(&store.Values());
    scenes::Composition::StartUp startUp;
    startUp.playerStore = &store;
    startUp.analytics = &analytics;
    scenes::Composition::Project(engine, startUp);
    static const std::string dictionary = BigDictionary();
    content::DictionaryData::SetSource([] { return dictionary; }, "bench dictionary");
    scenes::Composition::RegisterScenes(engine.scenes());
    auto& handler = engine.project().Resolve<LevelMap::LevelDataHandler>();
    handler.SetLevelNumber(number);
    engine.scenes().LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
      c.BindInstance<LevelMap::LevelDataHandler>(handler);
    });
    Frames(90);  // tiles popped in, restore chain done
  }
  ~Level() { platform::Prefs::Install(nullptr); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
  }
  platform::di::Container& scene() { return engine.scenes().active()->container(); }
  platform::Vec2 ScreenOf(board::SymbolPlace* tile) {
    auto* canvas =
        engine.scenes().ActiveScene()->FindRoot("Canvas")->GetComponent<platform::Canvas>();
    return canvas->WorldToScreen(tile->transform().Position().xy());
  }
};

// "HM" has one of level 1's lengths and is no word: the dictionary is asked and says no, the
// slowest answer for a walk.
void BM_ValidatorJudgesASubmission(benchmark::State& state) {
  Level level(1);
  auto& validator = level.scene().Resolve<play::PhraseValidator>();
  const std::vector<char> hm{'H', 'M'};
  for (auto _ : state) benchmark::DoNotOptimize(validator.IsValidate(hm));
}

void BM_LinearWalkJudgesASubmission(benchmark::State& state) {
  Level level(1);
  const auto& words = content::DictionaryData::GetWordModels();
  for (auto _ : state) benchmark::DoNotOptimize(content::DictionaryIndex::LinearFind(words, "HM"));
}

// The whole road of a refused word: the event, the validator, the level manager's count, the
// selection and zoom row clearing, and the frame's tween bookkeeping.
void BM_SubmitEventThroughTheScene(benchmark::State& state) {
  Level level(1);
  auto& bus = level.scene().Resolve<platform::SignalBus>();
  const GameEvents::SubmitEvent hm{{"H", "M"}, {'H', 'M'}};
  for (auto _ : state) {
    bus.Fire(hm);
    level.engine.tweens().Update(0, 0);
  }
}

void BM_LevelFrameDuringDrag(benchmark::State& state) {
  Level level(450);  // six letters, six rows
  if (level.engine.scenes().ActiveSceneName() != events::SceneNames::kGame) {
    state.SkipWithError("level 450 did not open");
    return;
  }
  const auto& tiles = level.scene().Resolve<board::SymbolSpawner>().SymbolPlaces();
  auto& input = level.engine.input();
  input.PointerDown(level.ScreenOf(tiles[0]));
  level.Frames(1);
  for (std::size_t i = 1; i < 4; ++i) {
    input.PointerMoved(level.ScreenOf(tiles[i]));
    level.Frames(1);
  }
  auto& bus = level.scene().Resolve<platform::SignalBus>();
  bus.Fire<GameEvents::Shuffle>();
  int frame = 0;
  for (auto _ : state) {
    // The finger wanders between the tiles; a new shuffle starts as soon as one ends.
    const float t = static_cast<float>(frame++ % 120) / 120.0f;
    input.PointerMoved(
        platform::Lerp(level.ScreenOf(tiles[3]), level.ScreenOf(tiles[4]), t * 0.4f));
    if (frame % 75 == 0) bus.Fire<GameEvents::Shuffle>();
    level.engine.Frame(1.0f / 60);
  }
  state.counters["vertices"] = static_cast<double>(level.engine.drawList().vertices.size());
}

BENCHMARK(BM_ValidatorJudgesASubmission);
BENCHMARK(BM_LinearWalkJudgesASubmission)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SubmitEventThroughTheScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
