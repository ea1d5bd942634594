/*
 * Watches the pointer each tick and, on release, submits the selected letters as a SubmitEvent or
 * clears a lone one. Where the press began is remembered in pressOnButton until the release, which
 * may happen somewhere else. KeyboardSpelling calls Submit directly and so bypasses that check.
 */
#include "board/SubmitInvoker.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "board/SymbolManager.h"
#include "board/WCSymbolPlace.h"
#include "events/BoardEvents.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/ScreenHitTest.h"

namespace board {

SymbolManager& SubmitInvoker::Concrete(ISymbolManager& symbolManager) {
  auto* concrete = dynamic_cast<SymbolManager*>(&symbolManager);
  if (!concrete) throw std::logic_error("the board needs the SymbolManager selection keeper");
  return *concrete;
}

namespace {
// A control other than a letter tile (the tiles are buttons too).
bool IsButton(const platform::GameObject* node) {
  // Climbs from the node that was hit, which may be a child of the control. The tile test comes
  // first on each node, so a tile that carries a Button still counts as a tile.
  for (; node; node = node->parent()) {
    if (node->GetComponent<WCSymbolPlace>()) return false;
    if (const auto* button = node->GetComponent<platform::Button>();
        button && button->IsActiveAndEnabled())
      return true;
  }
  return false;
}
}  // namespace

SubmitInvoker::SubmitInvoker(ISymbolManager& symbolManager, platform::SignalBus& signalBus,
                             platform::Input& input, platform::ScreenHitTest* hitTest)
    : symbolManager(Concrete(symbolManager)),
      signalBus(signalBus),
      input(input),
      hitTest(hitTest) {}

void SubmitInvoker::Tick() {
  // Handled before any input, so a release under an open popup submits nothing, and the flag from
  // an earlier press does not linger.
  if (platform::Popup::AnyOpen()) {
    if (symbolManager.Count() > 0) symbolManager.ClearList();
    pressOnButton = false;
    return;
  }
  // Runs before the release test, so a press and release within one tick are judged by their own
  // starting point.
  if (input.PointerPressedThisFrame())
    pressOnButton = hitTest && IsButton(hitTest->TopmostAt(input.PointerPosition()));
  if (!input.PrimaryPointerReleasedThisFrame()) return;
  if (!pressOnButton) Submit();
  pressOnButton = false;
}

void SubmitInvoker::Submit() {
  std::vector<std::string> ids = symbolManager.GetListOfSymbols();
  if (ids.empty()) return;
  // A single letter is never a word.
  if (ids.size() == 1) {
    symbolManager.ClearList();
    return;
  }
  GameEvents::SubmitEvent submit;
  submit.answer.reserve(ids.size());
  // An empty id still takes a place, keeping answer and imageIds the same length: "H", "", "T"
  // becomes 'H', '\0', 'T'.
  for (const std::string& id : ids) submit.answer.push_back(id.empty() ? '\0' : id.front());
  submit.imageIds = std::move(ids);
  signalBus.Fire(submit);
}

}  // namespace board
