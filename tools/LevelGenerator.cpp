/*
 * Builds a level list from a vocabulary, with a reader for its settings and a writer for the JSON.
 * GenerateLevels starts from the kept levels or a fixed first one, reserves them in a Generator,
 * then asks it for further levels until the count is reached or none can be made. Generator sets a
 * target size from the level's position, takes a base word as the tiles and draws other words they
 * spell to fix the row lengths. Its random choices come from one seeded stream, so adding or
 * reordering a draw can change the levels that follow.
 */
#include "tools/LevelGenerator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "platform/store/Files.h"
#include "tools/LevelCheck.h"
#include "tools/Rng.h"
#include "tools/TextLines.h"
#include "tools/ToolError.h"
#include "tools/WordIndex.h"

namespace tools {

// Settings the text does not name keep the values passed in, and a later line for the same key
// overrides an earlier one.
GeneratorOptions ParseLevelsConfig(std::string_view text, std::string_view source,
                                   GeneratorOptions options) {
  ForEachLine(text, [&](std::string_view raw, int number) {
    // Always throws, so the code after each call can rely on the condition that was tested.
    auto fail = [&](const std::string& problem) {
      throw ToolError(std::string(source) + ":" + std::to_string(number) + ": " + problem);
    };
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) return;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) fail("expected key=value");
    const std::string key = Trim(std::string_view(line).substr(0, eq));
    const std::string value = Trim(std::string_view(line).substr(eq + 1));
    std::uint64_t n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // Reading into an unsigned number refuses a minus sign and an empty value, and the end test
    // refuses trailing text such as "12x". A number too large for 64 bits sets ec as well.
    if (ec != std::errc() || end != value.data() + value.size())
      fail("\"" + value + "\" is not a whole number");
    // Handled before the limits below, because a seed may use the full 64-bit range.
    if (key == "seed") {
      options.seed = n;
      return;
    }
    // These four may be 0, unlike the two sizes below. A curve_levels of 0, for example, makes the
    // climb span the whole game (see Generator::Make).
    const std::map<std::string, int*> counts = {{"gentle_levels", &options.gentleLevels},
                                                {"common_levels", &options.commonLevels},
                                                {"curve_levels", &options.curveLevels},
                                                {"keep_levels", &options.keepLevels}};
    if (auto found = counts.find(key); found != counts.end()) {
      if (n > 100000) fail(key + " must be at most 100000");
      *found->second = static_cast<int>(n);
      return;
    }
    if (n < 1 || n > 100000) fail(key + " must be between 1 and 100000");
    if (key == "seasons") {
      options.seasons = static_cast<int>(n);
    } else if (key == "per_season") {
      options.perSeason = static_cast<int>(n);
    } else {
      fail("unknown key \"" + key +
           "\" (seasons, per_season, seed, gentle_levels, common_levels, curve_levels, "
           "keep_levels)");
    }
  });
  return options;
}

GeneratorOptions ReadLevelsConfig(const std::string& path, GeneratorOptions options) {
  std::string text;
  try {
    text = platform::ReadFile(path);
  } catch (const platform::FileError& e) {
    throw ToolError(e.what());
  }
  return ParseLevelsConfig(text, path, options);
}

namespace {

// Fixed-point progress through the game, so the curve is the same on every machine.
constexpr std::int64_t kOne = 1'000'000;

// `words` counts the base word too: a target of 5 means the base and 4 drawn ones.
struct Target {
  std::size_t letters;
  std::size_t words;
};

// Holds the vocabulary and what has been used so far. Levels that come from elsewhere must go
// through Reserve before the first Make, or their tiles and lengths may come up again; Make
// reserves its own.
class Generator {
 public:
  Generator(const std::vector<VocabEntry>& vocabulary, const GeneratorOptions& options)
      : rng_(options.seed),
        gentleLevels_(options.gentleLevels),
        commonLevels_(options.commonLevels),
        curveLevels_(options.curveLevels) {
    for (const VocabEntry& entry : vocabulary) {
      const int id = index_.Add(entry.english);
      // Ids run from 0 in order of first appearance, so tiers_.size() is the next new one.
      // Skipping duplicates and refused words keeps tiers_ aligned with index_ and lists each word
      // once in byLength_.
      if (id < 0 || static_cast<std::size_t>(id) < tiers_.size()) continue;
      tiers_.push_back(entry.tier);
      byLength_[index_.Word(id).size()].push_back(id);
    }
    // Sized once the index is complete. FormableFrom hands out references into it, so it must not
    // grow later.
    formable_.resize(index_.size());
  }

