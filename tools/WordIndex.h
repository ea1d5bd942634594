#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tools {

// How many tiles of each letter A-Z.
using LetterCounts = std::array<std::uint8_t, 26>;

// Counts of an upper-case A-Z text; false when it holds anything else.
bool CountLetters(std::string_view upper, LetterCounts& counts);
// The counts written as sorted letters ("AEPPL" -> "AELPP"), the identity of a tile set.
std::string SortedLetters(const LetterCounts& counts);

// The distinct words (upper-case A-Z) a set of tiles can spell, each tile used at most once.
// Words are kept in the order first added; entries with other characters never match, as in
// the game.
class WordIndex {
 public:
  // Returns the word's id, or -1 when it is not A-Z only. Adding a word twice keeps one id.
  int Add(std::string_view word);
  int Find(std::string_view upper) const;

  std::size_t size() const { return words_.size(); }
  const std::string& Word(int id) const { return words_[static_cast<std::size_t>(id)]; }

  // Ids of every word spellable from `tiles`, ascending. With `maxLength`, longer words are
  // left out.
  std::vector<int> Formable(const LetterCounts& tiles, std::size_t maxLength = 64) const;

 private:
  std::vector<std::string> words_;
  std::vector<LetterCounts> counts_;
  std::unordered_map<std::string, int> ids_;
  // Sorted letters to the words that are anagrams of them.
  std::unordered_map<std::string, std::vector<int>> anagrams_;
};

}  // namespace tools
