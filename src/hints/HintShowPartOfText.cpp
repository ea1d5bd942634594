#include "hints/HintShowPartOfText.h"

#include <utility>

#include "content/LevelMapDataHandler.h"
#include "events/BoardEvents.h"
#include "hints/HintManager.h"
#include "hints/HintPanel.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "play/AnswerSymbolGroupSpawner.h"

void HintShowPartOfText::InjectDependencies(platform::di::Container& c) {
  HintButtonBase::InjectDependencies(c);
  container = &c;
  spawner = &c.Resolve<AnswerSymbolGroupSpawner>();
  levelDataHandler = c.TryResolve<LevelMap::LevelDataHandler>();
}

void HintShowPartOfText::Start() {
  HintButtonBase::Start();
  if (signalBus)
    signalBus->Subscribe<GameEvents::ShowPartOfText, &HintShowPartOfText::CountPickedTile>(this);
}

void HintShowPartOfText::CountPickedTile(const GameEvents::ShowPartOfText& s) {
  if (!s.symbol && hintManager) hintManager->AddPartOfTextHintUseCount();
}

void HintShowPartOfText::HintUse(std::function<void()>) {
  std::vector<std::string> completed = spawner->GetAnswerComplete();
  // One panel at a time: a use while one is open replaces it.
  if (HintPanel* previous = instanceOfPanel.get()) previous->gameObject().Destroy();
  platform::GameObject& parent = canvas ? *canvas : gameObject();
  platform::GameObject& made = platform::Instantiate(hintPanel, "HintPanel", parent, *container);
  HintPanel* panel = made.GetComponentInChildren<HintPanel>(true);
  instanceOfPanel = panel;
  if (panel) panel->Init(*signalBus, *resourceManager, GetPrice(), eventTracker, levelDataHandler);
  signalBus->Fire<GameEvents::ClearButtonClick>();

  platform::Tween::DelayedCall(
      kPickDelay,
      [bus = signalBus, group = spawner, completed = std::move(completed)] {
        bus->Fire(GameEvents::ShowPartOfText{true, "", completed, group});
      },
      true)
      .SetTarget(this);
}
