#include <gtest/gtest.h>

#include "platform/store/Files.h"
#include "tools/LevelCheck.h"
#include "tools/LevelGenerator.h"
#include "tools/Vocabulary.h"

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
  const GeneratedLevels made = GenerateLevels(words, vocabularyPath, options);
  EXPECT_TRUE(LevelListJson(made.levels) == platform::ReadFile(root + "/resources/wengine.json"))
      << "resources/wengine.json differs from what `levels --config data/levels.conf` makes";
}

// A season the map shows must have its levels in the list, or opening one fails.
TEST(ResourcesTest, ShippedSeasonsHoldExactlyTheShippedLevels) {
  const std::string root = QW_SOURCE_DIR;
  const std::size_t levels = ReadLevelList(root + "/resources/wengine.json").levelModels.size();
  const SeasonList::SeasonData seasons = ReadSeasonList(root + "/resources/SeasonList.json");
  EXPECT_EQ(CheckSeasons(levels, seasons), "");
  EXPECT_EQ(static_cast<std::size_t>(seasons.seasonCount * seasons.levelInSeasonCount), levels)
      << "levels past the last season are never reached on the map";
}

}  // namespace
}  // namespace tools
