#include "installers/Initilazer.h"

#include "events/SceneNames.h"
#include "platform/app/Application.h"
#include "platform/app/Notifications.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "services/Http.h"

void Initilazer::InjectDependencies(platform::di::Container& container) {
  app_ = &container.Resolve<platform::IApplication>();
  scenes_ = &container.Resolve<platform::SceneManager>();
  notifications_ = container.TryResolve<platform::INotificationService>();
}

void Initilazer::Awake() {
  Http::AddDefaultHeader("App-Version", app_->Version());
  Http::AddDefaultHeader("Device-Id", app_->DeviceUniqueIdentifier());
}

void Initilazer::Start() {
  app_->SetTargetFrameRate(60);
  shownSince_ = platform::Time::UnscaledNow();
  LoadGame();
  if (notifications_) {
    notifications_->CancelAllDelivered();
    notifications_->RequestPermission([](bool granted) {
      platform::log::Debug("notification permission ", granted ? "granted" : "refused");
    });
  }
}

void Initilazer::LoadGame() {
  load_ = scenes_->LoadSceneAsync(SceneNames::kMainMenu);
  load_->allowSceneActivation = false;
}

void Initilazer::Update() {
  if (load_ && !load_->allowSceneActivation &&
      platform::Time::UnscaledNow() - shownSince_ >= minimumLoadingSeconds)
    load_->allowSceneActivation = true;
}
