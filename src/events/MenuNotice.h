#pragma once

#include <string>

namespace events {

// Handed to the main menu when it opens in place of a level that could not be built: what the
// player is told there.
struct MenuNotice {
  std::string text;
};

}  // namespace events
