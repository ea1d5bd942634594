#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace tutorial {

// The pointing hand bobs to a local height and back while it shows.
class TutorialHand : public platform::Component {
 public:
  static constexpr float kSeconds = 1.0f;

  // Set by the scene.
  platform::GameObject* handTransform = nullptr;
  float endAnimationValue = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Tween bob;
  float restY = 0;
};

}  // namespace tutorial
