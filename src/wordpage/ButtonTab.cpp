/*
 * Turns a press on one tab into a signal that each subscribed tab answers, the pressed one
 * included. Click only fires the signal; the panel's slide, its notice and the label's alpha are
 * all handled in Navigate. Start records the panel's height for the slides to reuse, and OnDestroy
 * ends the tween and the subscription.
 */
#include "wordpage/ButtonTab.h"

#include "menus/IButtonNavigationPanel.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Text.h"

namespace wordpage {

void ButtonTab::Start() {
  if (signalBus)
    signalBus->Subscribe<GameEvents::ClickOnNavigationWordTab, &ButtonTab::Navigate>(this);
  if (!buttonNavigationPanel || !buttonNavigationPanel->rectTransform()) return;
  platform::RectTransform& rect = *buttonNavigationPanel->rectTransform();
  localPositionY = rect.anchoredPosition().y;
  // Placed as if tab 0 were current. No panel is told anything here and no label alpha is set;
  // that waits for the first signal.
  rect.SetAnchoredPosition({PanelX(0), localPositionY});
}

float ButtonTab::PanelX(std::int32_t current) const {
  // With index 2 and tab 0 pressed this gives 2 x 720 = 1440, or -1440 when rightToLeft is set.
  return static_cast<float>(index - current) * (rightToLeft ? -Width : Width);
}

void ButtonTab::Click() {
  if (signalBus)
    signalBus->Fire(GameEvents::ClickOnNavigationWordTab{&gameObject(), static_cast<int>(index)});
}

void ButtonTab::Navigate(const GameEvents::ClickOnNavigationWordTab& data) {
  if (buttonNavigationPanel && buttonNavigationPanel->rectTransform()) {
    // A press during a slide replaces it; two live tweens would both write the same position.
    move.Kill();
    move = platform::Tween::AnchorPos(*buttonNavigationPanel->rectTransform(),
                                      {PanelX(data.buttonId), localPositionY}, SlideDuration)
               .SetUpdate(true);
  }
  auto* panel = buttonNavigationPanel
                    ? buttonNavigationPanel->GetComponent<menus::IButtonNavigationPanel>()
                    : nullptr;
  if (data.buttonId == index) {
    if (panel) panel->OnEnablePanel();
    SetEnableColor();
  } else {
    if (panel) panel->OnDisablePanel();
    SetDisableColor();
  }
}

void ButtonTab::SetTextAlpha(float alpha) {
  if (text) text->SetAlpha(alpha);
}

void ButtonTab::OnDestroy() {
  move.Kill();
  if (signalBus) signalBus->UnsubscribeOwner(this);
  signalBus = nullptr;
}

}  // namespace wordpage

template class platform::di::Injected<wordpage::ButtonTab>;
