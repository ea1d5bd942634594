/*
 * Fills the project-wide container by running the project installers one after another in a fixed
 * order. Each step adds its bindings to the same container and nothing is handed from step to
 * step, so the sequence of calls is the only thing that ties them together. Put a new binding
 * after whatever it needs while it installs.
 */
#include "scenes/ProjectContext.h"

#include "coins/PopupLowMoney.h"
#include "scenes/CoinMaterial.h"
#include "scenes/MenuMaterial.h"
#include "scenes/NoticeMaterial.h"

#include "installers/BoardBindings.h"
#include "installers/GameInstaller.h"
#include "installers/LevelDataInstaller.h"
#include "installers/PlayInstallers.h"
#include "installers/SignalInstaller.h"
#include "installers/SoundInstallers.h"
#include "map/DailyHabit.h"
#include "map/LevelLoadFailure.h"
#include "platform/core/GameObject.h"
#include "review/ReviewInstaller.h"
#include "services/remoteconfig/Initializer.h"
#include "services/remoteconfig/Installer.h"

void ProjectContext::Install(platform::di::Container& container) {
  SignalInstaller().InstallBindings(container);
  // Before any scene: the menu's installers read the switches while they install.
  RemoteConfig::Installer remoteConfig;
  // Captures nothing, so it stays valid if it is called after this function has returned.
  remoteConfig.initializer = [](platform::GameObject& root) {
    root.AddComponent<RemoteConfig::Initializer>();
  };
  remoteConfig.InstallBindings(container);
  SoundInstallers::InstallProject(container);
  GameInstaller().InstallBindings(container);
  PlayInstallers::InstallProject(container);
  ReviewInstaller::InstallProject(container, MenuMaterial::kWordsOpens);
  // After the coins and the review: today's gift is paid as the project starts.
  DailyHabit::Bind(container);
  PopupLowMoney::BindFactory(container, CoinMaterial::LowMoneyPopupTemplate());
  BoardBindings::InstallProject(container);
  LevelDataInstaller().InstallBindings(container);
  LevelLoadFailure::Bind(container);
  NoticeMaterial::BuildPlayerDataNotice(container);
}