  bool Has(std::string_view upper) const { return index_.Find(upper) >= 0; }
  const WordIndex& index() const { return index_; }

  void Reserve(const Brisola::LevelModel& level) {
    // The key includes the row lengths and must not repeat; the tiles alone may, as a last resort.
    usedKeys_.insert(LevelKey(level));
    usedTiles_.insert(TilesKey(level));
  }

  // Level `i` (0-based) of `count`.
  std::optional<Brisola::LevelModel> Make(int i, int count) {
    // A span of 1 would divide by zero below, hence the f of 0. With 101 levels and curveLevels_
    // at 0, i = 50 gives f = 500,000, half of kOne.
    const int span = curveLevels_ > 0 ? curveLevels_ : count;
    // Past the climb f goes on above kOne: the tiles stay at their top.
    const std::int64_t f = span > 1 ? static_cast<std::int64_t>(i) * kOne / (span - 1) : 0;
    // How far past the climb, 0 to kOne over as many levels again: longer words come up more
    // and the words a level asks for go on from 8 to 10.
    const std::int64_t past = std::clamp<std::int64_t>(f - kOne, 0, kOne);
    const std::int64_t r1 = static_cast<std::int64_t>(rng_.Below(kOne));
    const std::int64_t r2 = static_cast<std::int64_t>(rng_.Below(kOne));
    // A gentle level has 3 or 4 tiles, so at most one 4-letter word: the base word.
    const bool gentle = i < gentleLevels_;
    const std::int64_t maxLetters = gentle ? 4 : 8;
    // At f = 500,000 the letters are 3 + (2,000,000 + 2 * r1) / 1,000,000, so 5 or 6 by the draw,
    // and the words 2 + (2,250,000 + 2 * r2) / 1,000,000, so 4, 5 or 6. The word cap is 8 during
    // the climb and 10 once `past` reaches kOne.
    const Target target{static_cast<std::size_t>(
                            std::clamp<std::int64_t>(3 + (4 * f + 2 * r1) / kOne, 3, maxLetters)),
                        static_cast<std::size_t>(std::clamp<std::int64_t>(
                            2 + (9 * f / 2 + 2 * r2) / kOne, 2, 8 + (2 * past + r2) / kOne))};
    // Early levels draw on tiers 1-2 only, the first commonLevels whatever the game's length;
    // a tier opens every quarter of the game.
    const int maxTier =
        i < commonLevels_ ? 2 : static_cast<int>(std::min<std::int64_t>(5, 2 + 4 * f / kOne));

    // Closest shapes first (an extra tile is the bigger jump, so it costs more than a word
    // fewer); a fresh tile set beats a repeated one with other lengths.
    std::vector<std::pair<int, Target>> shapes;
    // Never below 2, so the unsigned counter w ends the loop before it could wrap around at zero.
    const std::size_t minWords = target.words > 4 ? target.words - 2 : 2;
    for (std::size_t w = target.words; w >= minWords; --w) {
      const int fewer = static_cast<int>(target.words - w);
      shapes.push_back({fewer, {target.letters, w}});
      if (target.letters > 3) shapes.push_back({fewer + 1, {target.letters - 1, w}});
      if (target.letters < static_cast<std::size_t>(maxLetters))
        shapes.push_back({fewer + 2, {target.letters + 1, w}});
    }
    // Stable, so shapes of equal cost keep the order they were added in. A target of 6 letters and
    // 5 words tries 6/5, then 5/5 and 6/4, then 7/5, 5/4 and 6/3.
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (bool reuseTiles : {false, true})
      for (const auto& [cost, shape] : shapes)
        if (auto level = TryShape(shape, maxTier, reuseTiles, gentle, past)) return level;
    // Reached only when each shape failed with fresh and with reused tiles; GenerateLevels then
    // ends the list early.
    return std::nullopt;
  }

 private:
  // Must give the same string as SortedLetters does in TryShape, which looks its tiles up in
  // usedTiles_.
  static std::string TilesKey(const Brisola::LevelModel& level) {
    std::vector<std::string> letters = level.letters;
    std::sort(letters.begin(), letters.end());
    std::string key;
    for (const std::string& l : letters) key += l;
    return key;
  }

  const std::vector<int>& FormableFrom(int id) {
    std::optional<std::vector<int>>& cached = formable_[static_cast<std::size_t>(id)];
    // A base word may be tried for several shapes and levels, so its list is computed once. It is
    // not filtered by tier, because maxTier differs between levels.
    if (!cached) {
      LetterCounts counts;
      CountLetters(index_.Word(id), counts);
      cached = index_.Formable(counts);
    }
    return *cached;
  }

