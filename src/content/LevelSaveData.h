#pragma once

#include <string>
#include <string_view>

#include "content/SubmittedModel.h"

namespace Brisola {
struct LevelModel;
}

namespace content {

// A level's stored progress. Copies share the lists.
struct LevelSaveData {
  bool isValid = false;  // holds progress of an unfinished level
  SharedWordList submittedWords = NewWordList();
  SharedWordList translationHint = NewWordList();
  SharedWordList letterHintWord = NewWordList();
  SharedWordList bonusWords = NewWordList();

  // Compact JSON, fields in the order above; a word is an array of one-letter strings.
  std::string ToJson() const;
  // JsonError names `source` and the bad value; a letter must be one of A-Z and a word's
  // completedLetters between 0 and its length.
  static LevelSaveData FromJson(std::string_view text, std::string_view source);
  // What a damaged stored form still says: the flag if it is there, and the complete, well-formed
  // entries of each list (letters A-Z, counts within the word).
  static LevelSaveData FromReadablePart(std::string_view text);

  // Why this progress cannot belong to `level`, or empty when it can: a word or hint the level
  // cannot make (a length it does not ask for, letters its tiles do not hold), one listed twice,
  // more of a length than the level has rows for (bonus words are not held to the rows).
  std::string ProblemFor(const Brisola::LevelModel& level) const;
};

}  // namespace content
