/*
 * Turns each tile handed to SetSymbolToList into an append, a one-step undo or nothing, and passes
 * the change on as a tint, a zoom signal and a line vertex. newModelSymbolPlaces and tinted grow
 * and shrink together, one entry per selected tile. The signals subscribed in Initialize end the
 * word through ClearList, a failed one after a shake.
 */
#include "board/SymbolManager.h"

#include "board/LineConnector.h"
#include "board/Symbol.h"
#include "board/WCSymbolPlace.h"
#include "events/BoardEvents.h"
#include "events/PlayEvents.h"
#include "events/ReviewEvents.h"
#include "platform/core/GameObject.h"
#include "platform/signals/SignalBus.h"

namespace board {

SymbolManager::SymbolManager(LineConnector& connector, platform::SignalBus& bus)
    : line(&connector), signalBus(&bus) {}

void SymbolManager::Initialize() {
  signalBus->Subscribe<GameEvents::SubmitFail, &SymbolManager::SubmitFail>(this);
  signalBus->Subscribe<GameEvents::SubmitSuccess, &SymbolManager::ClearList>(this);
  // Clear empties a word spelled on the keys as it does a drag's.
  signalBus->Subscribe<GameEvents::ClearButtonClick, &SymbolManager::ClearList>(this);
  signalBus->Subscribe<GameEvents::BonusWordFound, &SymbolManager::ClearList>(this);
  signalBus->Subscribe<GameEvents::WordAlreadyFound, &SymbolManager::ClearList>(this);
  signalBus->Subscribe<GameEvents::OtherWordSpelled, &SymbolManager::ClearList>(this);
}

// The size test comes first because n - 2 is unsigned and would wrap for shorter lists. With A, B,
// C selected only B matches, which takes C off.
bool SymbolManager::CheckListForRemoveSymbol(const WCSymbolPlace* t) const {
  const std::size_t n = newModelSymbolPlaces.size();
  return n >= 2 && newModelSymbolPlaces[n - 2].get() == t;
}

bool SymbolManager::CheckSymbolForAddToList(const WCSymbolPlace* t) const {
  for (const auto& selected : newModelSymbolPlaces)
    if (selected.get() == t) return true;
  return false;
}

void SymbolManager::SetSymbolToList(WCSymbolPlace* t) {
  // A null tile would compare equal to a weak reference whose tile is gone.
  if (!t) return;
  // Has to precede the duplicate test: the tile before the last is in the list too, so that test
  // would swallow the undo.
  if (CheckListForRemoveSymbol(t)) {
    RemoveSymbol();
    return;
  }
  if (CheckSymbolForAddToList(t)) return;
  signalBus->Fire(GameEvents::AddSymbolForZoom{t});
  newModelSymbolPlaces.emplace_back(t);
  // Pushed even when the tile has no letter, so both lists keep the same length.
  tinted.emplace_back(t->GetSymbol());
  if (Symbol* letter = t->GetSymbol()) letter->SetSelected(true);
  line->SetVertex(t->transform().LocalPosition().xy());
}

// The list must not be empty; the only caller has just found at least two entries.
void SymbolManager::RemoveSymbol() {
  WCSymbolPlace* last = newModelSymbolPlaces.back().get();
  newModelSymbolPlaces.pop_back();
  if (!tinted.empty()) {
    if (Symbol* letter = tinted.back().get()) letter->SetSelected(false);
    tinted.pop_back();
  }
  signalBus->Fire(GameEvents::RemoveSymbolFromZoom{last});
  line->RemoveLastVertex();
}

std::vector<std::string> SymbolManager::GetListOfSymbols() const {
  std::vector<std::string> out;
  out.reserve(newModelSymbolPlaces.size());
  for (const auto& selected : newModelSymbolPlaces)
    out.push_back(selected ? selected->GetImageId() : std::string());
  return out;
}

void SymbolManager::ClearList() {
  signalBus->Fire(GameEvents::ClearSymbolsFromZoom{});
  for (const auto& letter : tinted)
    if (letter) letter->SetSelected(false);
  tinted.clear();
  newModelSymbolPlaces.clear();
  line->RemoveLine();
}

// The shake comes first, since ClearList empties the list it walks.
void SymbolManager::SubmitFail() {
  for (const auto& selected : newModelSymbolPlaces)
    if (WCSymbolPlace* t = selected.get()) t->Vibrate();
  ClearList();
}

}  // namespace board
