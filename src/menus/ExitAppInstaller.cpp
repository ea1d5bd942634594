/*
 * Registers the exit panel's factory with the container, giving it `panel`.
 */
#include "menus/ExitAppInstaller.h"

#include "menus/ExitAppPanel.h"

namespace ExitApp {

void Installer::InstallBindings(platform::di::Container& container) const {
  ExitAppPanel::BindFactory(container, panel);
}

}  // namespace ExitApp
