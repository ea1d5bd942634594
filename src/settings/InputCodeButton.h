#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace services {
class VersionManager;
}  // namespace services
namespace platform {
class SignalBus;
}

namespace Setting {

// The settings page's way to enter a friend's invitation code, offered only to a new player: it
// hides when the game was updated since it was installed, when the code was already handled
// ("InvitationCodeShow"), or once a level beyond the first is open.
class InputCodeButton : public platform::Component, public platform::di::Injected<InputCodeButton> {
 public:
  static constexpr const char* InvitationCodeShow = "InvitationCodeShow";

  // Set by the template: what hides (the button's own node when none).
  platform::GameObject* button = nullptr;

  using Inject = platform::di::Args<services::VersionManager*, platform::SignalBus*>;
  void Construct(services::VersionManager* versions, platform::SignalBus* bus) {
    versionManager = versions;
    signalBus = bus;
  }
  bool Hidden() const;

 protected:
  void Start() override;

 private:
  services::VersionManager* versionManager = nullptr;
  platform::SignalBus* signalBus = nullptr;
};

}  // namespace Setting

extern template class platform::di::Injected<Setting::InputCodeButton>;
