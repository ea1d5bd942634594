#include "menus/ComingSoonPanel.h"

#include "menus/GraphicFade.h"
#include "platform/core/GameObject.h"

void ComingSoonPanel::OnEnablePanel() {
  if (message) Menus::FadeGraphics(*message, 1, Duration);
}

// Faded out while off screen, so the next visit brings it in again.
void ComingSoonPanel::OnDisablePanel() {
  if (message) Menus::FadeGraphics(*message, 0, Duration);
}
