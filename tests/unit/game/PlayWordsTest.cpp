#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/store/Files.h"
#include "shell/SaveSystem.h"
#include "unit/game/PlayFixture.h"
#include "words/FoundWordManager.h"

namespace {

class PlayWords : public play_test::PlayFixture {
 protected:
  // Resolved on every call, so no test holds on to a manager from before a restart.
  FoundWordManager& words() { return project().Resolve<FoundWordManager>(); }
  std::filesystem::path File() const { return dir / "FoundWords" / "FoundWords.txt"; }
  void Find(const std::string& name, int level) {
    bus().Fire(GameEvents::NewWordFound{Word{name, level, false}});
  }
  // The signal carries level 0, while the tests expect the stored level to stay 3: a star may
  // change the favourite mark and nothing else.
  void Star(const std::string& name, bool on) {
    bus().Fire(GameEvents::ClickOnStar{Word{name, 0, on}, on});
  }
  std::string Decoded() const { return SaveSystem::Base64Decode(platform::ReadFile(File())); }
};

TEST_F(PlayWords, TheFirstWordCreatesTheFileAndAWordKeepsItsFirstLevel) {
  EXPECT_TRUE(words().GetFromFile().empty());
  // Asking for the list must not create the folder; only the first word does.
  EXPECT_FALSE(std::filesystem::exists(dir / "FoundWords"));

  Find("cat", 3);
  Find("cat", 7);
  Find("dog", 7);
  // Written through "/FoundWords/" + "/FoundWords.txt", read back through
  // "/FoundWords//FoundWords.txt": the same file.
  EXPECT_EQ(Decoded(), R"({"words":[{"name":"cat","level":3,"isFavorite":false},)"
                       R"({"name":"dog","level":7,"isFavorite":false}]})");
  Close();
  Open();
  ASSERT_EQ(words().GetFromFile().size(), 2u);
  EXPECT_EQ(words().GetFromFile()[0].level, 3);
}

TEST_F(PlayWords, AStarSurvivesARestartAndUnstarringKeepsTheRecord) {
  Find("cat", 3);
  Star("CAT", true);  // the pages match names ignoring case
  Close();
  Open();
  ASSERT_EQ(words().GetFromFile().size(), 1u);
  EXPECT_TRUE(words().GetFromFile()[0].isFavorite);
  EXPECT_EQ(words().GetFromFile()[0].name, "cat");

  Star("cat", false);
  Close();
  Open();
  ASSERT_EQ(words().GetFromFile().size(), 1u);
  EXPECT_FALSE(words().GetFromFile()[0].isFavorite);
  EXPECT_EQ(words().GetFromFile()[0].level, 3);
}

TEST_F(PlayWords, ADamagedFileReadsAsEmptyAndIsOverwritten) {
  for (const char* damaged : {"%%% not base64", "eyJ3b3JkcyI6Ww==" /* {"words":[ */, ""}) {
    SCOPED_TRACE(damaged);
    Close();
    platform::WriteFileAtomically(File(), damaged);
    Open();
    EXPECT_TRUE(words().GetFromFile().empty());
    Find("sun", 4);
    EXPECT_EQ(Decoded(), R"({"words":[{"name":"sun","level":4,"isFavorite":false}]})");
  }
}

}  // namespace
