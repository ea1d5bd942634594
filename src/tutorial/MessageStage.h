#pragma once

#include "tutorial/TutorialStage.h"

namespace tutorial {

// A message the player reads; the skip button (or a scene-wired InvokeComplete) moves on.
class MessageStage : public TutorialStage {
 public:
  void Enable() override;
  void Disable() override;
  void OnClickTarget();

 private:
  int skipListener = 0;
};

}  // namespace tutorial
