#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <set>

#include "content/DictionaryData.h"
#include "content/LevelModels.h"
#include "content/LevelRules.h"
#include "platform/crypto/Sha1.h"
#include "platform/store/Files.h"
#include "tools/DictionaryPage.h"
#include "tools/LevelCheck.h"
#include "tools/LevelGenerator.h"
#include "tools/Vocabulary.h"
#include "tools/WordLists.h"

namespace tools {
namespace {

// The committed content must be exactly what the tool makes from data/, so nobody hand-edits it
// and the generator stays deterministic.
TEST(ResourcesTest, CommittedContentRegeneratesByteForByte) {
  const std::string root = QW_SOURCE_DIR;
  if (!platform::FileExists(root + "/resources/wengine.json"))
    GTEST_SKIP() << "resources/wengine.json has not been generated yet";
  const std::string vocabularyPath = root + "/data/vocabulary.tsv";
  const std::vector<VocabEntry> words = ReadVocabulary(vocabularyPath);
  EXPECT_TRUE(DictionaryJson(words) == platform::ReadFile(root + "/resources/dictionary.json"))
      << "resources/dictionary.json differs from what `build` makes of data/vocabulary.tsv";

  const GeneratorOptions options = ReadLevelsConfig(root + "/data/levels.conf");
  const std::string listPath = root + "/resources/wengine.json";
  const GeneratedLevels made =
      GenerateLevels(words, vocabularyPath, options, {}, ReadKeptLevels(listPath, options));
  EXPECT_TRUE(LevelListJson(made.levels) == platform::ReadFile(listPath))
      << "resources/wengine.json differs from what `levels --config data/levels.conf --keep "
         "resources/wengine.json` makes";
}

// Players' level records and found words refer to the first 500 levels as they first shipped:
// those may never change, whatever the vocabulary or the generator become.
TEST(ResourcesTest, FirstShippedLevelsStayAsTheyWere) {
  const std::string root = QW_SOURCE_DIR;
  content::LevelModels levels = ReadLevelList(root + "/resources/wengine.json");
  ASSERT_GE(levels.levelModels.size(), 500u);
  levels.levelModels.resize(500);
  EXPECT_EQ(platform::ToHex(platform::Sha1(LevelListJson(levels))),
            "9d0561be1c57174eda38b19f999404b79f518945");
}

// The dictionary page in resources/dist is what `page` makes of data/, and nothing else is there
// (a stale file there would ship with the game).
TEST(ResourcesTest, CommittedDictionaryPageIsWhatTheToolMakes) {
  const std::string root = QW_SOURCE_DIR;
  IpaTranscriber ipa;
  const std::vector<PageFile> made = DictionaryPageFiles(
      ReadVocabulary(root + "/data/vocabulary.tsv"), root + "/data/dictionary-page", ipa);
  std::set<std::string> names;
  for (const PageFile& file : made) {
    names.insert(file.name);
    const std::string path = root + "/resources/dist/" + file.name;
    ASSERT_TRUE(platform::FileExists(path)) << "resources/dist/" << file.name << " is missing";
    EXPECT_TRUE(file.bytes == platform::ReadFile(path))
        << "resources/dist/" << file.name << " differs from what `page` makes";
  }
  std::set<std::string> committed;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/resources/dist"))
    committed.insert(entry.path().filename().string());
  EXPECT_EQ(committed, names);
}

// A season the map shows must have its levels in the list, or opening one fails.
TEST(ResourcesTest, ShippedSeasonsHoldExactlyTheShippedLevels) {
  const std::string root = QW_SOURCE_DIR;
  const std::size_t levels = ReadLevelList(root + "/resources/wengine.json").levelModels.size();
  const content::SeasonList::SeasonData seasons =
      ReadSeasonList(root + "/resources/SeasonList.json");
  EXPECT_EQ(CheckSeasons(levels, seasons), "");
  EXPECT_EQ(static_cast<std::size_t>(seasons.seasonCount * seasons.levelInSeasonCount), levels)
      << "levels past the last season are never reached on the map";
}

// The game reads the list with its own reader and checks each level it opens against the
// dictionary: none of the shipped levels may be refused.
TEST(ResourcesTest, TheGameAcceptsEveryShippedLevel) {
  const std::string root = QW_SOURCE_DIR;
  const content::LevelModels levels =
      content::ParseLevelList(platform::ReadFile(root + "/resources/wengine.json"), "wengine");
  const std::vector<content::WordModel> dictionary = content::DictionaryData::Parse(
      platform::ReadFile(root + "/resources/dictionary.json"), "dictionary");
  for (std::size_t i = 0; i < levels.levelModels.size(); ++i)
    EXPECT_NO_THROW(content::CheckWinnable(levels.levelModels[i], static_cast<int>(i + 1),
                                           "wengine", dictionary, "dictionary"));
}

// What the shipped levels accept is held to what a player may be shown: Persian meanings and
// no word of the never-ask list, and no meaning in the dictionary holds a word of the Persian
// one; level 2 onwards start gently (2- and 3-letter words, at most one of 4 letters, through
// level 10).
TEST(ResourcesTest, ShippedLevelsAskOnlyForWordsFitToShow) {
  const std::string root = QW_SOURCE_DIR;
  const content::LevelModels levels = ReadLevelList(root + "/resources/wengine.json");
  const std::vector<LevelProblem> problems =
      CheckAnswers(levels, ReadDictionary(root + "/resources/dictionary.json"),
                   ReadNeverAsk(root + "/data/never-ask.txt"));
  for (const LevelProblem& p : problems) ADD_FAILURE() << "level " << p.level << ": " << p.problem;
  const PersianNeverAsk neverAskFa = PersianNeverAsk::Read(root + "/data/never-ask-fa.txt");
  for (const content::WordModel& w : ReadDictionary(root + "/resources/dictionary.json"))
    EXPECT_EQ(neverAskFa.Hit(w.persian), "") << w.english;
  for (std::size_t i = 0; i < 10; ++i) {
    const auto& phrases = levels.levelModels[i].phrases;
    EXPECT_LE(*std::max_element(phrases.begin(), phrases.end()), 4) << "level " << i + 1;
    EXPECT_LE(std::count(phrases.begin(), phrases.end(), 4), 1) << "level " << i + 1;
  }
}

}  // namespace
}  // namespace tools
