#include <gtest/gtest.h>

#include <string>

#include "content/DictionaryData.h"
#include "content/LevelDataHandler.h"
#include "content/LevelDeserializer.h"
#include "content/LevelMapDataHandler.h"
#include "content/LevelModels.h"
#include "content/SeasonList.h"
#include "platform/di/Container.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"

namespace {

const std::string kFixtures = std::string(QW_SOURCE_DIR) + "/tests/fixtures/game/resources";

SeasonList SixPerSeason(platform::IKeyValueStore& store, int seasons) {
  SeasonList::SeasonData data;
  data.seasonTemplate = {6, false};
  data.seasonReversTemplate = {6, true};
  data.seasonCount = seasons;
  data.levelInSeasonCount = 6;
  return SeasonList(data, store);
}

TEST(LevelData, SeasonArithmetic) {
  platform::SqliteKeyValueStore store(":memory:");
  SeasonList seasons = SixPerSeason(store, 3);
  struct Case {
    int level, season, inSeason;
    bool lastInSeason, lastLevel;
  };
  const Case cases[] = {
      {1, 1, 1, false, false},  {6, 1, 6, true, false},    {7, 2, 1, false, false},
      {17, 3, 5, false, false}, {18, 3, 6, true, true},    {19, 3, 0, false, true},
      {0, 1, 0, false, false},  {-2, 1, -2, false, false},
  };
  for (const Case& c : cases) {
    const LevelMap::LevelDataHandler::LevelData d(c.level, seasons);
    EXPECT_EQ(d.SeasonNumber, c.season) << "level " << c.level;
    EXPECT_EQ(d.LevelNumberInSeason, c.inSeason) << "level " << c.level;
    EXPECT_EQ(d.IsLastLevelInSeason, c.lastInSeason) << "level " << c.level;
    EXPECT_EQ(d.IsLastLevel, c.lastLevel) << "level " << c.level;
  }
  EXPECT_EQ(seasons.SeasonTemplateList()[1].mirrored, true) << "odd seasons use the mirrored block";
}

TEST(LevelData, StoredSeasonCountReplacesTheAssetsUnlessZero) {
  platform::SqliteKeyValueStore store(":memory:");
  SeasonList seasons = SixPerSeason(store, 3);
  store.SetInt("seasonCount", 0);
  EXPECT_EQ(seasons.GetLevelCount(), 18);
  store.SetInt("seasonCount", 2);
  EXPECT_EQ(seasons.GetLevelCount(), 12);
  EXPECT_TRUE(LevelMap::LevelDataHandler::LevelData(12, seasons).IsLastLevel);
  EXPECT_EQ(LevelMap::LevelDataHandler::LevelData(13, seasons).SeasonNumber, 2);
}

TEST(LevelData, ToStringSpellsEveryField) {
  platform::SqliteKeyValueStore store(":memory:");
  SeasonList seasons = SixPerSeason(store, 3);
  EXPECT_EQ(LevelMap::LevelDataHandler::LevelData(8, seasons).ToString(),
            "LevelNumber=8, SeasonNumber=2, LevelNumberInSeason=2, IsLastLevelInSeason=False, "
            "IsLastLevel=False");
}

TEST(LevelData, ATakenCopyKeepsDescribingItsLevel) {
  platform::SqliteKeyValueStore store(":memory:");
  SeasonList seasons = SixPerSeason(store, 3);
  platform::di::Container project;
  platform::SceneManager scenes(project);
  LevelMap::LevelDataHandler handler(scenes, seasons);
  handler.SetLevelNumber(6);
  const auto& taken = handler.Data();
  handler.SetLevelNumber(7);
  EXPECT_EQ(taken.LevelNumber, 6);
  EXPECT_TRUE(taken.IsLastLevelInSeason);
  EXPECT_EQ(taken.SeasonNumber, 1);
  EXPECT_EQ(handler.Data().LevelNumber, 7);
  EXPECT_EQ(handler.Data().SeasonNumber, 2);
}

class Dictionary : public ::testing::Test {
 protected:
  void SetUp() override { DictionaryData::Reset(); }
  void TearDown() override { DictionaryData::Reset(); }
  void Use(std::string text) {
    DictionaryData::SetSource([text] { return text; }, "test.json");
  }
};

TEST_F(Dictionary, UpperCasedEnglishMatchesAndTheFirstEntryWins) {
  Use(R"({"DATA":[{"English":"Cat","persian":"گربه"},{"english":"cat","persian":"دوم"},
               {"english":"at","persian":"در","extra":1}], "version": 3})");
  ASSERT_NE(DictionaryData::Find("CAT"), nullptr);
  EXPECT_EQ(DictionaryData::Find("CAT")->persian, "گربه");
  EXPECT_EQ(DictionaryData::Find("AT")->persian, "در");
  EXPECT_EQ(DictionaryData::Find("cat"), nullptr) << "candidates are upper-case letters";
  EXPECT_EQ(DictionaryData::Find("CATS"), nullptr);
  EXPECT_EQ(DictionaryData::GetWordModels().size(), 3u);
  // The index gives exactly what the walk gives.
  for (const char* w : {"CAT", "AT", "DOG"})
    EXPECT_EQ(DictionaryData::Find(w),
              DictionaryIndex::LinearFind(DictionaryData::GetWordModels(), w));
}

