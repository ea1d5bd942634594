#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "platform/ui/UiEvent.h"

namespace tutorial {

// A tutorial is shown once per installation: its flag is stored the moment the player has seen
// it through, so quitting in the middle shows it again from its start next time.
namespace TutorialFlags {

// A bool bound under this name, when true, has every tutorial count as seen without storing it
// (for automation that plays later levels from a fresh profile).
inline constexpr char kAllSeenBinding[] = "TutorialsSeen";
// The entry of an Inject list that receives it (null when unbound).
using AllSeenFlag = platform::di::Id<kAllSeenBinding, const bool*>;

bool IsShown(const std::string& key);
void MarkShown(const std::string& key);
// Stores the flag when `ended` is raised.
void MarkShownWhen(platform::UiEvent<>& ended, const std::string& key);

}  // namespace TutorialFlags

}  // namespace tutorial
