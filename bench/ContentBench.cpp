/*
 * Times how the game loads and searches its dictionary, checks and reads levels, and generates new
 * ones. Inputs come from fixed seeds, so runs can be compared, and the large dictionary is built
 * once and shared through function-local statics. Each benchmark prepares its data before the
 * timed loop. Several also time a slower or simpler route once, through SecondsPerRun, and report
 * the ratio as a counter beside the measured time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "content/DictionaryData.h"
#include "content/LevelModels.h"
#include "content/LevelRules.h"
#include "platform/store/Files.h"
#include "tools/LevelGenerator.h"
#include "tools/Rng.h"
#include "tools/Vocabulary.h"

namespace {

using Clock = std::chrono::steady_clock;

// The alphabet must not be empty, since each letter is picked by an index below its size.
// Repeating a character in it would make that letter more likely.
std::string RandomWord(tools::Rng& rng, const std::string& alphabet, std::size_t length) {
  std::string word;
  for (std::size_t i = 0; i < length; ++i) word += alphabet[rng.Below(alphabet.size())];
  return word;
}

std::string PersianLooking(tools::Rng& rng) {
  // Strings rather than chars, because each of these letters takes more than one byte in UTF-8.
  static const char* kLetters[] = {"ا", "ب", "پ", "ت", "س", "ج", "چ", "د", "ر", "ز", "ش",
                                   "ف", "ق", "ک", "گ", "ل", "م", "ن", "و", "ه", "ی"};
  std::string text;
  const std::size_t words = 1 + rng.Below(3);
  for (std::size_t w = 0; w < words; ++w) {
    if (w) text += ' ';
    // One to three words of two to six letters each, so the text length in bytes varies as well.
    const std::size_t length = 2 + rng.Below(5);
    for (std::size_t i = 0; i < length; ++i) text += kLetters[rng.Below(std::size(kLetters))];
  }
  return text;
}

// 150,000 entries of random a-z words (a few repeated, as real lists have) in the game's format.
const std::string& BigDictionaryText() {
  // Built on the first call and kept until the program ends. Callers fetch it before their timed
  // loop, or the first one would time the generation too.
  static const std::string text = [] {
    tools::Rng rng(42);
    std::vector<tools::VocabEntry> words(150000);
    for (tools::VocabEntry& w : words) {
      // Two to eight letters. Only 26 * 26 = 676 two-letter words exist, so the repeats fall
      // mostly among the short ones.
      w.english = RandomWord(rng, "abcdefghijklmnopqrstuvwxyz", 2 + rng.Below(7));
      w.persian = PersianLooking(rng);
    }
    return tools::DictionaryJson(words);
  }();
  return text;
}

const std::vector<content::WordModel>& BigDictionary() {
  static const std::vector<content::WordModel> words =
      content::DictionaryData::Parse(BigDictionaryText(), "bench");
  return words;
}

// Half present, half absent, so misses cost what they cost in play.
std::vector<std::string> Queries() {
  tools::Rng rng(7);
  std::vector<std::string> out;
  const auto& words = BigDictionary();
  for (int i = 0; i < 1024; ++i) {
    // Odd positions take a word from the dictionary, even ones eight letters drawn from five rare
    // ones, which hardly ever form an entry. Both are upper-cased, the form the lookups are given.
    // The count of 1024 is a power of two so that callers can wrap with "& 1023"; change both
    // together.
    out.push_back(i % 2 ? content::DictionaryIndex::ToUpper(words[rng.Below(words.size())].english)
                        : content::DictionaryIndex::ToUpper(RandomWord(rng, "xyzqj", 8)));
  }
  return out;
}

// Returns the median, which one slow run cannot distort: with 3 runs it is index 1 of the sorted
// times, with 4 the upper middle one, index 2. At least one run is needed, or there is no element
// to return.
template <class Fn>
double SecondsPerRun(int runs, Fn&& fn) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    fn();
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The naive route: the generic JSON record reader, then no index at all.
void BM_DictionaryParseNaive(benchmark::State& state) {
  const std::string& text = BigDictionaryText();
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::json::Parse<content::WordModelList>(text, "bench"));
}
BENCHMARK(BM_DictionaryParseNaive)->Unit(benchmark::kMillisecond);

// What the game does once per run; the target is a median of at most 10 ms.
void BM_DictionaryParseAndIndex(benchmark::State& state) {
  const std::string& text = BigDictionaryText();
  // Static because the library may call this function several times while it settles on an
  // iteration count; the slow baseline is then timed only once. It has to finish before the clock
  // below starts.
  static const double naive = SecondsPerRun(3, [&] {
    benchmark::DoNotOptimize(platform::json::Parse<content::WordModelList>(text, "bench"));
  });
  const auto start = Clock::now();
  for (auto _ : state) {
    // Both objects are also destroyed inside the loop, so freeing 150,000 entries is part of the
    // measured time.
    std::vector<content::WordModel> words = content::DictionaryData::Parse(text, "bench");
    content::DictionaryIndex index(words);
    benchmark::DoNotOptimize(index.size());
  }
  const double mine = std::chrono::duration<double>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  // Written by hand; it has to match the vector size in BigDictionaryText.
  state.counters["entries"] = 150000;
  state.counters["x_faster_than_naive"] = naive / mine;
}
BENCHMARK(BM_DictionaryParseAndIndex)->Unit(benchmark::kMillisecond);

void BM_DictionaryLinearFind(benchmark::State& state) {
  const auto& words = BigDictionary();
  const std::vector<std::string> queries = Queries();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(content::DictionaryIndex::LinearFind(words, queries[i++ & 1023]));
}
BENCHMARK(BM_DictionaryLinearFind)->Unit(benchmark::kMicrosecond);

// One lookup through the index; the target is at most 1 microsecond.
void BM_DictionaryIndexFind(benchmark::State& state) {
  const auto& words = BigDictionary();
  const content::DictionaryIndex index(words);
  const std::vector<std::string> queries = Queries();
  // Seconds per single lookup: the median of three passes over the first 64 queries, divided by
  // 64. Hits and misses alternate, so a pass has 32 of each, the same mix as the full set.
  static const double linear =
      SecondsPerRun(3,
                    [&] {
                      for (int k = 0; k < 64; ++k)
                        benchmark::DoNotOptimize(content::DictionaryIndex::LinearFind(
                            words, queries[static_cast<std::size_t>(k)]));
                    }) /
      64;
  std::size_t i = 0;
  const auto start = Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(index.Find(queries[i++ & 1023]));
  const double mine = std::chrono::duration<double>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  state.counters["x_faster_than_linear"] = linear / mine;
}
BENCHMARK(BM_DictionaryIndexFind)->Unit(benchmark::kMicrosecond);

// What opening a level adds: the level checked against the whole dictionary (150,000 entries),
// against what the level scene's build already did before, reading the shipped level list.
void BM_LevelWinnableCheck(benchmark::State& state) {
  const auto& words = BigDictionary();
  const Brisola::LevelModel level{{"S", "T", "A", "R", "E", "D", "O", "N"}, {3, 3, 4, 4, 5, 6}};
  // Read once, before any timing, so the baseline covers parsing the text and not the disk.
  const std::string list =
      platform::ReadFile(std::string(QW_SOURCE_DIR) + "/resources/wengine.json");
  static const double listParse =
      SecondsPerRun(5, [&] { benchmark::DoNotOptimize(content::ParseLevelList(list, "bench")); });
  const auto start = Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(content::WordsSpelled(level, words));
  const double mine = std::chrono::duration<double>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  // A cost share, not a speed-up: 0.5 would mean the check adds half the time of parsing the level
  // list, so lower is better.
  state.counters["x_of_the_level_list_read"] = mine / listParse;
}
BENCHMARK(BM_LevelWinnableCheck)->Unit(benchmark::kMillisecond);

// The level list as the level scene reads it at every load, against the record reader alone.
void BM_LevelListRead(benchmark::State& state) {
  const std::string list =
      platform::ReadFile(std::string(QW_SOURCE_DIR) + "/resources/wengine.json");
  static const double recordReader = SecondsPerRun(5, [&] {
    benchmark::DoNotOptimize(platform::json::Parse<content::LevelModels>(list, "bench"));
  });
  const auto start = Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(content::ParseLevelList(list, "bench"));
  const double mine = std::chrono::duration<double>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  // Here too lower is better: 1.2 would mean ParseLevelList takes a fifth longer than the plain
  // record reader.
  state.counters["x_of_the_record_reader"] = mine / recordReader;
}
BENCHMARK(BM_LevelListRead)->Unit(benchmark::kMicrosecond);

// 5,000 words over a small alphabet, so longer words hold many shorter ones, like real English.
std::vector<tools::VocabEntry> BenchVocabulary() {
  tools::Rng rng(3);
  std::vector<tools::VocabEntry> words;
  std::set<std::string> seen;
  // Drops a word already seen, so the loop below runs until 5,000 distinct words are kept, however
  // many are drawn. The set stores its own copy, which leaves the argument free to be moved into
  // the entry.
  auto add = [&](std::string english) {
    if (!seen.insert(english).second) return;
    tools::VocabEntry w;
    w.english = std::move(english);
    w.persian = PersianLooking(rng);
    w.pos = "noun";
    w.tier = 1 + static_cast<int>(rng.Below(5));
    words.push_back(std::move(w));
  };
  // Added by hand, since random draws need not produce these two.
  add("hi");
  add("him");
  while (words.size() < 5000) add(RandomWord(rng, "aeioustnrlhdcm", 2 + rng.Below(7)));
  return words;
}

// 100 seasons of 10; the target is at most 10 s.
void BM_Generate1000Levels(benchmark::State& state) {
  const std::vector<tools::VocabEntry> vocabulary = BenchVocabulary();
  int made = 0;
  for (auto _ : state) {
    const tools::GeneratedLevels levels = tools::GenerateLevels(vocabulary, "bench", {100, 10, 1});
    made = static_cast<int>(levels.levels.levelModels.size());
  }
  // The number of levels from the last iteration, so a result short of 100 * 10 = 1,000 shows up
  // beside the time.
  state.counters["levels"] = made;
}
BENCHMARK(BM_Generate1000Levels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
