/*
 * Runs the first scene: Awake sets the request headers, Start begins loading the main menu with
 * its activation held back, and Update releases it once the loading screen has had its minimum
 * time. Construct must come before Awake, which already uses `app`.
 */
#include "scenes/Initilazer.h"

#include "events/SceneNames.h"
#include "platform/app/Application.h"
#include "platform/core/Time.h"
#include "platform/di/Injected.h"
#include "services/http/Http.h"
#include "services/notifications/NotificationManager.h"

namespace scenes {

void Initilazer::Awake() {
  services::Http::AddDefaultHeader("App-Version", app->Version());
  services::Http::AddDefaultHeader("Device-Id", app->DeviceUniqueIdentifier());
}

void Initilazer::Start() {
  app->SetTargetFrameRate(60);
  shownSince = platform::Time::UnscaledNow();
  LoadGame();
  services::NotificationManager::DeleteAllDeliveredNotification();
  services::NotificationManager::RequestAuthorization();
}

void Initilazer::LoadGame() {
  load = scenes->LoadSceneAsync(events::SceneNames::kMainMenu);
  // Otherwise the menu could replace the loading screen as soon as it was loaded.
  load->allowSceneActivation = false;
}

void Initilazer::Update() {
  // With the default 0.8 seconds, a menu ready after 0.3 waits another 0.5. Unscaled time keeps
  // the wait independent of the time scale.
  if (load && !load->allowSceneActivation &&
      platform::Time::UnscaledNow() - shownSince >= minimumLoadingSeconds)
    load->allowSceneActivation = true;
}

}  // namespace scenes

template class platform::di::Injected<scenes::Initilazer>;
