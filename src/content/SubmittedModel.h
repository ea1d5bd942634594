#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "events/SaveWordModel.h"

namespace content {

using SaveWordList = std::vector<events::SaveWordModel>;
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
  SharedWordList bonusWords = NewWordList();  // dictionary words that filled no row
};

// How many different words the lists hold together (a word in two lists counts once), only
// those of `length` letters when it is given.
inline int CountDistinctWords(std::initializer_list<const SaveWordList*> lists, int length = -1) {
  std::set<std::string, std::less<>> distinct;
  for (const SaveWordList* list : lists)
    for (const events::SaveWordModel& entry : *list)
      if (length < 0 || static_cast<int>(entry.word.size()) == length) distinct.insert(entry.word);
  return static_cast<int>(distinct.size());
}

}  // namespace content
