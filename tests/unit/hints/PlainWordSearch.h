#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/DictionaryData.h"
#include "hints/WordSearch.h"

namespace Brisola::Hint {

// The search as the hint was first written: every string of each length over the letters, with
// repetition, lazily and in order; the first one that uses no letter more often than the level
// has, is a dictionary word and passes the condition. (The dictionary check is the game's index,
// which answers as walking the whole list does.)
class PlainWordSearch {
 public:
  explicit PlainWordSearch(const std::vector<content::WordModel>& dictionary) : index(dictionary) {}

  std::optional<std::string> Find(std::string_view letters,
                                  const WordSearch::Condition& condition) const {
    const std::size_t n = letters.size();
    for (std::size_t length = 1; length <= n; ++length) {
      std::vector<std::size_t> at(length, 0);
      std::string combination(length, letters[0]);
      while (true) {
        if (CheckLetters(letters, combination) && index.Find(combination) && condition(combination))
          return combination;
        // Next combination: the last position turns fastest.
        std::size_t i = length;
        while (i > 0 && at[i - 1] + 1 == n) {
          at[i - 1] = 0;
          combination[i - 1] = letters[0];
          --i;
        }
        if (i == 0) break;
        combination[i - 1] = letters[++at[i - 1]];
      }
    }
    return std::nullopt;
  }

 private:
  static bool CheckLetters(std::string_view letters, const std::string& combination) {
    for (char c : combination) {
      if (std::count(combination.begin(), combination.end(), c) >
          std::count(letters.begin(), letters.end(), c))
        return false;
    }
    return true;
  }

  content::DictionaryIndex index;
};

}  // namespace Brisola::Hint
