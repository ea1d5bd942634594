// One headless frame of a busy scene: 2,000 UI nodes, 500 of them tweening (moves and fades on
// infinite yoyo loops). The static variant is the same scene with no tweens, the baseline the
// busy frame is compared with.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "platform/app/DesktopApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"

namespace {

// Panels and cells both count towards this total, the canvas root does not: 40 panels and 1,960
// cells. The tweens go to cells only, so kTweens must not exceed 1,960 to be reached in full.
constexpr int kNodes = 2000;
constexpr int kTweens = 500;

struct World {
  // The process id keeps benchmark processes running at the same time out of each other's
  // directory.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qw-bench-" + std::to_string(::getpid()));
  // Must stay above engine, which is given its address: members are destroyed in reverse order, so
  // the engine goes before the app.
  platform::DesktopApplication app{dir};
  platform::Engine engine{platform::EngineServices{&app}, dir};

  explicit World(int tweens) {
    engine.InstallProject([](platform::di::Container& c) {
      c.BindInstance<platform::SignalBus>(std::make_shared<platform::SignalBus>());
    });
    engine.scenes().Register("bench", [tweens](platform::SceneContext& ctx) {
      platform::GameObject* root = ctx.scene().CreateRoot("Canvas");
      root->EnsureRectTransform();
      root->AddComponent<platform::Canvas>();
      // 40 panels of 49 children: a realistic depth for cards with their contents.
      int made = 0;
      for (int p = 0; made < kNodes; ++p) {
        platform::GameObject* panel = root->CreateChild("Panel");
        panel->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {700, 30});
        panel->AddComponent<platform::RoundedRect>().SetCornerRadius(8);
        ++made;
        // The total is checked here too, so a kNodes that is no multiple of 50 ends with a shorter
        // panel instead of overshooting.
        for (int i = 0; i < 49 && made < kNodes; ++i, ++made) {
          platform::GameObject* n = panel->CreateChild("Cell");
          // The panels share one position, so the cell offsets alone spread the rows: x runs from
          // -340 to 332 and y from -600 to 570. A step of 14 leaves a gap of 2 between cells 12
          // wide.
          n->rectTransform()->Place({0.5f, 0.5f}, {float(i * 14 - 340), float(p * 30 - 600)},
                                    {12, 12});
          n->AddComponent<platform::RoundedRect>().SetCornerRadius(4);
        }
      }
    });
    engine.scenes().LoadNow("bench");
    int started = 0;
    engine.scenes().ActiveScene()->ForEach([&](platform::GameObject& node) {
      // ForEach is not stopped early; once enough tweens are started, the remaining nodes just
      // return here. With tweens at 0 nothing starts.
      if (started >= tweens || node.name() != "Cell") return;
      ++started;
      auto* g = node.GetComponent<platform::RoundedRect>();
      // The count is already raised, so the first cell moves and the second fades: 500 tweens make
      // 250 of each.
      if (started % 2) {
        platform::Tween::Move(node.transform(),
                              node.transform().Position() + platform::Vec3{40, 20}, 0.8f)
            .SetLoops(-1, platform::LoopType::Yoyo);
      } else {
        platform::Tween::Fade(*g, 0.2f, 0.6f).SetLoops(-1, platform::LoopType::Yoyo);
      }
    });
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);  // meshes built, tweens started
  }
  ~World() { std::filesystem::remove_all(dir); }
};

// The world is built and warmed up before the loop, so only frames are timed.
void Frame(benchmark::State& state, int tweens) {
  World world(tweens);
  for (auto _ : state) {
    world.engine.Frame(1.0f / 60);
    benchmark::DoNotOptimize(world.engine.drawList().vertices.data());
  }
  state.counters["nodes"] = kNodes;
  // Read from the engine after the loop rather than copied from the argument, so it shows how many
  // tweens were really there.
  state.counters["tweens"] = static_cast<double>(world.engine.tweens().Count());
}

void BM_FrameStatic(benchmark::State& state) {
  Frame(state, 0);
}
void BM_FrameBusy(benchmark::State& state) {
  Frame(state, kTweens);
}

BENCHMARK(BM_FrameStatic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBusy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
