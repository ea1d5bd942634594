/*
 * Turns the key strokes of each frame into calls on the selection keeper and the submitter that
 * the pointer also uses. Strokes are handled one at a time, so a later one sees the selection an
 * earlier one left. No word is stored here: it is read back from the SymbolManager each time.
 */
#include "board/KeyboardSpelling.h"

#include "board/SubmitInvoker.h"
#include "board/SymbolManager.h"
#include "board/SymbolSpawner.h"
#include "board/WCSymbolPlace.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScreenHitTest.h"

namespace board {

// Concrete throws unless the selection keeper is a SymbolManager, because Count, At and ClearList
// are needed beyond the interface.
KeyboardSpelling::KeyboardSpelling(ISymbolManager& symbolManager, SymbolSpawner& spawner,
                                   SubmitInvoker& submit, platform::Input& input,
                                   platform::ScreenHitTest* hitTest)
    : symbolManager(SubmitInvoker::Concrete(symbolManager)),
      spawner(spawner),
      submit(submit),
      input(input),
      hitTest(hitTest) {}

void KeyboardSpelling::Tick() {
  if (input.PointerHeldThisFrame()) return;
  for (const platform::Input::Stroke& stroke : input.StrokesThisFrame()) Press(stroke);
}

bool KeyboardSpelling::Reachable(const WCSymbolPlace& tile) const {
  // Without a hit tester every tile counts as reachable.
  return !hitTest || hitTest->Reaches(tile.gameObject());
}

bool KeyboardSpelling::BoardReachable() const {
  for (SymbolPlace* place : spawner.SymbolPlaces())
    if (auto* tile = dynamic_cast<WCSymbolPlace*>(place); tile && Reachable(*tile)) return true;
  return false;
}

bool KeyboardSpelling::Selected(const WCSymbolPlace& tile) const {
  for (std::size_t i = 0; i < symbolManager.Count(); ++i)
    if (symbolManager.At(i) == &tile) return true;
  return false;
}

void KeyboardSpelling::Press(const platform::Input::Stroke& stroke) {
  using Stroke = platform::Input::Stroke;
  switch (stroke.kind) {
    case Stroke::Letter:
      // Tiles are tried in the spawner's order. With two L tiles, the first L stroke takes the
      // first, the next stroke the second, and a third finds none and is dropped.
      for (SymbolPlace* place : spawner.SymbolPlaces()) {
        auto* tile = dynamic_cast<WCSymbolPlace*>(place);
        const std::string id = place->GetImageId();
        if (tile && !id.empty() && id.front() == stroke.letter && !Selected(*tile) &&
            Reachable(*tile)) {
          symbolManager.SetSymbolToList(tile);
          return;
        }
      }
      return;
    case Stroke::Backspace: {
      // With H, A, T selected n is 3, so the tile handed over again is At(1), the A.
      const std::size_t n = symbolManager.Count();
      if (n == 0 || !BoardReachable()) return;
      // Back onto the tile before the last, as a finger would; the first letter goes the way a
      // lone letter does when the finger lifts.
      if (n >= 2)
        symbolManager.SetSymbolToList(symbolManager.At(n - 2));
      else
        symbolManager.ClearList();
      return;
    }
    case Stroke::Enter:
      // A single letter also gets through to Submit, which clears it without firing a signal.
      if (symbolManager.Count() > 0 && BoardReachable()) submit.Submit();
      return;
    case Stroke::Space:
      return;
  }
}

}  // namespace board
