#pragma once

#include "platform/engine/Instantiate.h"

namespace platform {
class SceneContext;
}

namespace scenes {

// The update check of the menu and the prompt it shows.
namespace UpdateMaterial {

// The prompt: a root canvas above everything else ("UpdatePanel"): "UpdateBackground" dims the
// screen and takes every touch; the "UpdateBox" card holds the title, "UpdateDescription", the
// "UpdateStoreButton", "UpdateSkipButton" (hidden when forced), "UpdateForcedNote" (shown only
// then) and "UpdateStoreMissing" (shown when the store cannot be opened).
platform::Template PanelTemplate();

// "UpdateChecker" in the scene, with the state section "update": whether the prompt shows,
// forced or not, its text, whether it can be dismissed and whether the store line shows.
void Build(platform::SceneContext& context);

}  // namespace UpdateMaterial

}  // namespace scenes
