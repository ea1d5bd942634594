/*
 * Fills the project container by running the installers one after another; later steps may depend
 * on earlier bindings, so keep the order.
 */
#include "scenes/ProjectContext.h"

#include "coins/PopupLowMoney.h"
#include "scenes/CoinMaterial.h"
#include "scenes/NoticeMaterial.h"

#include "installers/BoardBindings.h"
#include "installers/GameInstaller.h"
#include "installers/LevelDataInstaller.h"
#include "installers/PlayInstallers.h"
#include "installers/SignalInstaller.h"
#include "installers/SoundInstallers.h"
#include "menus/LevelLoadFailure.h"

void ProjectContext::Install(platform::di::Container& container) {
  SignalInstaller().InstallBindings(container);
  SoundInstallers::InstallProject(container);
  GameInstaller().InstallBindings(container);
  PlayInstallers::InstallProject(container);
  PopupLowMoney::BindFactory(container, CoinMaterial::LowMoneyPopupTemplate());
  BoardBindings::InstallProject(container);
  LevelDataInstaller().InstallBindings(container);
  LevelLoadFailure::Bind(container);
  // Creates a live object and not just bindings: it resolves SceneManager from this container at
  // once, so that must be bound by now.
  NoticeMaterial::BuildPlayerDataNotice(container);
}
