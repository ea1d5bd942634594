#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/LevelModels.h"
#include "tools/Vocabulary.h"

namespace tools {

struct GeneratorOptions {
  int seasons = 50;
  int perSeason = 10;
  std::uint64_t seed = 1;
  // Levels 2 to this one ask only for 2- and 3-letter words and at most one of 4 letters.
  int gentleLevels = 0;
  // Levels 1 to this one draw on tiers 1-2 only, however long the game.
  int commonLevels = 0;
  // The curve climbs from level 1 to this one; past it the tiles hold at 8 while the words
  // asked grow to 10 and longer. 0 climbs over the whole list.
  int curveLevels = 0;
  // With a list to keep, its first this many levels stay as they are (all of it when 0).
  int keepLevels = 0;
};

// key=value lines (seasons, per_season, seed, gentle_levels, common_levels, curve_levels,
// keep_levels); '#' starts a comment.
// Keys left out keep the values already in `options`.
GeneratorOptions ParseLevelsConfig(std::string_view text, std::string_view source,
                                   GeneratorOptions options = {});
GeneratorOptions ReadLevelsConfig(const std::string& path, GeneratorOptions options = {});

struct GeneratedLevels {
  content::LevelModels levels;
  int seasons = 0;  // full seasons made; fewer than asked when the vocabulary runs out
};

using GeneratorProgress = std::function<void(int done, int total)>;

// Level 1 is always H, I, M asking for HI and HIM (the tutorial's words). Later levels rise
// from 3-4 tiles and 2-3 words to 7-8 tiles and 6-8 words, and from tier 1-2 words (the first
// quarter and the first `commonLevels`) to all tiers. Each level's tiles are the letters of one
// vocabulary word, its lengths those of distinct words they spell, and no two levels share letters
// and lengths. The first `gentleLevels` levels keep to 3-4 tiles and at most one 4-letter word.
// `kept` levels (players' records refer to them) open the list unchanged and the rest continue the
// curve from there; every level, kept or made, is checked against `vocabulary`.
// ToolError naming `source` when HI or HIM is missing or not even one season can be made.
GeneratedLevels GenerateLevels(const std::vector<VocabEntry>& vocabulary, std::string_view source,
                               const GeneratorOptions& options,
                               const GeneratorProgress& progress = {},
                               const content::LevelModels& kept = {});

// The first `options.keepLevels` levels of the list at `path` (all when 0); ToolError naming
// the file when it holds fewer.
content::LevelModels ReadKeptLevels(const std::string& path, const GeneratorOptions& options);

// The level list file, one level per line.
std::string LevelListJson(const content::LevelModels& levels);

}  // namespace tools
