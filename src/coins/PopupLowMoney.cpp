/*
 * Runs the low-money popup from its opening animation and screen report to its closing. Start
 * prepares what ClosePopup later uses.
 */
#include "coins/PopupLowMoney.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/analytics/EventTracker.h"

namespace coins {

void PopupLowMoney::Start() {
  if (basePanel && background) {
    panelAnimation = std::make_unique<shell::PanelAnimation>(*basePanel, *background);
    panelAnimation->StartAnimation();
  }
  if (closeButtonText) closeButtonText->SetText(buttonCloseText);
  if (eventTracker) eventTracker->ScreenView("low_money_money_modal", "low_money_money_modal");
}

void PopupLowMoney::ClosePopup() {
  // Further presses while the popup closes do nothing. panelAnimation is null here if the template
  // set no panel or background.
  if (closing) return;
  closing = true;
  shell::CloseAndDestroy(panelAnimation.get(), gameObject());
}

}  // namespace coins

template class platform::di::Injected<coins::PopupLowMoney>;
