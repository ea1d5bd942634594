/*
 * Prepares the main menu scene: it reports the screen view, binds the map progress, starts the
 * music and then looks for a setting left by the scene before.
 */
#include "map/LevelMapInstaller.h"

#include "content/ContentInstaller.h"
#include "events/MenuLevelMapSceneSetting.h"
#include "platform/di/Container.h"
#include "services/analytics/EventTracker.h"
#include "words/SoundManager.h"

namespace map {

void LevelMapInstaller::InstallBindings(platform::di::Container& c) {
  eventTracker = &c.Resolve<services::EventTracker>();
  eventTracker->ScreenView("main_menu", "main_menu");
  content::ContentInstaller::BindLevelMapData(c);
  soundManager = &c.Resolve<words::SoundManager>();
  soundManager->PlayMusic();
  // The setting is optional: without it the pointer is null and CheckInjectedSetting does nothing.
  menuLevelMapSceneSetting = c.TryResolve<events::MenuLevelMapSceneSetting>();
  CheckInjectedSetting();
}

void LevelMapInstaller::CheckInjectedSetting() {
  if (menuLevelMapSceneSetting && menuLevelMapSceneSetting->OpenSeasonList) OnSeasonEnded.Invoke();
}

}  // namespace map
