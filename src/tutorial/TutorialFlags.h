#pragma once

#include <string>

#include "platform/ui/UiEvent.h"

// A tutorial is shown once per installation: its flag is stored the moment the player has seen
// it through, so quitting in the middle shows it again from its start next time.
namespace TutorialFlags {

bool IsShown(const std::string& key);
void MarkShown(const std::string& key);
// Stores the flag when `ended` is raised.
void MarkShownWhen(platform::UiEvent<>& ended, const std::string& key);

}  // namespace TutorialFlags
