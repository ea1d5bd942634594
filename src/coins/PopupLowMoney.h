#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/di/Factory.h"
#include "platform/di/Inject.h"
#include "platform/engine/Instantiate.h"
#include "shell/PanelAnimation.h"

namespace services {
class EventTracker;
}  // namespace services
namespace platform {
class GameObject;
class Graphic;
class Text;
}  // namespace platform

namespace coins {

// Tells the player the balance is too small for what they asked for.
class PopupLowMoney : public platform::Component, public platform::di::Injected<PopupLowMoney> {
 public:
  // (the bottom-navigation button the request came from, the close button's label)
  using Factory = platform::di::Factory<PopupLowMoney*(platform::GameObject*, std::string)>;

  // Set by the scene template.
  platform::Text* closeButtonText = nullptr;
  platform::Graphic* background = nullptr;
  platform::GameObject* basePanel = nullptr;

  std::string buttonCloseText;

  using Inject = platform::di::Args<services::EventTracker&>;
  void Construct(services::EventTracker& tracker) { eventTracker = &tracker; }
  // Wired to the close button.
  void ClosePopup();
  bool Closing() const { return closing; }

 protected:
  void Start() override;

 private:
  services::EventTracker* eventTracker = nullptr;
  std::unique_ptr<shell::PanelAnimation> panelAnimation;
  bool closing = false;
};

}  // namespace coins

extern template class platform::di::Injected<coins::PopupLowMoney>;
