#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/LevelModels.h"
#include "content/WordModel.h"

namespace bot {

// Finds the words of a level the way a player would: from its tiles, its row lengths and the
// shipped dictionary. It never asks the game.
class Solver {
 public:
  Solver(content::LevelModels levels, const std::vector<content::WordModel>& dictionary);
  // The level list ("wengine.json") and "dictionary.json" of a resources folder.
  static Solver FromResources(const std::filesystem::path& resources);

  int LevelCount() const { return static_cast<int>(levels_.levelModels.size()); }
  const Brisola::LevelModel& Level(int number) const;

  // Words that fill the rows still open once `found` (upper case) is in them, the first fitting
  // words in dictionary order. Throws, naming the level, when the tiles cannot fill them.
  std::vector<std::string> Remaining(int number, const std::vector<std::string>& found) const;

  // The first dictionary word the tiles spell that fills no row once `found` is in them (its
  // length has no row, or every row of its length is found) and is none of `kept`; empty when
  // there is none.
  std::string Bonus(int number, const std::vector<std::string>& found,
                    const std::vector<std::string>& kept) const;

  // The points a drag spelling `word` passes: each tile (tile:D, then tile:D2 for the second D)
  // with the board's centre between them, so every leg is a radius and crosses no other tile.
  static std::string DragPath(const std::string& word);

 private:
  content::LevelModels levels_;
  std::vector<std::string> words_;  // upper case, dictionary order, no repeats
};

}  // namespace bot
