#pragma once

#include <string>
#include <vector>

#include "board/ISymbolManager.h"
#include "platform/core/Object.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class SignalBus;
}

namespace board {

class LineConnector;
class Symbol;
class WCSymbolPlace;

// Keeps the path of selected tiles: entering a tile appends it, entering the one before the
// last takes the last off. Drives the line and the enlarged letters.
class SymbolManager : public ISymbolManager, public platform::di::IInitializable {
 public:
  SymbolManager(LineConnector& line, platform::SignalBus& signalBus);
  using Inject = platform::di::Args<LineConnector&, platform::SignalBus&>;

  void Initialize() override;
  void SetSymbolToList(WCSymbolPlace* symbolPlace) override;
  // The letter each selected tile owns now, in selection order; "" for a tile that is gone.
  std::vector<std::string> GetListOfSymbols() const;
  void ClearList();
  void SubmitFail();

  std::size_t Count() const { return newModelSymbolPlaces.size(); }
  WCSymbolPlace* At(std::size_t i) const { return newModelSymbolPlaces.at(i).get(); }

 private:
  bool CheckListForRemoveSymbol(const WCSymbolPlace* symbolPlace) const;
  bool CheckSymbolForAddToList(const WCSymbolPlace* symbolPlace) const;
  void RemoveSymbol();

  std::vector<platform::WeakRef<WCSymbolPlace>> newModelSymbolPlaces;
  // The letters tinted as selected; a shuffle may carry them to other tiles.
  std::vector<platform::WeakRef<Symbol>> tinted;
  LineConnector* line;
  platform::SignalBus* signalBus;
};

}  // namespace board
