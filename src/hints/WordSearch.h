#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/WordModel.h"

namespace Brisola::Hint {

// The word a hint gives: the shortest dictionary word the level's letters spell (each tile used
// at most once) that the hint accepts, and among words of that length the first in the order
// that strings over the letters come in, position by position in the letters' order. Walks that
// order directly but only along prefixes some dictionary word has, and only with letters left,
// so a search costs what the dictionary allows rather than letters^length strings.
class WordSearch {
 public:
  using Condition = std::function<bool(const std::string&)>;

  // Built once over the dictionary's English texts, upper-cased as the game matches them.
  explicit WordSearch(const std::vector<content::WordModel>& dictionary);

  // `letters` holds one character per tile, in the level's order, repeats allowed. `condition`
  // is asked only about dictionary words the letters can spell, in the order above, and must
  // answer the same for the same word.
  std::optional<std::string> FindShortestValidWord(std::string_view letters,
                                                   const Condition& condition) const;

  std::size_t size() const { return words.size(); }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // A trie whose children lie side by side in character order: those below 'A', then A-Z (found
  // by their bit in `letters`), then those above 'Z'.
  struct Node {
    std::uint32_t firstChild = 0;
    std::uint32_t letters = 0;   // bit i: a child for 'A' + i
    std::uint32_t word = kNone;  // index in `words` when a word ends here
    std::uint16_t below = 0;     // children below 'A'
    std::uint16_t children = 0;
    char character = 0;
  };

  std::uint32_t Child(const Node& node, char c) const;

  std::vector<std::string> words;  // upper-cased, sorted, no repeats
  std::vector<Node> nodes;         // nodes[0] is the root
};

}  // namespace Brisola::Hint
