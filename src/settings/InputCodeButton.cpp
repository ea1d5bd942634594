/*
 * Decides once, at Start, whether the invitation code button stays: it either switches the node
 * off or announces the button on the signal bus, never both.
 */
#include "settings/InputCodeButton.h"

#include "content/LevelMapData.h"
#include "events/MenuEvents.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/engine/Prefs.h"
#include "platform/signals/SignalBus.h"
#include "services/version/VersionManager.h"

namespace Setting {

bool InputCodeButton::Hidden() const {
  const bool updated =
      versionManager && versionManager->GetFirstVersion() != versionManager->GetCurrentVersion();
  // Without an installed store the code counts as not handled.
  const bool handled =
      platform::Prefs::Installed() && platform::Prefs::Store().GetBool(InvitationCodeShow, false);
  // A last level of 1 keeps the button, 2 hides it.
  return updated || handled || content::LevelMapData::GetLastLevel() > 1;
}

void InputCodeButton::Start() {
  if (Hidden()) {
    (button ? button : &gameObject())->SetActive(false);
    return;
  }
  if (signalBus) signalBus->Fire(GameEvents::InputCodeButtonCreated{this});
}

}  // namespace Setting

template class platform::di::Injected<Setting::InputCodeButton>;
