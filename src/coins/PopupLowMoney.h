#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Instantiate.h"
#include "shell/PanelAnimation.h"

class EventTracker;
namespace platform {
class GameObject;
class Graphic;
class Text;
}  // namespace platform

// Tells the player the balance is too small for what they asked for.
class PopupLowMoney : public platform::Component, public platform::di::IInjectable {
 public:
  // (the bottom-navigation button the request came from, the close button's label)
  using Factory = platform::di::Factory<PopupLowMoney*(platform::GameObject*, std::string)>;

  // Set by the scene template.
  platform::Text* closeButtonText = nullptr;
  platform::Graphic* background = nullptr;
  platform::GameObject* basePanel = nullptr;

  std::string buttonCloseText;

  void InjectDependencies(platform::di::Container& container) override;
  // Wired to the close button.
  void ClosePopup();
  bool Closing() const { return closing; }

 protected:
  void Start() override;

 private:
  EventTracker* eventTracker = nullptr;
  std::unique_ptr<PanelAnimation> panelAnimation;
  bool closing = false;
};
