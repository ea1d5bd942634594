#pragma once

#include <string>
#include <vector>

namespace board {
class SymbolPlace;
class WCSymbolPlace;
}  // namespace board

// What the letter board announces: the tiles it made, the selection, the submitted word.
namespace GameEvents {

struct SubmitEvent {
  std::vector<std::string> imageIds;
  std::vector<char> answer;
};
struct Shuffle {};
struct CreatSymbolComplete {
  std::vector<board::SymbolPlace*> list;
};
struct SpawnSymbolComplete {
  std::vector<board::SymbolPlace*> SymbolPlaces;
};
struct AddSymbolForZoom {
  board::WCSymbolPlace* symbol = nullptr;
};
struct RemoveSymbolFromZoom {
  board::WCSymbolPlace* symbol = nullptr;
};
struct ClearSymbolsFromZoom {};
struct ClearButtonClick {};

}  // namespace GameEvents
