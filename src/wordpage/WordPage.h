#pragma once

#include "menus/IButtonNavigationPanel.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"

namespace services {
class EventTracker;
}  // namespace services
namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace wordpage {

// The main menu's words page: its title and the word counter of the top bar come in when the
// page comes on screen (after the settings object, where there is one, has faded out) and the
// counter goes when the page leaves.
class WordPage : public platform::Component,
                 public menus::IButtonNavigationPanel,
                 public platform::di::Injected<WordPage> {
 public:
  static constexpr float Duration = 0.5f;

  // Set by the scene.
  platform::Text* titleText = nullptr;
  platform::GameObject* wordCounter = nullptr;
  platform::GameObject* setting = nullptr;  // optional

  using Inject = platform::di::Args<services::EventTracker*>;
  void Construct(services::EventTracker* tracker) { eventTracker = tracker; }

  void OnEnablePanel() override;
  void OnDisablePanel() override { DisableWordPageObjectInTopPage(); }
  bool EnableNotificationBadge() override { return false; }

  void DisableSetting();
  void EnableWordPageObjectInTopPage();
  void DisableWordPageObjectInTopPage();
  void Close();

 protected:
  void Start() override;
  void OnDestroy() override { titleFade.Kill(); }

 private:
  services::EventTracker* eventTracker = nullptr;
  platform::Tween titleFade;
};

}  // namespace wordpage

extern template class platform::di::Injected<wordpage::WordPage>;
