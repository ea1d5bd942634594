#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/ILevelDataHandler.h"

namespace review {

// The board of a review round: the tiles `board` (the word's letters, perhaps a few more) and
// one row of the word's length.
class ReviewLevelData : public content::ILevelDataHandler {
 public:
  ReviewLevelData(const std::string& upperWord, const std::string& board)
      : lengths{static_cast<std::int32_t>(upperWord.size())} {
    for (char ch : board) letters.emplace_back(1, ch);
  }

  std::vector<std::string> GetSymbolName() const override { return letters; }
  int GetPlaceHolderCount() const override { return 1; }
  const std::vector<std::int32_t>& GetTextModels() const override { return lengths; }
  int GetCombinationsCount() const override { return 1; }
  std::string Category() const override { return "review"; }
  bool HaveEmptySlot() const override { return true; }

 private:
  std::vector<std::string> letters;
  std::vector<std::int32_t> lengths;
};

}  // namespace review
