/*
 * Binds the factory that makes the exit question from the installer's template.
 */
#include "settings/ExitAppInstaller.h"

#include "settings/ExitAppPanel.h"

namespace ExitApp {

void Installer::InstallBindings(platform::di::Container& container) const {
  ExitAppPanel::BindFactory(container, panel);
}

}  // namespace ExitApp
