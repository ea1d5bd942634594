/*
 * Passes a button and its node to the StageButtonClick on this component's own node, or does
 * nothing if there is none. Call it before that stage's Enable, where the press listeners are
 * added.
 */
#include "tutorial/SetStageClickButtonForRiddleTutorial.h"

#include "platform/core/GameObject.h"
#include "tutorial/StageButtonClick.h"

namespace tutorial {

void SetStageClickButtonForRiddleTutorial::SetTarget(platform::GameObject* buttonObj,
                                                     platform::Button* button) {
  if (auto* stage = gameObject().GetComponent<StageButtonClick>()) {
    stage->SetTargetButton(button);
    stage->SetTargetObject(buttonObj);
  }
}

}  // namespace tutorial
