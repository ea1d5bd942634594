#pragma once

#include "events/Word.h"

// Changes to the player's collection of found words.
namespace GameEvents {

struct NewWordFound {
  ::Word word;
};
struct ClickOnStar {
  ::Word Word;
  bool IsFavorite = false;
};

}  // namespace GameEvents
