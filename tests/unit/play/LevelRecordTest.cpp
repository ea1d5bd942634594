#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/LevelSaveData.h"
#include "platform/json/Json.h"
#include "platform/store/Files.h"
#include "platform/store/NamedStore.h"
#include "play/LevelSaveLoader.h"
#include "support/PlayFixture.h"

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
      content::LevelSaveData::FromJson(c.record, "entry");
      ADD_FAILURE() << "no error";
    } catch (const platform::json::JsonError& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
  const content::LevelSaveData good = content::LevelSaveData::FromJson(
      R"({"isValid":true,"letterHintWord":[{"completedLetters":3,"word":["C","A","T"]}]})",
      "entry");
  EXPECT_EQ(content::LevelSaveData::FromJson(good.ToJson(), "again").ToJson(), good.ToJson());
}

// Restoring a word with a letter no tile has used to ask for its picture and end the game
// every time the level opened. Such a word is dropped; the record's good words are kept.
TEST_F(PlayFixture, AWordWithALetterNoTileHasIsDroppedTheRestRestored) {
  {
    platform::NamedStore raw(dir / "player.db", play::LevelSaveLoader::FileName);
    raw.Set(play::LevelSaveLoader::LevelKey(3),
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

// A well-formed record that the level cannot have made (tiles C A T D O G, rows of 3 and 3) is
// set aside and the level starts fresh: words never found must not count toward the win, and a
// record of thousands of words must not be walked.
TEST_F(PlayFixture, ARecordTheLevelCannotMakeIsSetAsideAndTheLevelStartsFresh) {
  auto words = [](std::vector<std::string> list, const char* field = "submittedWords") {
    std::string out = std::string(R"({"isValid":true,")") + field + R"(":[)";
    for (std::size_t i = 0; i < list.size(); ++i) {
      out += i ? "," : "";
      out += R"({"completedLetters":0,"word":[)";
      for (std::size_t k = 0; k < list[i].size(); ++k)
        out += std::string(k ? "," : "") + "\"" + list[i][k] + "\"";
      out += "]}";
    }
    return out + "]}";
  };
  struct Case {
    const char* what;
    std::string record;
    const char* problem;
  };
  const Case cases[] = {
      {"a letter no tile has", words({"CAT", "ZOO"}), "the tiles cannot spell ZOO"},
      {"a letter used twice", words({"TOT"}), "the tiles cannot spell TOT"},
      {"a length the level does not ask", words({"GOAT"}), "more words of 4 letters"},
      {"the same word twice", words({"CAT", "CAT"}), "lists CAT twice"},
      {"more words than rows", words(std::vector<std::string>(10000, "CAT")),
       "lists 10000 words for 2 rows"},
      {"a hint for a word the level cannot make", words({"ZZZ"}, "letterHintWord"),
       "the letter hints: the tiles cannot spell ZZZ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine->scenes().UnloadActive();  // the last case's level writes its record as it ends
    platform::NamedStore& records = playerStore->Named(play::LevelSaveLoader::FileName);
    records.Set(play::LevelSaveLoader::LevelKey(3), c.record);
    records.Save();
    testing::internal::CaptureStderr();
    OpenLevel(3, {3, 3});
    Wait(0.5f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(c.problem), std::string::npos) << log.substr(0, 400);
    EXPECT_EQ(Found(), std::vector<std::string>{}) << "the level starts fresh";
    std::size_t copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().filename().string().rfind("LevelProgress-damaged-3-", 0) == 0) {
        EXPECT_EQ(platform::ReadFile(entry.path()), c.record) << "kept as it was";
        std::filesystem::remove(entry.path());
        ++copies;
      }
    EXPECT_EQ(copies, 1u);
  }
}

}  // namespace
