#pragma once

#include <string>

namespace events {

// A found word as the player's collection keeps it (lower case).
struct Word {
  std::string name;
  int level = 0;
  bool isFavorite = false;
  bool bonus = false;  // first found as a bonus word, filling no row
};

}  // namespace events
