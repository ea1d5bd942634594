#pragma once

#include <string>
#include <vector>

#include "tutorial/TutorialStages.h"

namespace tutorial {

// A tutorial whose stages a remote switch may swap for another set as it starts.
class RemoteConfigTutorialStages : public TutorialStages {
 public:
  // Set by the scene.
  std::string remoteConfigKey;
  std::vector<TutorialStage*> stagesB;

 protected:
  void StartStages() override;
};

}  // namespace tutorial
