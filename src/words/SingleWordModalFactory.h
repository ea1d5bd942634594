#pragma once

#include <string>

#include "platform/di/Factory.h"

namespace words {

// Opens the dictionary page of one word (lower case). The dictionary pages bind it; without them
// a tap on a found word does nothing.
using SingleWordModalFactory = platform::di::Factory<void(std::string)>;

}  // namespace words
