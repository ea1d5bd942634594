#pragma once

#include "events/Word.h"

namespace WordList {

// Something on screen that stands for one found word (a dictionary page, a list item); the star
// and speaker buttons inside it ask the nearest one above them which word they belong to.
class IWord {
 public:
  virtual ~IWord() = default;
  virtual ::events::Word GetWord() const = 0;
};

}  // namespace WordList
