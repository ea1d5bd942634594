/*
 * Opens a HintPanel for a use and, after a short delay, fires ShowPartOfText with symbol true to
 * start the picking. A later ShowPartOfText with symbol false reports the picked tile, which
 * closes the panel and adds to the use count. The same signal type therefore serves both steps,
 * and symbol tells them apart.
 */
#include "hints/HintShowPartOfText.h"

#include <utility>

#include "content/IAnswerRows.h"
#include "content/LevelMapDataHandler.h"
#include "events/BoardEvents.h"
#include "hints/HintManager.h"
#include "hints/HintPanel.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"

namespace hints {

void HintShowPartOfText::Construct(platform::Instantiator scope, content::IAnswerRows& rows,
                                   LevelMap::LevelDataHandler* level) {
  panels = scope;
  spawner = &rows;
  levelDataHandler = level;
}

void HintShowPartOfText::Start() {
  HintButtonBase::Start();
  if (signalBus)
    signalBus->Subscribe<GameEvents::ShowPartOfText, &HintShowPartOfText::CountPickedTile>(this);
}

void HintShowPartOfText::CountPickedTile(const GameEvents::ShowPartOfText& s) {
  // Counted on the pick, not when the panel opens, so a cancelled use adds nothing.
  if (!s.symbol && hintManager) hintManager->AddPartOfTextHintUseCount();
}

void HintShowPartOfText::HintUse(std::function<void()>) {
  std::vector<std::string> completed = spawner->GetAnswerComplete();
  // One panel at a time: a use while one is open replaces it.
  if (HintPanel* previous = instanceOfPanel.get()) previous->gameObject().Destroy();
  platform::GameObject& parent = canvas ? *canvas : gameObject();
  platform::GameObject& made = panels.Instantiate(hintPanel, "HintPanel", parent);
  HintPanel* panel = made.GetComponentInChildren<HintPanel>(true);
  instanceOfPanel = panel;
  if (panel) panel->Init(*signalBus, *resourceManager, GetPrice(), eventTracker, levelDataHandler);
  signalBus->Fire<GameEvents::ClearButtonClick>();

  platform::Tween::DelayedCall(
      kPickDelay,
      [bus = signalBus, rows = spawner, completed = std::move(completed)] {
        // The completed answers date from the moment of use, while PartOfTextOffered is read only
        // now, after the 0.4 s delay.
        bus->Fire(GameEvents::ShowPartOfText{true, "", completed, rows->PartOfTextOffered()});
      },
      true)
      .SetTarget(this);
}

}  // namespace hints

template class platform::di::Injected<hints::HintShowPartOfText, hints::HintButtonBase>;
