#pragma once

#include <string>
#include <vector>

#include "events/SaveWordModel.h"

class AnswerSymbolGroupSpawner;
class ResourceManager;

// What the hints announce when one is used.
namespace GameEvents {

struct SubmitTranslationHint {
  std::vector<char> hint;
};
struct SubmitLetterHint {
  SaveWordModel hint;
};
// symbol = true: the hint starts and tiles become pickable; false: a tile was picked.
struct ShowPartOfText {
  bool symbol = false;
  std::string symbolId;
  std::vector<std::string> symbolCompleted;
  AnswerSymbolGroupSpawner* symbolGroup = nullptr;
};
struct CancelPartOfText {};
struct ShowText {
  ResourceManager* resourceManager = nullptr;
  int coin = 0;
};
struct ShowAnswerComplete {};
struct ShowAdIconInAnswer {};

}  // namespace GameEvents
