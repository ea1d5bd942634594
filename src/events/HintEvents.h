#pragma once

#include <string>
#include <vector>

#include "events/SaveWordModel.h"

// What the hints announce when one is used.
namespace GameEvents {

struct SubmitTranslationHint {
  std::vector<char> hint;
};
struct SubmitLetterHint {
  events::SaveWordModel hint;
};
// symbol = true: the hint starts and tiles become pickable; false: a tile was picked.
struct ShowPartOfText {
  bool symbol = false;
  std::string symbolId;
  std::vector<std::string> symbolCompleted;
  std::vector<std::string> symbolsOffered;  // letters the hint has offered already, one a use
};
struct CancelPartOfText {};
struct ShowText {
  int coin = 0;
};
struct ShowAnswerComplete {};
struct ShowAdIconInAnswer {};

}  // namespace GameEvents
