/*
 * Replaces stages with stagesB when the remote flag is true, before the base class starts them.
 */
#include "tutorial/RemoteConfigTutorialStages.h"

#include "services/remoteconfig/ValueGetter.h"

namespace tutorial {

void RemoteConfigTutorialStages::StartStages() {
  if (RemoteConfig::ValueGetter::GetBool(remoteConfigKey)) stages = stagesB;
  TutorialStages::StartStages();
}

}  // namespace tutorial