  std::optional<Brisola::LevelModel> TryShape(const Target& shape, int maxTier, bool reuseTiles,
                                              bool gentle, std::int64_t past) {
    // The tiles are the letters of a base word of exactly this length, so one row can always use
    // them all.
    const auto found = byLength_.find(shape.letters);
    if (found == byLength_.end()) return std::nullopt;
    std::vector<int> bases;
    for (int id : found->second)
      if (Tier(id) <= maxTier) bases.push_back(id);
    rng_.Shuffle(bases);
    for (int base : bases) {
      const std::string& word = index_.Word(base);
      if (word.find_first_not_of(word[0]) == std::string::npos) continue;  // cannot be shuffled
      LetterCounts counts;
      CountLetters(word, counts);
      const std::string tiles = SortedLetters(counts);
      if (!reuseTiles && usedTiles_.count(tiles)) continue;
      std::vector<int> others;
      for (int id : FormableFrom(base))
        if (id != base && Tier(id) <= maxTier && (!gentle || index_.Word(id).size() <= 3))
          others.push_back(id);
      // The base is the extra one. Past this test Pick can deliver its full number of different
      // words.
      if (others.size() + 1 < shape.words) continue;
      // Each attempt draws again, which may give other lengths and so an unused key; after three,
      // the next base is tried.
      for (int attempt = 0; attempt < 3; ++attempt) {
        Brisola::LevelModel level;
        // Only lengths are stored, not words. Each stands for a different vocabulary word the
        // tiles spell, which is what makes the level solvable.
        level.phrases.push_back(static_cast<std::int32_t>(word.size()));
        for (int id : Pick(others, shape.words - 1, maxTier, past))
          level.phrases.push_back(static_cast<std::int32_t>(index_.Word(id).size()));
        std::sort(level.phrases.begin(), level.phrases.end());
        level.letters = ShuffledTiles(word);
        if (usedKeys_.count(LevelKey(level))) continue;
        Reserve(level);
        return level;
      }
    }
    return std::nullopt;
  }

  int Tier(int id) const { return tiers_[static_cast<std::size_t>(id)]; }

