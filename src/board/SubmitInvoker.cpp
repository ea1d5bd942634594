#include "board/SubmitInvoker.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "board/SymbolManager.h"
#include "events/GameEvents.h"
#include "platform/input/Input.h"
#include "platform/signals/SignalBus.h"

SymbolManager& SubmitInvoker::Concrete(ISymbolManager& symbolManager) {
  auto* concrete = dynamic_cast<SymbolManager*>(&symbolManager);
  if (!concrete) throw std::logic_error("the board needs the SymbolManager selection keeper");
  return *concrete;
}

SubmitInvoker::SubmitInvoker(ISymbolManager& symbolManager, platform::SignalBus& signalBus,
                             platform::Input& input)
    : symbolManager(Concrete(symbolManager)), signalBus(signalBus), input(input) {}

void SubmitInvoker::Tick() {
  if (input.PrimaryPointerReleasedThisFrame()) Submit();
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
  for (const std::string& id : ids) submit.answer.push_back(id.empty() ? '\0' : id.front());
  submit.imageIds = std::move(ids);
  signalBus.Fire(submit);
}
