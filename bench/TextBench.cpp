// Laying out a Persian meaning for an answer row's translation label (two lines of a 437-pixel
// rect at the default window's scale). A 1 MB meaning should cost about what a 1 KB one does:
// only what can show is decoded and shaped. The baseline is the same 1 MB laid out whole, up to
// the largest texture, as it was before labels had limits.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace {

std::string Meaning(std::size_t words) {
  const std::string word =
      "\u0633\u0644\u0627\u0645\u200C\u06A9\u0631\u062F\u0646";  // سلام‌کردن
  std::string out;
  for (std::size_t i = 0; i < words; ++i) out += (i ? " " : "") + word;
  return out;
}

struct Fonts {
  Fonts() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
  platform::sdl::SdlContext sdl{platform::sdl::SdlContext::kNone};
  platform::sdl::SdlTextRasterizer text;
};

Fonts& Shared() {
  static Fonts fonts;
  return fonts;
}

platform::TextStyle RowStyle() {
  platform::TextStyle style;
  style.size = 16;
  style.wrapWidth = 437;
  style.maxWidth = 437;
  style.maxHeight = 60;
  return style;
}

void BM_RowLabel(benchmark::State& state) {
  const std::string text = Meaning(static_cast<std::size_t>(state.range(0)));
  const platform::TextStyle style = RowStyle();
  for (auto _ : state) benchmark::DoNotOptimize(Shared().text.Measure(text, style));
  state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}
BENCHMARK(BM_RowLabel)->Arg(120)->Arg(60000)->Unit(benchmark::kMicrosecond);

void BM_WholeText(benchmark::State& state) {
  const std::string text = Meaning(static_cast<std::size_t>(state.range(0)));
  platform::TextStyle style = RowStyle();
  style.maxWidth = style.maxHeight = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Shared().text.Measure(text, style));
  state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}
BENCHMARK(BM_WholeText)->Arg(60000)->Unit(benchmark::kMillisecond);

// A label seen for the first time, as the win panel's meanings are: measured, then drawn, at
// sizes a best fit goes through. Every text differs, so no layout is reused between them.
void BM_NewLabel(benchmark::State& state) {
  platform::TextStyle style;
  style.weight = platform::FontWeight::Bold;
  int n = 0;
  for (auto _ : state) {
    const std::string text = Meaning(2) + " " + std::to_string(n++);
    style.size = static_cast<float>(28 + n % 5 * 2);
    benchmark::DoNotOptimize(Shared().text.Measure(text, style));
    benchmark::DoNotOptimize(Shared().text.Render(text, style));
  }
}
BENCHMARK(BM_NewLabel)->Unit(benchmark::kMicrosecond);

// A label drawn again with the same text and style (a mesh rebuilt, a page opened again).
void BM_SameLabel(benchmark::State& state) {
  const std::string text = Meaning(2);
  platform::TextStyle style;
  style.size = 28;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Shared().text.Measure(text, style));
    benchmark::DoNotOptimize(Shared().text.Render(text, style));
  }
}
BENCHMARK(BM_SameLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
