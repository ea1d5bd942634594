#include "map/LevelMapInstaller.h"

#include "content/ContentInstaller.h"
#include "events/MenuLevelMapSceneSetting.h"
#include "platform/di/Container.h"
#include "services/analytics/EventTracker.h"
#include "words/SoundManager.h"

void LevelMapInstaller::InstallBindings(platform::di::Container& c) {
  eventTracker = &c.Resolve<EventTracker>();
  eventTracker->ScreenView("main_menu", "main_menu");
  ContentInstaller::BindLevelMapData(c);
  soundManager = &c.Resolve<SoundManager>();
  soundManager->PlayMusic();
  menuLevelMapSceneSetting = c.TryResolve<MenuLevelMapSceneSetting>();
  CheckInjectedSetting();
}

void LevelMapInstaller::CheckInjectedSetting() {
  if (menuLevelMapSceneSetting && menuLevelMapSceneSetting->OpenSeasonList) OnSeasonEnded.Invoke();
}
