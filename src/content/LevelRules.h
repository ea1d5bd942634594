#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelModels.h"
#include "content/WordModel.h"

// What a level must be for the player to be able to win it, shared by the game's readers and
// the content tool's check.
namespace content {

// Sizes the screens are made for. Content beyond them is refused when read, before anything
// is built for it.
inline constexpr std::size_t kMaxLetters = 16;  // tiles of a level, so also the longest word
inline constexpr std::size_t kMaxWords = 32;    // words (answer rows) a level asks for
inline constexpr std::size_t kMaxLevels = 10000;
// The most a list of kMaxLevels of the largest levels takes, laid out generously; a larger
// file is refused before it is read.
inline constexpr std::uintmax_t kMaxLevelListBytes = 8u << 20;
inline constexpr std::uintmax_t kMaxSeasonListBytes = 64u << 10;
inline constexpr int kMaxSeasons = 1000;
inline constexpr int kMaxLevelsInSeason = 100;

// Everything that keeps a level from being won whatever the dictionary holds, one line each:
// no letters or no lengths, a letter outside A-Z, a length below 2 (the board submits two
// letters or more) or above the tile count, more tiles or words than the screen holds.
std::vector<std::string> LevelProblems(const Brisola::LevelModel& level);

// How many words of each length the level asks for.
std::map<int, int> WordsNeeded(const Brisola::LevelModel& level);

// For each length the level asks for, how many distinct dictionary words its tiles spell (each
// tile used once), matched as the game matches: upper-cased English equal to the letters.
std::map<int, int> WordsSpelled(const Brisola::LevelModel& level,
                                const std::vector<WordModel>& dictionary);

// One line per length with fewer words spelled than needed, e.g. "needs 2 words of 3 letters
// but its letters spell 1".
std::vector<std::string> Shortfalls(const std::map<int, int>& needed,
                                    const std::map<int, int>& spelled);

// Throws JsonError "<levelSource>: level N cannot be won with <dictionarySource>: ..." when the
// dictionary spells fewer words of a length than the level asks for.
void CheckWinnable(const Brisola::LevelModel& level, int levelNumber, std::string_view levelSource,
                   const std::vector<WordModel>& dictionary, std::string_view dictionarySource);

}  // namespace content
