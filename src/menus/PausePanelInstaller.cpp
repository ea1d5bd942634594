/*
 * Binds the pause panel's factory with `panelA` for the referral view, otherwise `panelB`.
 */
#include "menus/PausePanelInstaller.h"

#include "menus/PausePanel.h"

namespace PausePanel {

void Installer::InstallBindings(platform::di::Container& container, bool referralView) const {
  Panel::BindFactory(container, referralView ? panelA : panelB);
}

}  // namespace PausePanel
