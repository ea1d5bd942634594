#pragma once

#include "platform/core/Component.h"

namespace platform {
class Button;
}

namespace tutorial {

// Hands a button made at run time to the button stage on the same node.
class SetStageClickButtonForRiddleTutorial : public platform::Component {
 public:
  void SetTarget(platform::GameObject* buttonObj, platform::Button* button);
};

}  // namespace tutorial
