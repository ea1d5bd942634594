#pragma once

#include "platform/core/Component.h"
#include "platform/di/Container.h"

// Lives for the whole run and hands the engine's pause, focus and quit notices to the registry.
class CustomLifeCycleInvoker : public platform::Component, public platform::di::IInjectable {
 public:
  void InjectDependencies(platform::di::Container& container) override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 protected:
  void OnDestroy() override;
};
