#pragma once

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class Input;
class Scene;
}  // namespace platform

// A full-screen page that the device's back key closes (Escape on the desktop).
class PageBase : public platform::Component, public platform::di::IInjectable {
 public:
  void InjectDependencies(platform::di::Container& container) override;
  // Destroys the page's node; a page that must do more first overrides it.
  virtual void Close();
  // A page closing this frame still counts: the back key that closes it does nothing else.
  static bool AnyOpen(const platform::Scene& scene);

 protected:
  void Update() override;

 private:
  const platform::Input* input = nullptr;
};
