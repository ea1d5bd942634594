// Storing a found word for a long-time player (3,000 words in the collection): the whole step the
// word-found frame takes (catching up with the file, the record appended, the file rewritten),
// and the same step when another run has just changed the file, so it must be read again.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "events/GameEvents.h"
#include "events/WordEvents.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "shell/SaveSystem.h"
#include "words/FoundWordManager.h"

namespace {

namespace fs = std::filesystem;

struct RichPlayer {
  RichPlayer() {
    std::string pattern = (fs::temp_directory_path() / "qw-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    shell::SaveSystem::SetPersistentDataPath(folder);
    words::FoundWords words;
    for (int i = 0; i < 3000; ++i)
      words.words.push_back({"word" + std::to_string(i), 1 + i / 6, i % 7 == 0, false});
    shell::SaveSystem::SaveToFile(words, words::FoundWordManager::FolderName,
                                  words::FoundWordManager::FileName);
  }
  ~RichPlayer() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder;
};

struct Run {
  explicit Run(const fs::path& folder) : store(folder / "player.db"), found(bus, store) {
    events::DeclareGameEvents(bus);
    found.Initialize();
  }
  platform::PlayerStore store;
  platform::SignalBus bus;
  words::FoundWordManager found;
};

void BM_WordFound(benchmark::State& state) {
  RichPlayer player;
  Run run(player.folder);
  int next = 0;
  for (auto _ : state)
    run.bus.Fire(
        GameEvents::NewWordFound{::events::Word{"new" + std::to_string(next++), 500, false}});
  if (run.found.GetFromFile().size() != 3000u + static_cast<std::size_t>(next))
    state.SkipWithError("a found word was not kept");
}
BENCHMARK(BM_WordFound)->Unit(benchmark::kMicrosecond);

// Two runs on one folder finding words in turn: each find reads the other's file.
void BM_WordFoundAfterAnotherRun(benchmark::State& state) {
  RichPlayer player;
  Run a(player.folder), b(player.folder);
  int next = 0;
  for (auto _ : state) {
    Run& run = next % 2 ? a : b;
    run.bus.Fire(
        GameEvents::NewWordFound{::events::Word{"new" + std::to_string(next++), 500, false}});
  }
  if (a.found.GetFromFile().size() < 3000u + static_cast<std::size_t>(next) - 1)
    state.SkipWithError("a word of the other run was lost");
}
BENCHMARK(BM_WordFoundAfterAnotherRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
