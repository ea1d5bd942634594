/*
 * Binds what the main menu's settings page needs, choosing its template by a remote flag.
 */
#include "settings/SettingInstaller.h"

#include <stdexcept>

#include "menus/BottomNavigationButton.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "services/remoteconfig/ValueGetter.h"
#include "settings/PausePanel.h"
#include "settings/PausePanelInstaller.h"
#include "settings/SettingSpawner.h"

namespace Setting {

void Installer::InstallBindings(platform::di::Container& container) const {
  // Both pointers are dereferenced below, so a missing one throws here, before anything is bound.
  if (!parent || !button)
    throw std::logic_error("Setting::Installer: the page's parent and its button are needed");
  container.BindInterfacesAndSelfTo<Spawner>().AsSingle();
  container.BindInstance<platform::GameObject>(*parent).WithId(Spawner::kParent);
  const bool referralView =
      RemoteConfig::ValueGetter::GetBool(PausePanel::Installer::ReferralViewKey);
  // The flag's key comes from the pause panel's installer, so one remote value picks the variant
  // in both places.
  PausePanel::Panel::BindFactory(container, referralView ? settingA : settingB);
  container.BindInstance<menus::BottomNavigationButton>(*button);
}

}  // namespace Setting
