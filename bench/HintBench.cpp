// The hint's word search on the shipped content, beside the plain enumeration it replaces:
// - three hints bought in a row on every shipped level (each skips the words given before);
// - a hint that wants a word of all seven letters on the seven-letter levels, where the plain
//   enumeration walks every string up to seven letters;
// - twelve letters over a 150,000-entry dictionary (fast search only: the plain one would walk
//   12^12 strings), with a condition that refuses everything, so the whole walk is measured.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "content/DictionaryData.h"
#include "content/LevelModels.h"
#include "hints/WordSearch.h"
#include "platform/resources/Resources.h"
#include "unit/hints/PlainWordSearch.h"

namespace {

using Brisola::Hint::PlainWordSearch;
using Brisola::Hint::WordSearch;
using Condition = WordSearch::Condition;

struct Shipped {
  std::vector<content::WordModel> dictionary;
  std::vector<std::string> letters;  // one string per level, a character per tile

  Shipped() {
    platform::Resources resources(QW_SOURCE_DIR "/resources", nullptr);
    dictionary =
        content::DictionaryData::Parse(resources.LoadText("dictionary"), "dictionary.json");
    const content::LevelModels levels =
        content::ParseLevelList(resources.LoadText("wengine"), "wengine.json");
    for (const auto& level : levels.levelModels) {
      std::string l;
      for (const std::string& tile : level.letters) l += tile;
      letters.push_back(l);
    }
  }
};

const Shipped& Content() {
  static const Shipped shipped;
  return shipped;
}

const std::vector<content::WordModel>& BigDictionary() {
  static const std::vector<content::WordModel> words = [] {
    std::vector<content::WordModel> out = Content().dictionary;
    std::mt19937 rng(5);
    while (out.size() < 150000) {
      std::string w;
      const int n = 3 + static_cast<int>(rng() % 8);
      for (int k = 0; k < n; ++k) w += static_cast<char>('a' + rng() % 26);
      out.push_back({w, "x"});
    }
    return out;
  }();
  return words;
}

// Three hints in a row per level; the words, for comparing the two searches.
template <class Search>
std::vector<std::string> ThreeHints(const Search& search, const std::vector<std::string>& levels) {
  std::vector<std::string> out;
  for (const std::string& letters : levels) {
    std::set<std::string> given;
    const Condition notGiven = [&](const std::string& w) { return !given.count(w); };
    for (int hint = 0; hint < 3; ++hint) {
      const auto word = [&] {
        if constexpr (std::is_same_v<Search, WordSearch>)
          return search.FindShortestValidWord(letters, notGiven);
        else
          return search.Find(letters, notGiven);
      }();
      out.push_back(word.value_or("-"));
      if (!word) break;
      given.insert(*word);
    }
  }
  return out;
}

template <class Search>
std::vector<std::string> FullLengthWords(const Search& search,
                                         const std::vector<std::string>& levels) {
  std::vector<std::string> out;
  for (const std::string& letters : levels) {
    const Condition full = [&](const std::string& w) { return w.size() == letters.size(); };
    std::optional<std::string> word;
    if constexpr (std::is_same_v<Search, WordSearch>)
      word = search.FindShortestValidWord(letters, full);
    else
      word = search.Find(letters, full);
    out.push_back(word.value_or("-"));
  }
  return out;
}

std::vector<std::string> SevenLetterLevels() {
  std::vector<std::string> out;
  for (const std::string& l : Content().letters)
    if (l.size() == 7 && out.size() < 8) out.push_back(l);
  return out;
}

// Both searches must agree before either is timed.
template <class Run>
void CheckSame(Run run) {
  const WordSearch fast(Content().dictionary);
  const PlainWordSearch plain(Content().dictionary);
  if (run(fast) != run(plain)) {
    std::fprintf(stderr, "the fast search and the plain one disagree\n");
    std::abort();
  }
}

void BM_ThreeHintsEveryLevel_Plain(benchmark::State& state) {
  const PlainWordSearch plain(Content().dictionary);
  for (auto _ : state) benchmark::DoNotOptimize(ThreeHints(plain, Content().letters));
}
BENCHMARK(BM_ThreeHintsEveryLevel_Plain)->Unit(benchmark::kMillisecond);

void BM_ThreeHintsEveryLevel_Fast(benchmark::State& state) {
  CheckSame([](const auto& s) { return ThreeHints(s, Content().letters); });
  const WordSearch fast(Content().dictionary);
  for (auto _ : state) benchmark::DoNotOptimize(ThreeHints(fast, Content().letters));
}
BENCHMARK(BM_ThreeHintsEveryLevel_Fast)->Unit(benchmark::kMillisecond);

void BM_SevenLetterWord_Plain(benchmark::State& state) {
  const PlainWordSearch plain(Content().dictionary);
  const auto levels = SevenLetterLevels();
  for (auto _ : state) benchmark::DoNotOptimize(FullLengthWords(plain, levels));
  state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_SevenLetterWord_Plain)->Unit(benchmark::kMillisecond);

void BM_SevenLetterWord_Fast(benchmark::State& state) {
  const auto levels = SevenLetterLevels();
  CheckSame([&](const auto& s) { return FullLengthWords(s, levels); });
  const WordSearch fast(Content().dictionary);
  for (auto _ : state) benchmark::DoNotOptimize(FullLengthWords(fast, levels));
  state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_SevenLetterWord_Fast)->Unit(benchmark::kMillisecond);

void BM_TwelveLettersBigDictionary_Fast(benchmark::State& state) {
  const WordSearch fast(BigDictionary());
  const Condition none = [](const std::string&) { return false; };
  for (auto _ : state) benchmark::DoNotOptimize(fast.FindShortestValidWord("ESTARLINOCDE", none));
  state.counters["words"] = static_cast<double>(fast.size());
}
BENCHMARK(BM_TwelveLettersBigDictionary_Fast)->Unit(benchmark::kMicrosecond);

void BM_BuildBigDictionaryIndex(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WordSearch(BigDictionary()).size());
}
BENCHMARK(BM_BuildBigDictionaryIndex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
