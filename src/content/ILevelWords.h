#pragma once

#include <string_view>

#include "content/SubmittedModel.h"

namespace content {

// The words of the level in play as the hints ask about them; the level's referee answers.
class ILevelWords {
 public:
  virtual ~ILevelWords() = default;

  virtual SubmittedModel& GetSubmittedModel() = 0;
  // Is the word (any case) reserved by a translation or letter hint?
  virtual bool CheckForHints(std::string_view answer) const = 0;
  // Exactly these letters among the found words (case-sensitive).
  virtual bool CheckForDuplicates(std::string_view submittedWord) const = 0;
  virtual int GetPhraseCount(int wordLength) const = 0;
};

}  // namespace content
