/*
 * Picks words for a level from the dictionary alone and spells out the drag that enters one. The
 * constructor prepares a single word list, which Remaining and Bonus scan in the same order and
 * with the same count of open rows per word length. Remaining takes words whose length still has
 * an open row, Bonus the first word whose length has none, so for the same `found` they never
 * offer the same word.
 */
#include "bot/Solver.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>

#include "content/DictionaryData.h"
#include "platform/store/Files.h"

namespace bot {

namespace {

using Counts = std::array<int, 26>;

// Only tiles of one letter from A to Z are counted; any other tile adds nothing.
Counts Letters(const std::vector<std::string>& tiles) {
  Counts counts{};
  for (const std::string& tile : tiles)
    if (tile.size() == 1 && tile[0] >= 'A' && tile[0] <= 'Z') ++counts[tile[0] - 'A'];
  return counts;
}

// `left` is a copy, so each word starts with the full set of tiles. With the tiles D, O, G the
// word GOOD fails at its second O, whose count drops to -1.
bool Spells(const std::string& word, Counts left) {
  for (char c : word) {
    if (c < 'A' || c > 'Z' || --left[c - 'A'] < 0) return false;
  }
  return true;
}

}  // namespace

Solver::Solver(content::LevelModels levels, const std::vector<content::WordModel>& dictionary)
    : levels_(std::move(levels)) {
  // Keeps the first of the words that differ only in case, without disturbing the dictionary's
  // order.
  std::set<std::string> seen;
  for (const content::WordModel& entry : dictionary) {
    std::string upper = content::DictionaryIndex::ToUpper(entry.english);
    if (seen.insert(upper).second) words_.push_back(std::move(upper));
  }
}

Solver Solver::FromResources(const std::filesystem::path& resources) {
  const auto levels = resources / "wengine.json";
  const auto dictionary = resources / "dictionary.json";
  return Solver(
      content::ParseLevelList(platform::ReadFile(levels), levels.string()),
      content::DictionaryData::Parse(platform::ReadFile(dictionary), dictionary.string()));
}

// Levels count from 1, so level 1 is at index 0. The reference points into this Solver and must
// not outlive it.
const Brisola::LevelModel& Solver::Level(int number) const {
  if (number < 1 || number > LevelCount())
    throw std::out_of_range("there is no level " + std::to_string(number));
  return levels_.levelModels[static_cast<std::size_t>(number) - 1];
}

std::vector<std::string> Solver::Remaining(int number,
                                           const std::vector<std::string>& found) const {
  const Brisola::LevelModel& level = Level(number);
  std::map<std::size_t, int> open;
  for (std::int32_t length : level.phrases) ++open[static_cast<std::size_t>(length)];
  // Rows of 3, 3 and 5 letters with DOG found leave one row of 3 and one of 5. A found word whose
  // length has no row leaves -1, which is why the tests below compare with zero by order and not
  // by equality.
  for (const std::string& word : found) --open[word.size()];
  const Counts tiles = Letters(level.letters);
  std::vector<std::string> out;
  for (const std::string& word : words_) {
    auto slot = open.find(word.size());
    if (slot == open.end() || slot->second <= 0) continue;
    if (std::find(found.begin(), found.end(), word) != found.end()) continue;
    if (!Spells(word, tiles)) continue;
    out.push_back(word);
    // Closes one row, so later words of this length are passed over once its rows are full.
    --slot->second;
  }
  for (const auto& [length, count] : open)
    if (count > 0)
      throw std::runtime_error("level " + std::to_string(number) + ": no " + std::to_string(count) +
                               " more words of " + std::to_string(length) +
                               " letters in its tiles");
  return out;
}

std::string Solver::Bonus(int number, const std::vector<std::string>& found,
                          const std::vector<std::string>& kept) const {
  const Brisola::LevelModel& level = Level(number);
  std::map<std::size_t, int> open;
  for (std::int32_t length : level.phrases) ++open[static_cast<std::size_t>(length)];
  for (const std::string& word : found) --open[word.size()];
  const Counts tiles = Letters(level.letters);
  for (const std::string& word : words_) {
    // A length without a row reads as 0 here and so passes as having nothing open. Words of one
    // letter are not offered.
    if (word.size() < 2 || open[word.size()] > 0) continue;
    if (std::find(found.begin(), found.end(), word) != found.end()) continue;
    if (std::find(kept.begin(), kept.end(), word) != kept.end()) continue;
    if (Spells(word, tiles)) return word;
  }
  return {};
}

// The first use of a letter has no number and later ones do: GOOD gives "tile:G Board tile:O Board
// tile:O2 Board tile:D".
std::string Solver::DragPath(const std::string& word) {
  std::map<char, int> used;
  std::string path;
  for (char c : word) {
    if (!path.empty()) path += " Board ";
    path += "tile:";
    path += c;
    if (const int n = ++used[c]; n > 1) path += std::to_string(n);
  }
  return path;
}

}  // namespace bot
