#include "scenes/Initilazer.h"

#include "events/SceneNames.h"
#include "platform/app/Application.h"
#include "platform/core/Time.h"
#include "platform/di/Injected.h"
#include "services/http/Http.h"
#include "services/notifications/NotificationManager.h"

void Initilazer::Awake() {
  Http::AddDefaultHeader("App-Version", app->Version());
  Http::AddDefaultHeader("Device-Id", app->DeviceUniqueIdentifier());
}

void Initilazer::Start() {
  app->SetTargetFrameRate(60);
  shownSince = platform::Time::UnscaledNow();
  LoadGame();
  NotificationManager::DeleteAllDeliveredNotification();
  NotificationManager::RequestAuthorization();
}

void Initilazer::LoadGame() {
  load = scenes->LoadSceneAsync(SceneNames::kMainMenu);
  load->allowSceneActivation = false;
}

void Initilazer::Update() {
  if (load && !load->allowSceneActivation &&
      platform::Time::UnscaledNow() - shownSince >= minimumLoadingSeconds)
    load->allowSceneActivation = true;
}

template class platform::di::Injected<Initilazer>;
