#pragma once

#include <string>
#include <vector>

class SymbolPlace;
class WCSymbolPlace;

// What the letter board announces: the tiles it made, the selection, the submitted word.
namespace GameEvents {

struct SubmitEvent {
  std::vector<std::string> imageIds;
  std::vector<char> answer;
};
struct Shuffle {};
struct CreatSymbolComplete {
  std::vector<SymbolPlace*> list;
};
struct SpawnSymbolComplete {
  std::vector<SymbolPlace*> SymbolPlaces;
};
struct AddSymbolForZoom {
  WCSymbolPlace* symbol = nullptr;
};
struct RemoveSymbolFromZoom {
  WCSymbolPlace* symbol = nullptr;
};
struct ClearSymbolsFromZoom {};
struct ClearButtonClick {};

}  // namespace GameEvents
