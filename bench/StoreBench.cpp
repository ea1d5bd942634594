// The cost of storing progress as it is earned: opening the player's database with its
// integrity check against a plain open, one level record written to the file against the same
// write in memory, and the win's four values in one step against four saves of their own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/Database.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"
#include "platform/store/PlayerStore.h"

namespace {

namespace fs = std::filesystem;

// Each instance owns a fresh folder, and the PlayerStore that fills it is local to the
// constructor, so it is gone before a benchmark opens the file itself. Declare a TempDb before any
// store on its file: locals are destroyed in reverse order, so the store goes first and the folder
// after it.
struct TempDb {
  TempDb() {
    std::string pattern = (fs::temp_directory_path() / "qw-bench-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, which is why the pattern is a mutable
    // string and the folder is read from it only afterwards.
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    file = folder / "player.db";
    // A long-time player: 500 level records and the usual settings.
    platform::PlayerStore store(file);
    for (int i = 0; i < 50; ++i) store.Values().SetInt("key" + std::to_string(i), i);
    auto& levels = store.Named("LevelProgress");
    const std::string record =
        R"({"isValid":true,"submittedWords":[{"completedLetters":0,"word":["C","A","T"]}],)"
        R"("translationHint":[],"letterHintWord":[]})";
    for (int i = 0; i < 500; ++i) levels.Set("level" + std::to_string(i), record);
  }
  // The error_code overload reports a failed removal through its argument instead of throwing out
  // of the destructor.
  ~TempDb() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  fs::path folder, file;
};

const std::string kRecord =
    R"({"isValid":true,"submittedWords":[{"completedLetters":0,"word":["D","O","G"]}],)"
    R"("translationHint":[],"letterHintWord":[]})";

void BM_OpenPlainly(benchmark::State& state) {
  TempDb db;
  for (auto _ : state) {
    // Both stores share this one connection object, made anew on every pass, so opening and
    // closing are both timed.
    auto database = std::make_shared<platform::Database>(db.file);
    platform::SqliteKeyValueStore values(database);
    platform::NamedStore levels(database, "LevelProgress");
    benchmark::DoNotOptimize(values.GetInt("key1"));
  }
}
BENCHMARK(BM_OpenPlainly)->Unit(benchmark::kMicrosecond);

void BM_OpenWithIntegrityCheck(benchmark::State& state) {
  TempDb db;
  for (auto _ : state) {
    platform::PlayerStore store(db.file);
    // Asks for the same named store as the plain open does, to keep the two timings comparable.
    store.Named("LevelProgress");
    benchmark::DoNotOptimize(store.Values().GetInt("key1"));
  }
}
BENCHMARK(BM_OpenWithIntegrityCheck)->Unit(benchmark::kMicrosecond);

void BM_StoreRecordInMemory(benchmark::State& state) {
  // SQLite keeps a database of this name in memory, so no TempDb is needed and the store starts
  // without the 500 seeded records.
  platform::PlayerStore store(":memory:");
  auto& levels = store.Named("LevelProgress");
  for (auto _ : state) {
    levels.Set("level7", kRecord);
    levels.Save();
  }
}
BENCHMARK(BM_StoreRecordInMemory)->Unit(benchmark::kMicrosecond);

void BM_StoreRecordToTheFile(benchmark::State& state) {
  TempDb db;
  platform::PlayerStore store(db.file);
  auto& levels = store.Named("LevelProgress");
  for (auto _ : state) {
    levels.Set("level7", kRecord);
    levels.Save();
  }
}
BENCHMARK(BM_StoreRecordToTheFile)->Unit(benchmark::kMicrosecond);

// Both win benchmarks call this, so they differ only in the enclosing Step. The round number
// changes the first value on each call, while the other three are written again unchanged.
void WinValues(platform::PlayerStore& store, int round) {
  store.Values().SetInt("LastUnlockedLevelNumber", round);
  store.Values().Save();
  store.Values().SetInt("pendingCoin", 10);
  store.Values().Save();
  store.Values().SetFloat("timermain7", 0);
  store.Values().Save();
  store.Named("LevelProgress").Set("level7", "{}");
  store.Named("LevelProgress").Save();
}

void BM_WinAsFourSaves(benchmark::State& state) {
  TempDb db;
  platform::PlayerStore store(db.file);
  int round = 0;
  for (auto _ : state) WinValues(store, ++round);
}
BENCHMARK(BM_WinAsFourSaves)->Unit(benchmark::kMicrosecond);

void BM_WinAsOneStep(benchmark::State& state) {
  TempDb db;
  platform::PlayerStore store(db.file);
  int round = 0;
  for (auto _ : state) {
    // Must be declared before the writes and live to the end of the loop body, so that all four
    // saves fall inside it and its destructor is timed too.
    platform::PlayerStore::Step step(store);
    WinValues(store, ++round);
  }
}
BENCHMARK(BM_WinAsOneStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
