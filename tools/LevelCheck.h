#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/LevelModels.h"
#include "content/SeasonList.h"
#include "content/WordModel.h"
#include "tools/WordIndex.h"

namespace tools {

// The dictionary as the game matches it: upper-cased English, first entry wins.
WordIndex IndexDictionary(const std::vector<content::WordModel>& words);

struct LevelSolution {
  // Every required length with the distinct words the level accepts of it, in dictionary order.
  std::map<int, std::vector<std::string>> words;
  std::map<int, int> needed;  // length -> how many words the level asks for
  bool solvable = false;
  std::vector<std::string> shortfalls;  // one line per length without enough words
};

LevelSolution SolveLevel(const Brisola::LevelModel& level, const WordIndex& dictionary);

struct LevelProblem {
  int level = 0;  // 1-based
  std::string problem;
};

// What the game refuses (content::LevelProblems: letters A-Z, lengths between 2 and the tile
// count, the board's limits), solvable, not a repeat of an earlier level (same letters and the
// same lengths in any order).
std::vector<LevelProblem> CheckLevels(const content::LevelModels& levels,
                                      const WordIndex& dictionary);

// Every word a level's tiles spell, at any length (the game keeps those that fill no row as bonus
// words), held to what the game may show: its
// meaning (the dictionary's first entry) must keep the Persian rules of PersianProblem, and the
// word must not be on the never-ask list nor a letter's name meaning that letter («حرف ...»).
// One problem per word, at the first level accepting it.
std::vector<LevelProblem> CheckAnswers(const content::LevelModels& levels,
                                       const std::vector<content::WordModel>& dictionary,
                                       const std::set<std::string>& neverAsk);

// The map's seasons must not promise a level the list does not hold: such a level cannot be
// opened. Empty when they fit.
std::string CheckSeasons(std::size_t levelCount, const content::SeasonList::SeasonData& seasons);

// The identity of a level for the repeat rule.
std::string LevelKey(const Brisola::LevelModel& level);

// File readers that turn every failure into a ToolError naming the file.
content::LevelModels ReadLevelList(const std::string& path);
std::vector<content::WordModel> ReadDictionary(const std::string& path);
content::SeasonList::SeasonData ReadSeasonList(const std::string& path);

}  // namespace tools
