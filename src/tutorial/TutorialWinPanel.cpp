/*
 * Draws attention to the show-answers buttons on the win panel until one has been clicked, which
 * is stored for later runs. Start pulses or hides them by level, and after a stored click leaves
 * them as they are.
 */
#include "tutorial/TutorialWinPanel.h"

#include "content/LevelMapDataHandler.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/engine/Prefs.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tween.h"

namespace tutorial {

void TutorialWinPanel::Start() {
  if (platform::Prefs::Store().GetInt(kClickedKey, 0) == 1) return;
  // After a win the level number already names the next level.
  const bool pulse = levelDataHandler->Data().LevelNumber - 1 > 2;
  for (platform::GameObject* button : showAnswersButtons) {
    if (!button) continue;
    // With the level number at 4, level 3 was just won and the buttons pulse; at 3 they are
    // hidden.
    if (pulse)
      platform::Tween::Scale(button->transform(), kPulseScale, kPulseSeconds)
          .SetLoops(-1, platform::LoopType::Yoyo)
          .SetUpdate(true);
    else
      button->SetActive(false);
  }
}

void TutorialWinPanel::ShowAnswersButtonClick() {
  platform::Prefs::Store().SetInt(kClickedKey, 1);
  // Saved at once, so the click is not left waiting for a later save.
  platform::Prefs::Store().Save();
}

}  // namespace tutorial

template class platform::di::Injected<tutorial::TutorialWinPanel>;
