/*
 * Picks one of two templates by a remote flag and binds the pause panel's factory to that choice.
 */
#include "settings/PausePanelInstaller.h"

#include "settings/PausePanel.h"
#include "services/remoteconfig/ValueGetter.h"

namespace PausePanel {

void Installer::InstallBindings(platform::di::Container& container) const {
  const bool referralView = RemoteConfig::ValueGetter::GetBool(ReferralViewKey);
  Panel::BindFactory(container, referralView ? panelA : panelB);
}

}  // namespace PausePanel
