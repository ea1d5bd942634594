#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/UiEvent.h"
#include "tutorial/TutorialStage.h"

namespace tutorial {

// Shows a target through the tutorial's dimming layer, where it stands, points at it with the
// hand and waits for a press on one of its buttons. The press still does the button's own work.
class StageButtonClick : public TutorialStage {
 public:
  static constexpr float kMessagePopSeconds = 0.5f;
  static constexpr float kHandDelay = 1.0f;

  // Set by the scene (the target may come later, see SetTargetButton and SetTargetObject).
  platform::GameObject* targetObject = nullptr;
  std::vector<platform::Button*> targetButton;
  platform::UiEvent<> clickAction;

  void Enable() override;
  void Disable() override;
  void OnClickTarget();
  // Every target button shows through the layer; the hand points at the target object.
  void SetTargetToPosition();
  void SetTargetButton(platform::Button* button);
  void SetTargetObject(platform::GameObject* target);

 private:
  struct Listening {
    platform::WeakRef<platform::Button> button;
    int id;
  };
  std::vector<Listening> listening;
};

}  // namespace tutorial
