/*
 * Prepares the hidden panel in two stages, labels at the level's start and the rest at the win,
 * then opens it from a delayed call.
 */
#include "play/WinPanelActivator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "play/WinPanel.h"

namespace play {

void WinPanelActivator::Start() {
  if (_winPanel) _winPanel->PrepareLabels();
}

void WinPanelActivator::ActiveWinPanel(WinPanelType type, float delay) {
  if (_winPanel) _winPanel->Prepare();
  // Held weakly because the panel may be destroyed during the delay; the callback then finds null
  // and does nothing.
  platform::WeakRef<WinPanel> panel(_winPanel);
  platform::Tween::DelayedCall(
      delay,
      [panel, type] {
        WinPanel* p = panel.get();
        if (!p) return;
        p->gameObject().SetActive(true);
        p->Init(type);
      },
      /*unscaled=*/true)
      .SetTarget(this);
}

}  // namespace play
