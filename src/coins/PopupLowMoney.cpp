#include "coins/PopupLowMoney.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/analytics/EventTracker.h"

void PopupLowMoney::BindFactory(platform::di::Container& container,
                                platform::Template popupTemplate) {
  container.BindFactory<PopupLowMoney*(platform::GameObject*, std::string)>(
      [popupTemplate = std::move(popupTemplate)](platform::di::Container& c, platform::GameObject*,
                                                 std::string closeText) {
        auto& scenes = c.Resolve<platform::SceneManager>();
        platform::SceneContext* active = scenes.active();
        if (!active)
          throw std::logic_error("PopupLowMoney: there is no active scene to open it in");
        platform::GameObject& root = platform::InstantiateRoot(
            popupTemplate, "PopupLowMoney", active->scene(), active->container());
        auto* popup = root.GetComponentInChildren<PopupLowMoney>(true);
        if (!popup) throw std::logic_error("PopupLowMoney: the template has no PopupLowMoney");
        popup->buttonCloseText = std::move(closeText);
        return popup;
      });
}

void PopupLowMoney::Start() {
  if (basePanel && background) {
    panelAnimation = std::make_unique<PanelAnimation>(*basePanel, *background);
    panelAnimation->StartAnimation();
  }
  if (closeButtonText) closeButtonText->SetText(buttonCloseText);
  if (eventTracker) eventTracker->ScreenView("low_money_money_modal", "low_money_money_modal");
}

void PopupLowMoney::ClosePopup() {
  if (closing) return;
  closing = true;
  CloseAndDestroy(panelAnimation.get(), gameObject());
}

template class platform::di::Injected<PopupLowMoney>;
