#pragma once

#include <cstdint>

#include "events/MenuEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace menus {
class IButtonNavigationPanel;
}  // namespace menus
namespace platform {
class GameObject;
class Image;
class SignalBus;
}  // namespace platform

namespace menus {

// One button of the main menu's bottom bar. Every button slides its own page on every press, so
// all pages move together and the pressed button's page ends on screen. A button stays locked
// (its off picture, presses ignored) until the player reaches `firstOpenLevel`, and pulses on
// the menu where it has just opened until it is first pressed.
class BottomNavigationButton : public platform::Component,
                               public platform::di::Injected<BottomNavigationButton> {
 public:
  // Set by the scene.
  platform::GameObject* panel = nullptr;
  std::int32_t buttonId = 0;  // the page's index, 0 for the leftmost page
  platform::SpritePtr onSprite, offSprite;
  platform::Image* image = nullptr;
  std::int32_t firstOpenLevel = 1;
  platform::GameObject* notificationBadge = nullptr;
  // The page every panel is positioned for; the scene may start the menu on another page than
  // the leftmost one by setting it before the menu starts.
  std::int32_t state = 0;

  static constexpr float SlideDuration = 0.5f;

  using Inject = platform::di::Args<platform::SignalBus&>;
  void Construct(platform::SignalBus& signalBus);

  // Wired to the button's press.
  void Click() { Move(); }
  void Move();
  // A page made after the button was injected still decides the badge.
  void SetPanel(platform::GameObject* page) {
    panel = page;
    CheckNotificationBadge();
  }
  bool IsLocked() const;
  bool Lock() const { return IsLocked(); }

  void CheckNotificationBadge();
  void ChangePanelTransform(const GameEvents::ClickOnNavigationButton& data);

  bool IsPulsing() const { return ScaleAnimation.IsActive(); }
  bool IsSliding() const { return move.IsActive(); }
  bool BadgeShown() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  IButtonNavigationPanel* Page() const;
  // One screen width in the units of the panel's parent.
  float PageWidth() const;

  platform::SignalBus* signalBus = nullptr;
  platform::Tween move;
  platform::Sequence ScaleAnimation;
  // The panel's own place before the row was laid out, and the page the running slide goes to.
  float homeX = 0;
  std::int32_t slidingTo = -1;
};

}  // namespace menus

extern template class platform::di::Injected<menus::BottomNavigationButton>;
