#pragma once

#include <memory>

#include "events/GameEvents.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/signals/SignalBus.h"

// Binds the application's one root bus and declares every game event on it. Scene scopes bind
// a bus of their own made from this one (see SceneContext), so scene registrations end with
// their scene while the declarations stay.
class BaseSignalInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& container) override {
    auto bus = std::make_shared<platform::SignalBus>();
    DeclareGameEvents(*bus);
    container.BindInstance<platform::SignalBus>(std::move(bus));
  }
};
