#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class SceneManager;
}

namespace shell {

// Lives for the whole run and hands the engine's pause, focus and quit notices to the registry.
class CustomLifeCycleInvoker : public platform::Component,
                               public platform::di::Injected<CustomLifeCycleInvoker> {
 public:
  using Inject = platform::di::Args<platform::SceneManager&>;
  void Construct(platform::SceneManager& scenes);
  void OnApplicationPause(bool pause) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 protected:
  void OnDestroy() override;
};

}  // namespace shell

extern template class platform::di::Injected<shell::CustomLifeCycleInvoker>;
