/*
 * Runs one showing of a modal: Init stores the collaborators, starts the opening animation and
 * subscribes, and the panel then closes either on a ShowPartOfText signal without symbol or
 * through Cancel. Both ways end in DisablePanel, Cancel only after the closing animation if there
 * is one. OnDestroy drops the subscriptions still held.
 */
#include "hints/HintPanel.h"

#include "platform/core/GameObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace hints {

void HintPanel::Init(platform::SignalBus& bus, coins::ResourceManager& coins, std::int32_t price,
                     services::EventTracker* tracker, LevelMap::LevelDataHandler* levels) {
  signalBus = &bus;
  resourceManager = &coins;
  coin = price;
  eventTracker = tracker;
  levelDataHandler = levels;
  if (modalTransform && panel) {
    panelAnimation = std::make_unique<shell::PanelAnimation>(*modalTransform, *panel);
    panelAnimation->StartAnimation();
  }
  bus.Subscribe<GameEvents::ShowPartOfText, &HintPanel::OnShowPartOfTextComplete>(this);
}

// The hint's own announcement that picking starts comes through here too.
void HintPanel::OnShowPartOfTextComplete(const GameEvents::ShowPartOfText& s) {
  if (s.symbol) return;
  DisablePanel();
  // One pick closes the panel, so later picks must not reach it.
  signalBus->Unsubscribe<GameEvents::ShowPartOfText, &HintPanel::OnShowPartOfTextComplete>(this);
}

void HintPanel::Cancel() {
  // Nothing clears closing, so CancelPartOfText goes out at most once per panel; before Init there
  // is no bus to fire on.
  if (closing || !signalBus) return;
  closing = true;
  signalBus->Fire<GameEvents::CancelPartOfText>();
  if (!panelAnimation) {
    DisablePanel();
    return;
  }
  // The panel may be destroyed before the animation ends, for example when a new use replaces it,
  // so the callback holds a weak reference.
  panelAnimation->EndAnimation([self = platform::WeakRef<HintPanel>(this)] {
    if (self) self->DisablePanel();
  });
}

// The node goes inactive at once; the fades only leave it transparent for the next showing.
void HintPanel::DisablePanel() {
  if (!panel) return;
  for (platform::Graphic* g : panel->gameObject().GetComponentsInChildren<platform::Graphic>(true))
    platform::Tween::Fade(*g, 0, kFadeDuration).SetUpdate(true);
  panel->gameObject().SetActive(false);
}

void HintPanel::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

}  // namespace hints
