/*
 * Fades the map page's title in at start and on each visit, and the settings node on visits only.
 */
#include "menus/EmptyBottomNavigationPanel.h"

#include "events/Texts.h"
#include "menus/GraphicFade.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace menus {

void EmptyBottomNavigationPanel::OnEnablePanel() {
  ShowTitle();
  if (setting) menus::FadeGraphics(*setting, 1, Duration / 2);
}

void EmptyBottomNavigationPanel::ShowTitle() {
  if (!titleText) return;
  titleText->SetText(events::Texts::Get(events::Texts::Key::MapPage));
  // Stops the earlier fade before its handle is overwritten.
  titleFade.Kill();
  titleFade = platform::Tween::Fade(*titleText, 1, Duration).SetUpdate(true);
}

}  // namespace menus
