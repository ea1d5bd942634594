#pragma once

namespace board {

class WCSymbolPlace;

// Where tiles hand themselves over as the pointer enters them.
class ISymbolManager {
 public:
  virtual ~ISymbolManager() = default;
  virtual void SetSymbolToList(WCSymbolPlace* symbolPlace) = 0;
};

}  // namespace board
