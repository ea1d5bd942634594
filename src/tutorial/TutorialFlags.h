#pragma once

#include <string>

#include "platform/ui/UiEvent.h"

namespace platform::di {
class Container;
}

// A tutorial is shown once per installation: its flag is stored the moment the player has seen
// it through, so quitting in the middle shows it again from its start next time.
namespace TutorialFlags {

// A bool bound under this name, when true, has every tutorial count as seen without storing it
// (for automation that plays later levels from a fresh profile).
inline constexpr const char* kAllSeenBinding = "TutorialsSeen";
bool AllSeen(platform::di::Container& container);

bool IsShown(const std::string& key);
void MarkShown(const std::string& key);
// Stores the flag when `ended` is raised.
void MarkShownWhen(platform::UiEvent<>& ended, const std::string& key);

}  // namespace TutorialFlags
