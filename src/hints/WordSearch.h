#pragma once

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
// so a level's search costs what its dictionary allows rather than letters^length strings.
class WordSearch {
 public:
  using Condition = std::function<bool(const std::string&)>;

  // Built once over the dictionary's English texts, upper-cased as the game matches them.
  explicit WordSearch(const std::vector<WordModel>& dictionary);

  // `letters` holds one character per tile, in the level's order, repeats allowed. `condition`
  // sees only dictionary words the letters can spell and must answer the same for the same word.
  std::optional<std::string> FindShortestValidWord(std::string_view letters,
                                                   const Condition& condition) const;

  std::size_t size() const { return words.size(); }

 private:
  bool Walk(std::string& prefix, std::size_t length, std::size_t lo, std::size_t hi,
            std::vector<int>& left, std::string_view alphabet, const Condition& condition) const;

  std::vector<std::string> words;  // upper-cased, sorted, no repeats
};

}  // namespace Brisola::Hint
