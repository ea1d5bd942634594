#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/resources/Resources.h"
#include "platform/sdl/EspeakSpeech.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlContext.h"

namespace {

namespace fs = std::filesystem;

// A word's pronunciation as the sound manager gets it: rendered by the synthesiser when there is
// no file yet, then decoded and started on the mixer.
struct Rig {
  Rig() { fs::create_directories(dir); }
  ~Rig() { fs::remove_all(dir); }

  bool Say(const std::string& word) {
    const std::string clip = "audio/" + word;
    if (!audio.Load(clip)) {
      const fs::path file = dir / (word + ".wav");
      if (!fs::exists(file)) {
        bool done = false;
        speech.Render(word, file, [&done](bool) { done = true; });
        while (!done) {
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          speech.Poll();
        }
      }
      if (!audio.LoadFile(clip, file)) return false;
    }
    audio.PlayEffect(clip, platform::AudioGroup::Effects, 1);
    return true;
  }

  // Before SDL starts: no sound card needed.
  int quiet = ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  fs::path dir = fs::temp_directory_path() / ("qw-sound-bench-" + std::to_string(::getpid()));
  platform::sdl::SdlContext sdl;
  platform::Resources resources{dir, nullptr};
  platform::sdl::SdlAudio audio{resources};
  platform::sdl::EspeakSpeech speech;
};

void BM_PronounceFirstTime(benchmark::State& state) {
  Rig rig;
  int n = 0;
  for (auto _ : state) {
    // A new word each time, so every round synthesises.
    benchmark::DoNotOptimize(rig.Say("word" + std::to_string(n++)));
  }
}
BENCHMARK(BM_PronounceFirstTime)->Unit(benchmark::kMillisecond);

void BM_PronounceCached(benchmark::State& state) {
  Rig rig;
  rig.Say("garden");
  for (auto _ : state) benchmark::DoNotOptimize(rig.Say("garden"));
}
BENCHMARK(BM_PronounceCached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
