/*
 * Runs the level banner's panel: early levels remove the icon and this component, later ones hide
 * the icon and prepare the animation that the two click handlers play.
 */
#include "settings/NativeAds.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/ui/Graphic.h"

namespace settings {

void NativeAdPanelCreator::Start() {
  // With no number injected levelNumber is still 0, which is below 3, so the banner goes then too.
  if (levelNumber < kFirstLevelWithBanner) {
    if (icon) icon->Destroy();
    icon = nullptr;
    gameObject().DestroyComponent(*this);
    return;
  }
  if (icon) icon->SetActive(false);
  if (panel && backPanel)
    panelAnimation = std::make_unique<shell::PanelAnimation>(*panel, *backPanel);
}

void NativeAdPanelCreator::ClickOnBanner() {
  if (!backPanel || !panelAnimation) return;
  backPanel->gameObject().SetActive(true);
  panelAnimation->StartAnimation();
}

void NativeAdPanelCreator::ClickOnClose() {
  if (!backPanel || !panelAnimation) return;
  platform::Graphic* back = backPanel;
  panelAnimation->EndAnimation([back] { back->gameObject().SetActive(false); });
}

}  // namespace settings

template class platform::di::Injected<settings::NativeAdPanelCreator>;