TEST_F(Dictionary, AFileWithoutADataListIsReadAgainNextTime) {
  for (const char* missing : {"{}", R"({"data":null})", R"({"Data":null,"other":[]})"}) {
    int reads = 0;
    DictionaryData::SetSource(
        [&reads, missing] {
          return ++reads == 1 ? std::string(missing)
                              : std::string(R"({"data":[{"english":"cat","persian":"گربه"}]})");
        },
        "test.json");
    EXPECT_TRUE(DictionaryData::GetWordModels().empty()) << missing;
    EXPECT_EQ(DictionaryData::GetWordModels().size(), 1u) << missing;
    DictionaryData::GetWordModels();
    EXPECT_EQ(reads, 2) << missing << ": a list once read is kept";
  }
}

TEST_F(Dictionary, MalformedFilesNameTheFileAndTheProblem) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"data":[{"english":"cat",}]})", "test.json"},
      {R"({"data":[{"english":5}]})", "data[0].english"},
      {R"({"data":{"english":"cat"}})", "data"},
      {R"([1,2])", "top level"},
  };
  for (const auto& [text, needle] : cases) {
    Use(text);
    try {
      DictionaryData::GetWordModels();
      ADD_FAILURE() << text;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(needle), std::string::npos) << e.what();
    }
  }
}

TEST(LevelList, ReadsLevelsAndRefusesNumbersOutsideTheList) {
  platform::Resources resources(kFixtures, nullptr);
  const Brisola::LevelDeserializer levels(resources);
  ASSERT_EQ(levels.GetLevelList().levelModels.size(), 6u);
  const auto level2 = levels.Level(2);
  EXPECT_EQ(level2->letters, (std::vector<std::string>{"T", "A", "C"}));
  const Brisola::LevelDataHandler handler(*level2);
  EXPECT_EQ(handler.GetCombinationsCount(), 3) << "[2,3,3] asks for three words";
  EXPECT_EQ(&handler.GetTextModels(), &level2->phrases) << "the model's own array";
  EXPECT_EQ(handler.GetPlaceHolderCount(), 0);
  EXPECT_FALSE(handler.HaveEmptySlot());
  for (int bad : {0, 7, -1}) {
    try {
      levels.Level(bad);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("wengine.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("no level " + std::to_string(bad)), std::string::npos);
    }
  }
}

TEST(LevelList, MalformedListsNameTheFileAndTheLevel) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"levelModels":[{"letters":["A","B"],"phrases":[2]},{"letters":["ab"],"phrases":[2]}]})",
       "level 2: letter \"ab\""},
      {R"({"levelModels":[{"letters":["a"],"phrases":[2]}]})", "level 1: letter \"a\""},
      {R"({"levelModels":[{"letters":["A"],"phrases":[0]}]})", "level 1: word length 0"},
      {R"({"levelModels":[{"letters":"A"}]})", "levelModels[0].letters"},
      {R"({"levelModels":[)", "line 1"},
  };
  for (const auto& [text, needle] : cases) {
    try {
      Content::ParseLevelList(text, "wengine.json");
      ADD_FAILURE() << text;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("wengine.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(needle), std::string::npos) << e.what();
    }
  }
}

TEST(SeasonListAsset, LoadsAndRejectsEmptyCounts) {
  platform::SqliteKeyValueStore store(":memory:");
  platform::Resources resources(kFixtures, nullptr);
  SeasonList seasons = SeasonList::Load(resources, store);
  EXPECT_EQ(seasons.GetLevelCount(), 6);
  EXPECT_EQ(seasons.SeasonCount(), 2);
}

}  // namespace
