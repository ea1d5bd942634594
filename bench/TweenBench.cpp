/*
 * Times one manager update over 500 nodes, each with a move and a fade tween, keeping node
 * creation and a zero-length first update outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace {

using namespace platform;

// One frame of a busy board: 500 UI nodes each moving and fading at once.
void BM_TweenFrame500MoveFade(benchmark::State& state) {
  TweenManager manager;
  // The Tween calls below are given no manager, so this scope has to come first.
  Tweens::Scope scope(manager);
  GameObject root("board");
  root.EnsureRectTransform();
  std::vector<GameObject*> nodes;
  for (int i = 0; i < 500; ++i) {
    GameObject* node = root.CreateChild("tile" + std::to_string(i));
    Image& image = node->AddComponent<Image>();
    // Integer division picks the row: node 499 heads for column 24, row 19, at x 960, y 760.
    Tween::Move(node->transform(), {float(i % 25) * 40, float(i / 25) * 40, 0}, 2)
        .SetLoops(-1, LoopType::Yoyo);
    Tween::Fade(image, 0.2f, 1.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  }
  manager.Update(0, 0);
  for (auto _ : state) manager.Update(1 / 60.0f, 1 / 60.0f);
  state.counters["tweens"] = static_cast<double>(manager.Count());
}
BENCHMARK(BM_TweenFrame500MoveFade)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
