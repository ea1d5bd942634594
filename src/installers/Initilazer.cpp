/*
 * Sets the HTTP headers, then loads the main menu in the background while the loading screen
 * shows. Start notes the time and begins the load, and Update lets the menu activate after
 * minimumLoadingSeconds.
 */
#include "installers/Initilazer.h"

#include "events/SceneNames.h"
#include "platform/app/Application.h"
#include "platform/app/Notifications.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "services/http/Http.h"

void Initilazer::InjectDependencies(platform::di::Container& container) {
  app = &container.Resolve<platform::IApplication>();
  scenes = &container.Resolve<platform::SceneManager>();
  // Optional: when nothing is bound this stays null and Start skips the notification steps.
  notifications = container.TryResolve<platform::INotificationService>();
}

void Initilazer::Awake() {
  Http::AddDefaultHeader("App-Version", app->Version());
  Http::AddDefaultHeader("Device-Id", app->DeviceUniqueIdentifier());
}

void Initilazer::Start() {
  app->SetTargetFrameRate(60);
  shownSince = platform::Time::UnscaledNow();
  LoadGame();
  if (notifications) {
    notifications->CancelAllDelivered();
    notifications->RequestPermission([](bool granted) {
      platform::log::Debug("notification permission ", granted ? "granted" : "refused");
    });
  }
}

void Initilazer::LoadGame() {
  load = scenes->LoadSceneAsync(SceneNames::kMainMenu);
  // Held back from the start, so a quick load cannot replace the loading screen before Update
  // allows it.
  load->allowSceneActivation = false;
}

void Initilazer::Update() {
  if (load && !load->allowSceneActivation &&
      platform::Time::UnscaledNow() - shownSince >= minimumLoadingSeconds)
    load->allowSceneActivation = true;
}
