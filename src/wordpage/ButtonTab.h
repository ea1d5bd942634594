#pragma once

#include <cstdint>

#include "events/MenuEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class SignalBus;
class Text;
}  // namespace platform

namespace wordpage {

// One tab button of the words page. Every tab hears every press and slides its own content panel
// to 720 x (its index - the pressed index), so the pressed tab's panel comes to 0 and the others
// line up beside it (to the left, for tabs read right to left: a panel slides in from its tab's
// side); the pressed tab's panel is told it is current, the others that they are not.
class ButtonTab : public platform::Component, public platform::di::Injected<ButtonTab> {
 public:
  static constexpr float Width = 720;
  static constexpr float SlideDuration = 0.5f;

  // Set by the scene.
  std::int32_t index = 0;
  platform::GameObject* buttonNavigationPanel = nullptr;
  platform::Text* text = nullptr;
  bool rightToLeft = false;

  using Inject = platform::di::Args<platform::SignalBus&>;
  void Construct(platform::SignalBus& bus) { signalBus = &bus; }

  // Wired to the tab's press.
  void Click();
  void Navigate(const GameEvents::ClickOnNavigationWordTab& data);
  void SetEnableColor() { SetTextAlpha(1); }
  void SetDisableColor() { SetTextAlpha(0.5f); }
  void SetTextAlpha(float alpha);
  // Where this tab's panel rests while tab `current` is shown.
  float PanelX(std::int32_t current) const;

  bool IsSliding() const { return move.IsActive(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::SignalBus* signalBus = nullptr;
  float localPositionY = 0;
  platform::Tween move;
};

}  // namespace wordpage

extern template class platform::di::Injected<wordpage::ButtonTab>;
