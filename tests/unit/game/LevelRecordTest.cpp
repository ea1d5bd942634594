#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/LevelSaveData.h"

namespace {

std::vector<std::string> Words(const SharedWordList& list) {
  std::vector<std::string> out;
  for (const SaveWordModel& w : *list) out.push_back(w.word);
  return out;
}

// Whatever a record holds, the game writes back what it read: a letter outside A-Z (a record
// damaged or written by another build) is kept whole, not cut into invalid bytes.
TEST(LevelRecordTest, WrittenBackReadsTheSame) {
  const char* records[] = {
      R"({"isValid":true,"submittedWords":[{"completedLetters":0,"word":["C","A","T"]}],)"
      R"("translationHint":[],"letterHintWord":[{"completedLetters":2,"word":["A","C","T"]}]})",
      R"({"isValid":true,"submittedWords":[{"completedLetters":0,"word":["C","É","T"]}]})",
      R"({"isValid":true,"submittedWords":[{"word":["AB","سگ","😀"]}]})",
  };
  for (const char* text : records) {
    SCOPED_TRACE(text);
    const LevelSaveData read = LevelSaveData::FromJson(text, "LevelProgress entry");
    const std::string written = read.ToJson();
    const LevelSaveData again = LevelSaveData::FromJson(written, "rewritten");
    EXPECT_EQ(Words(again.submittedWords), Words(read.submittedWords));
    EXPECT_EQ(Words(again.letterHintWord), Words(read.letterHintWord));
    EXPECT_EQ(again.ToJson(), written);
  }
}

}  // namespace
