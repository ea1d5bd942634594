#pragma once

#include <memory>
#include <vector>

#include "events/SaveWordModel.h"

using SaveWordList = std::vector<SaveWordModel>;
// The level manager and the level's cached save record hold the same list objects, so a word
// recorded in play is in the record at once.
using SharedWordList = std::shared_ptr<SaveWordList>;

inline SharedWordList NewWordList() {
  return std::make_shared<SaveWordList>();
}

// The three word lists of a level in progress. Never null.
struct SubmittedModel {
  SharedWordList submittedWords = NewWordList();   // in order of acceptance
  SharedWordList translationHint = NewWordList();  // in order of the hints
  // Words the letter hint reveals, with their counts; a translation hint adds its word with 0.
  SharedWordList letterHintWord = NewWordList();
};
