#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/store/NamedStore.h"
#include "play/LevelSaveData.h"
#include "play/LevelSaveLoader.h"
#include "unit/game/PlayFixture.h"

namespace {

using play_test::PlayFixture;

// A record holds tile letters A-Z and counts within each word; anything else is damage, named
// down to the value, so the loader sets the record aside instead of restoring it.
TEST(LevelRecordTest, LettersOutsideTheTilesAndBadCountsAreDamage) {
  const struct {
    const char* record;
    const char* error;
  } cases[] = {
      {R"({"submittedWords":[{"word":["C","A","@"]}]})",
       "entry: submittedWords[0].word[2]: letter \"@\" is not one of A to Z"},
      {R"({"submittedWords":[{"word":["C"]},{"word":["c","A","T"]}]})",
       "entry: submittedWords[1].word[0]: letter \"c\" is not one of A to Z"},
      {R"({"translationHint":[{"word":["CA","T"]}]})",
       "entry: translationHint[0].word[0]: letter \"CA\" is not one of A to Z"},
      {R"({"letterHintWord":[{"word":["É"]}]})",
       "entry: letterHintWord[0].word[0]: letter \"É\" is not one of A to Z"},
      {R"({"letterHintWord":[{"completedLetters":4,"word":["C","A","T"]}]})",
       "entry: letterHintWord[0].completedLetters: 4 is not between 0 and the word's 3 letters"},
      {R"({"letterHintWord":[{"completedLetters":-1,"word":["C","A","T"]}]})",
       "entry: letterHintWord[0].completedLetters: -1 is not between 0 and the word's 3 letters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    try {
      LevelSaveData::FromJson(c.record, "entry");
      ADD_FAILURE() << "no error";
    } catch (const platform::json::JsonError& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
  const LevelSaveData good = LevelSaveData::FromJson(
      R"({"isValid":true,"letterHintWord":[{"completedLetters":3,"word":["C","A","T"]}]})",
      "entry");
  EXPECT_EQ(LevelSaveData::FromJson(good.ToJson(), "again").ToJson(), good.ToJson());
}

// Restoring a word with a letter no tile has used to ask for its picture and end the game
// every time the level opened. Such a word is dropped; the record's good words are kept.
TEST_F(PlayFixture, AWordWithALetterNoTileHasIsDroppedTheRestRestored) {
  {
    platform::NamedStore raw(dir / "player.db", LevelSaveLoader::FileName);
    raw.Set(LevelSaveLoader::LevelKey(3),
            R"({"isValid":true,"submittedWords":[{"completedLetters":0,"word":["C","A","T"]},)"
            R"({"completedLetters":0,"word":["C","A","@"]}]})");
    raw.Save();
  }
  OpenLevel(3, {3, 3});
  Wait(0.5f);
  EXPECT_EQ(Found(), (std::vector<std::string>{"CAT"}));
  bool aside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    aside = aside || entry.path().filename().string().rfind("LevelProgress-damaged-3-", 0) == 0;
  EXPECT_TRUE(aside);
}

}  // namespace