  // Weighted draw without replacement: easier words come up more often; past the climb, longer
  // ones too: each letter past two adds up to four times a 2-letter word's weight.
  std::vector<int> Pick(std::vector<int> pool, std::size_t count, int maxTier, std::int64_t past) {
    // The pool holds no tier above maxTier, so `easy` is at least 1: with maxTier 5, tier 1 weighs
    // 5 and tier 5 weighs 1. With `past` at kOne a 4-letter word weighs easy * (4 + 2 * 16), 36
    // against 4 for a 2-letter word of the same tier. Words need at least 2 letters, since the
    // subtraction is unsigned.
    const auto weight = [&](int id) {
      const auto easy = static_cast<std::uint64_t>(maxTier + 1 - Tier(id));
      if (past == 0) return easy;
      const auto extra = static_cast<std::uint64_t>(index_.Word(id).size() - 2);
      return easy * (4 + extra * 16 * static_cast<std::uint64_t>(past) / kOne);
    };
    std::vector<int> chosen;
    while (chosen.size() < count && !pool.empty()) {
      std::uint64_t total = 0;
      for (int id : pool) total += weight(id);
      std::uint64_t r = rng_.Below(total);
      std::size_t k = 0;
      // r is below the total, so the walk ends inside the pool. With weights 3 and 1, an r of 0 to
      // 2 picks the first word and 3 the second.
      for (;; ++k) {
        const auto w = weight(pool[k]);
        if (r < w) break;
        r -= w;
      }
      chosen.push_back(pool[k]);
      // The pool is a copy, so erasing from it leaves the caller's list whole for the next
      // attempt.
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return chosen;
  }

  // An order that spells no answer and is not alphabetical. When every order spells a word
  // (tiny anagram-rich tile sets), only the base word and the alphabet are avoided.
  std::vector<std::string> ShuffledTiles(const std::string& word) {
    std::string sorted = word;
    std::sort(sorted.begin(), sorted.end());
    std::vector<char> order(word.begin(), word.end());
    std::string text;
    // The base word and the alphabetical order are refused without limit, so a further order must
    // exist. It does: TryShape skips words of one repeated letter and Make asks for at least 3
    // tiles, and even A, A, B has three orders.
    for (int attempt = 0;; ++attempt) {
      rng_.Shuffle(order);
      text.assign(order.begin(), order.end());
      if (text == word || text == sorted) continue;
      if (attempt < 200 && index_.Find(text) >= 0) continue;
      break;
    }
    std::vector<std::string> letters;
    for (char c : order) letters.emplace_back(1, c);
    return letters;
  }

  Rng rng_;
  int gentleLevels_;
  int commonLevels_;
  int curveLevels_;
  WordIndex index_;
  std::vector<int> tiers_;
  std::map<std::size_t, std::vector<int>> byLength_;
  // By word id; an entry stays empty until FormableFrom first needs it.
  std::vector<std::optional<std::vector<int>>> formable_;
  std::unordered_set<std::string> usedKeys_;
  std::unordered_set<std::string> usedTiles_;
};

}  // namespace

GeneratedLevels GenerateLevels(const std::vector<VocabEntry>& vocabulary, std::string_view source,
                               const GeneratorOptions& options, const GeneratorProgress& progress,
                               const content::LevelModels& kept) {
  if (options.seasons < 1 || options.perSeason < 1)
    throw UsageError("seasons and levels per season must be at least 1");
  Generator generator(vocabulary, options);
  // Required even when kept levels supply level 1.
  if (!generator.Has("HI") || !generator.Has("HIM"))
    throw ToolError(std::string(source) +
                    ": \"hi\" and \"him\" must be in the vocabulary (level 1 teaches them)");

  const int count = options.seasons * options.perSeason;
  GeneratedLevels out;
  if (kept.levelModels.empty()) {
    out.levels.levelModels.push_back({{"H", "I", "M"}, {2, 3}});
  } else {
    // Kept levels beyond the requested count are dropped.
    const std::size_t keep = std::min(kept.levelModels.size(), static_cast<std::size_t>(count));
    out.levels.levelModels.assign(kept.levelModels.begin(),
                                  kept.levelModels.begin() + static_cast<std::ptrdiff_t>(keep));
  }
  for (const Brisola::LevelModel& level : out.levels.levelModels) generator.Reserve(level);
  // Numbering goes on after the kept levels, so the difficulty curve continues from there instead
  // of starting over.
  const int start = static_cast<int>(out.levels.levelModels.size());
  if (progress) progress(start, count);
  for (int i = start; i < count; ++i) {
    std::optional<Brisola::LevelModel> level = generator.Make(i, count);
    if (!level) break;
    out.levels.levelModels.push_back(std::move(*level));
    if (progress) progress(i + 1, count);
  }
  // The division drops an unfinished last season: 47 levels at 20 per season give 2 seasons, and
  // the list is cut to 40 below.
  out.seasons = static_cast<int>(out.levels.levelModels.size()) / options.perSeason;
  if (out.seasons == 0)
    throw ToolError(std::string(source) + ": the vocabulary cannot fill even one season of " +
                    std::to_string(options.perSeason) + " levels (made " +
                    std::to_string(out.levels.levelModels.size()) + ")");
  out.levels.levelModels.resize(static_cast<std::size_t>(out.seasons * options.perSeason));

  // The generator's promises are the checker's rules; a broken one is a bug here, not bad input.
  const std::vector<LevelProblem> problems = CheckLevels(out.levels, generator.index());
  if (!problems.empty())
    throw std::logic_error("generated level " + std::to_string(problems[0].level) + " " +
                           problems[0].problem);
  return out;
}

content::LevelModels ReadKeptLevels(const std::string& path, const GeneratorOptions& options) {
  content::LevelModels levels = ReadLevelList(path);
  const auto want = static_cast<std::size_t>(options.keepLevels);
  if (levels.levelModels.size() < want)
    throw ToolError(path + ": holds " + std::to_string(levels.levelModels.size()) +
                    " levels, but keep_levels keeps " + std::to_string(want));
  // With keepLevels at 0 the whole list is returned; otherwise it is cut to its first `want`
  // levels.
  if (want > 0) levels.levelModels.resize(want);
  return levels;
}

std::string LevelListJson(const content::LevelModels& levels) {
  std::string out = "{\"levelModels\":[";
  for (std::size_t i = 0; i < levels.levelModels.size(); ++i) {
    const Brisola::LevelModel& level = levels.levelModels[i];
    // Puts each level on its own line, such as {"letters":["H","I","M"],"phrases":[2,3]}. The
    // comma goes before every entry but the first, so none trails at the end.
    const nlohmann::ordered_json entry = {{"letters", level.letters}, {"phrases", level.phrases}};
    out += (i ? ",\n" : "\n") + entry.dump();
  }
  out += "\n]}\n";
  return out;
}

}  // namespace tools
