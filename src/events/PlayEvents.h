#pragma once

#include <string>
#include <vector>

// The verdict on a spelled word and what it does to the level's rows.
namespace GameEvents {

struct SubmitSuccess {
  int index = 0;
  std::vector<char> answer;
  bool isCompleteByHint = false;
};
struct SubmitFail {
  std::vector<std::string> imageIds;
};
// A dictionary word of the tiles that fills no row, kept as a bonus; `coins` is what its
// first finding paid (0 once paid before).
struct BonusWordFound {
  std::vector<char> answer;
  int coins = 0;
};
// A word spelled again in the level it was found in: a row's word, or a bonus one.
struct WordAlreadyFound {
  std::vector<char> answer;
  bool bonus = false;
};
struct ResetWrongAnswer {};
struct WinLevel {};

}  // namespace GameEvents
