#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "coins/ResourceManager.h"
#include "content/LevelMapData.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"
#include "play/LevelSaveLoader.h"
#include "shell/SaveSystem.h"
#include "support/GameProcess.h"
#include "unit/TestFolder.h"

namespace {

// The real game, killed with SIGKILL at the moment that matters, then started again.
class KilledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    work = FreshTestFolder("qw-killed");
    std::filesystem::create_directories(work);
    data = work / "data";
    marker = work / "here.json";
  }
  void TearDown() override { std::filesystem::remove_all(work); }

  // Plays `script` on `level` and kills the game where the script dumps the marker.
  void KillDuring(int level, const std::string& script) {
    const auto ending =
        game_process::Run(data, "wait 0.5\n" + script + "dump " + marker.string() + "\nsleep 60\n",
                          {"--level", std::to_string(level)}, marker);
    ASSERT_TRUE(ending.killed) << ending.log;
  }
  // Plays `script` on `level` to its end; its expectations must hold.
  void Play(int level, const std::string& script) {
    const auto ending = game_process::Run(data, "wait 0.5\n" + script + "quit\n",
                                          {"--level", std::to_string(level)});
    ASSERT_EQ(ending.exitCode, 0) << ending.log;
  }

  int Stored(const char* key, int fallback) {
    return platform::SqliteKeyValueStore(data / "player.db").GetInt(key, fallback);
  }
  std::string FoundWords() {
    return shell::SaveSystem::Base64Decode(
        platform::ReadFile(data / "FoundWords" / "FoundWords.txt"));
  }

  std::filesystem::path work, data, marker;
};

TEST_F(KilledGame, TheFirstWinRewardSurvivesAKillBeforeThePanelAndIsPaidOnce) {
  KillDuring(1, "drag tile:H tile:I\nframes 2\ndrag tile:H tile:I tile:M\nframes 2\n");
  EXPECT_EQ(Stored(content::LevelMapData::LastUnlockedLevelNumberKey, 1), 2);
  EXPECT_EQ(Stored(coins::ResourceManager::PendingKey, 0), 10) << "stored with the unlock";
  EXPECT_EQ(Stored("coin", 150), 150);

  Play(2, "expect state /state/level/coins 160\n");
  EXPECT_EQ(Stored("coin", 150), 160);
  EXPECT_EQ(Stored(coins::ResourceManager::PendingKey, 0), 0);

  // The level now counts as passed: a replay pays nothing more.
  Play(1,
       "drag tile:H tile:I\nframes 2\ndrag tile:H tile:I tile:M\nwait 3\n"
       "expect state /state/level/openPanel \"win\"\nexpect state /state/level/coins 160\n");
  EXPECT_EQ(Stored("coin", 150), 160);
}

// Level 3: O, P, E, N, rows of 2 and 4. The charge, the use count and the level's record of the
// hint are one step.
TEST_F(KilledGame, ABoughtHintIsKeptWithItsPriceThroughAKillRightAfter) {
  KillDuring(3, "tap LetterHintButton\nframes 1\n");
  EXPECT_EQ(Stored("hint_letter", 0), 1);
  EXPECT_EQ(Stored("coin", 150), 150) << "the first use is free";
  KillDuring(3, "tap LetterHintButton\nframes 1\n");
  EXPECT_EQ(Stored("hint_letter", 0), 2);
  EXPECT_EQ(Stored("coin", 150), 50);
  Play(3,
       "expect state /state/level/letterHintWord "
       "[{\"completedLetters\":1,\"word\":\"NO\"},{\"completedLetters\":1,\"word\":\"OPEN\"}]\n"
       "expect state /state/level/rows/1/cells \"O...\"\n");
}

TEST_F(KilledGame, ProgressIsStoredWithEachWordAndAWonLevelStartsFresh) {
  KillDuring(2, "drag tile:W tile:A tile:K tile:E\nframes 2\n");
  KillDuring(2,
             "expect state /state/level/submittedWords [\"WAKE\"]\n"
             "drag tile:W tile:E\nframes 2\n"
             "expect state /state/level/submittedWords [\"WAKE\",\"WE\"]\n");
  Play(2, "expect state /state/level/submittedWords []\n");
  EXPECT_EQ(FoundWords(), R"({"words":[{"name":"wake","level":2,"isFavorite":false},)"
                          R"({"name":"we","level":2,"isFavorite":false}]})")
      << "each word once";
}

}  // namespace
