#pragma once

#include "events/Word.h"

// Changes to the player's collection of found words.
namespace GameEvents {

struct NewWordFound {
  ::events::Word word;
};
struct ClickOnStar {
  ::events::Word Word;
  bool IsFavorite = false;
};

}  // namespace GameEvents
