#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "platform/di/Inject.h"
#include "platform/engine/Instantiate.h"
#include "shell/PanelAnimation.h"

namespace settings {
class NativeBannerAdLoader;
}  // namespace settings
namespace platform {
class Graphic;
class IApplication;
}  // namespace platform

namespace ExitApp {

// Asks whether the player wants to leave the game. Leaving quits the way closing the window
// does, so every scope is disposed and every store written before the process ends.
class ExitAppPanel : public platform::Component, public platform::di::Injected<ExitAppPanel> {
 public:
  using Factory = platform::di::Factory<ExitAppPanel*(platform::GameObject&)>;
  static void BindFactory(platform::di::Container& container, platform::Template panelTemplate);

  // Set by the template.
  platform::GameObject* basePanel = nullptr;
  platform::Graphic* background = nullptr;
  settings::NativeBannerAdLoader* nativeBannerAdLoader = nullptr;

  using Inject = platform::di::Args<platform::IApplication*>;
  void Construct(platform::IApplication* app) { application = app; }
  // Wired to the stay button.
  void Close();
  // Wired to the exit button.
  void Exit();
  bool Closing() const { return closing; }

 protected:
  void Start() override;

 private:
  platform::IApplication* application = nullptr;
  std::unique_ptr<shell::PanelAnimation> panelAnimation;
  bool closing = false;
};

}  // namespace ExitApp

extern template class platform::di::Injected<ExitApp::ExitAppPanel>;
