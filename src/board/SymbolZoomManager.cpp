/*
 * Keeps one enlarged letter for each letter on the board, created hidden when the board is
 * complete, and shows or hides it as tiles enter and leave the word. EqualityCheck links a tile to
 * its enlarged letter and leaves the match in zoomSymbol, which is meaningful only right after it
 * returns true.
 */
#include "board/SymbolZoomManager.h"

#include "board/Symbol.h"
#include "board/SymbolPlace.h"
#include "board/WCSymbolPlace.h"
#include "board/ZoomSymbol.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Image.h"

namespace board {

SymbolZoomManager::SymbolZoomManager(platform::SignalBus& bus, platform::GameObject& row,
                                     platform::Template zoom)
    : zoomTemplate(std::move(zoom)), parent(&row), signalBus(&bus) {}

void SymbolZoomManager::Initialize() {
  signalBus->Subscribe<GameEvents::ClearSymbolsFromZoom, &SymbolZoomManager::ClearSymbol>(this);
  signalBus->Subscribe<GameEvents::RemoveSymbolFromZoom, &SymbolZoomManager::DisableSymbol>(this);
  signalBus
      ->Subscribe<GameEvents::CreatSymbolComplete, &SymbolZoomManager::CreateDuplicateFromSymbols>(
          this);
  signalBus->Subscribe<GameEvents::AddSymbolForZoom, &SymbolZoomManager::EnableSymbol>(this);
}

void SymbolZoomManager::CreateDuplicateFromSymbols(const GameEvents::CreatSymbolComplete& e) {
  // Zoom letters need nothing from the scene's bindings.
  platform::di::Container none;
  for (SymbolPlace* place : e.list) {
    const Symbol* letter = place ? place->GetSymbol() : nullptr;
    if (!letter) continue;
    platform::GameObject& node = platform::Instantiate(zoomTemplate, "ZoomSymbol", *parent, none);
    auto* zoom = node.GetComponent<ZoomSymbol>();
    // A template without the component still works.
    if (!zoom) zoom = &node.AddComponent<ZoomSymbol>();
    if (zoom->image) zoom->image->SetSprite(letter->GetSprite());
    zoom->SetIndex(letter->GetIndex());
    symbols.push_back(zoom);
    node.SetActive(false);
  }
}

// The picture alone is not enough: two tiles with the same letter share it and differ only in
// index. Both values are read from the letter, so the match survives a shuffle. An enlarged letter
// without an image never matches.
bool SymbolZoomManager::EqualityCheck(const SymbolPlace& t) {
  const Symbol* letter = t.GetSymbol();
  if (!letter) return false;
  const platform::SpritePtr picture = letter->GetSprite();
  for (ZoomSymbol* zoom : symbols) {
    if (zoom->image && zoom->image->sprite() == picture && zoom->GetIndex() == letter->GetIndex()) {
      zoomSymbol = zoom;
      return true;
    }
  }
  return false;
}

void SymbolZoomManager::EnableSymbol(const GameEvents::AddSymbolForZoom& e) {
  if (!e.symbol || !EqualityCheck(*e.symbol)) return;
  // Each newly chosen letter goes to the end, so the shown letters stand in the order of
  // selection.
  zoomSymbol->gameObject().SetAsLastSibling();
  zoomSymbol->Fade(1, kFadeInDuration, *parent, false);
}

void SymbolZoomManager::DisableSymbol(const GameEvents::RemoveSymbolFromZoom& e) {
  // The signal carries null when the removed tile no longer exists.
  if (!e.symbol || !EqualityCheck(*e.symbol)) return;
  zoomSymbol->Fade(0, 0, *parent, false);
}

// Goes through every enlarged letter, shown or not, so it needs no record of the word.
void SymbolZoomManager::ClearSymbol() {
  for (ZoomSymbol* zoom : symbols) zoom->Fade(0, 0, *parent, true);
}

}  // namespace board
