#include <gtest/gtest.h>

#include "platform/store/Files.h"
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

}  // namespace
}  // namespace tools
