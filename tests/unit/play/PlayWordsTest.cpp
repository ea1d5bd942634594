/*
 * Checks the file that lists the words a player has found. Find and Star send bus events, the
 * manager answers them by writing the list as Base64-encoded JSON, and the tests read that file
 * directly or restart the game with Close and Open to see what it loads. Damage is repaired on
 * opening: the old file is copied aside and the complete records are written back before another
 * word is found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/store/Files.h"
#include "shell/SaveSystem.h"
#include "support/PlayFixture.h"
#include "words/FoundWordManager.h"

namespace {

class PlayWords : public play_test::PlayFixture {
 protected:
  words::FoundWordManager& words() { return project().Resolve<words::FoundWordManager>(); }
  std::filesystem::path File() const { return dir / "FoundWords" / "FoundWords.txt"; }
  void Find(const std::string& name, int level) {
    bus().Fire(GameEvents::NewWordFound{events::Word{name, level, false}});
  }
  void Star(const std::string& name, bool on) {
    // The event carries level 0, and the stored record must still keep its own level.
    bus().Fire(GameEvents::ClickOnStar{events::Word{name, 0, on}, on});
  }
  std::string Decoded() const {
    return shell::SaveSystem::Base64Decode(platform::ReadFile(File()));
  }
};

TEST_F(PlayWords, TheFirstWordCreatesTheFileAndAWordKeepsItsFirstLevel) {
  EXPECT_TRUE(words().GetFromFile().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "FoundWords"));

  Find("cat", 3);
  // Found again on a later level: no second record is added and level 3 stays.
  Find("cat", 7);
  Find("dog", 7);
  // The quote in the name has to be escaped in the JSON, or the file could not be read back; the
  // last true marks a bonus word.
  bus().Fire(GameEvents::NewWordFound{events::Word{"c\"t", 7, false, true}});
  // Written through "/FoundWords/" + "/FoundWords.txt", read back through
  // "/FoundWords//FoundWords.txt": the same file. Only a bonus word carries "bonus".
  EXPECT_EQ(Decoded(), R"({"words":[{"name":"cat","level":3,"isFavorite":false},)"
                       R"({"name":"dog","level":7,"isFavorite":false},)"
                       R"({"name":"c\"t","level":7,"isFavorite":false,"bonus":true}]})");
  Close();
  Open();
  ASSERT_EQ(words().GetFromFile().size(), 3u);
  EXPECT_EQ(words().GetFromFile()[0].level, 3);
  EXPECT_TRUE(words().GetFromFile()[2].bonus);
}

// Word after word, with a star and another run's write between them, the file is always the
// encoding of the whole list as one text.
TEST_F(PlayWords, EveryWriteIsTheWholeListEncodedAsOneText) {
  std::string expected;
  auto record = [](const std::string& name, int level, bool star) {
    return R"({"name":")" + name + R"(","level":)" + std::to_string(level) +
           (star ? R"(,"isFavorite":true})" : R"(,"isFavorite":false})");
  };
  // Compares the encoded text, since Base64 turns three bytes into four characters and pads only
  // at the end: separately encoded pieces joined together could carry padding in the middle.
  auto check = [&](const char* when) {
    const std::string text = R"({"words":[)" + expected + "]}";
    EXPECT_EQ(platform::ReadFile(File()), shell::SaveSystem::Base64Encode(text)) << when;
  };
  // Names of growing length move the end of the text within the three-byte groups: it has 53 bytes
  // after the first word, which needs padding, and 96 after the second, which does not.
  for (int i = 0; i < 7; ++i) {
    const std::string name = std::string(static_cast<std::size_t>(1 + i), 'a');
    Find(name, i);
    expected += (i ? "," : "") + record(name, i, false);
    check(name.c_str());
  }
  Star("aaa", true);
  expected.replace(expected.find(record("aaa", 2, false)), record("aaa", 2, false).size(),
                   record("aaa", 2, true));
  check("a star");
  Find("owl", 9);
  expected += "," + record("owl", 9, false);
  check("after the star");
  // Another run adds a word of its own: the next find merges it in.
  const std::string other = R"({"words":[)" + expected + "," + record("emu", 4, false) + "]}";
  platform::WriteFileAtomically(File(), shell::SaveSystem::Base64Encode(other));
  // emu is expected before yak, so the file must be read again before the new word is added;
  // writing just the list held in memory would lose emu.
  Find("yak", 5);
  expected += "," + record("emu", 4, false) + "," + record("yak", 5, false);
  check("after another run's word");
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

TEST_F(PlayWords, ADamagedFileIsCopiedAsideAndItsCompleteRecordsAreKept) {
  const std::string three = R"({"words":[{"name":"cat","level":3,"isFavorite":true},)"
                            R"({"name":"dog","level":4,"isFavorite":false},)"
                            R"({"name":"owl","level":5,"isFavorite":false}]})";
  const std::string encoded = shell::SaveSystem::Base64Encode(three);
  const std::string catDog = R"({"name":"cat","level":3,"isFavorite":true},)"
                             R"({"name":"dog","level":4,"isFavorite":false})";
  struct Case {
    const char* name;
    std::string stored;
    std::string kept;  // the records written back, before the next word
  };
  // The text has 142 bytes, which make 192 characters. Without the last 20, 172 characters are
  // left for 129 bytes, and the third record takes bytes 98 to 140, so only the first two are
  // complete. The garbage case changes three characters in the same place and keeps the length. In
  // the wrong-shape case the bad record is in the middle, and dog after it must still be kept.
  const Case cases[] = {
      {"cut inside the third record", encoded.substr(0, encoded.size() - 20), catDog},
      {"garbage inside the third record",
       encoded.substr(0, encoded.size() - 20) + "%%%" + encoded.substr(encoded.size() - 17),
       catDog},
      {"a record of the wrong shape",
       shell::SaveSystem::Base64Encode(
           R"({"words":[{"name":"cat","level":3,"isFavorite":true},)"
           R"({"name":7},{"name":"dog","level":4,"isFavorite":false}]})"),
       catDog},
      {"not Base64 at all", "%%% not base64", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Close();
    // Removes the copy set aside in the previous case, as exactly one is expected.
    std::filesystem::remove_all(dir / "FoundWords");
    platform::WriteFileAtomically(File(), c.stored);
    Open();
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "FoundWords"))
      if (entry.path().filename() != "FoundWords.txt") aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::path(aside[0]).filename().string().rfind("FoundWords-damaged-", 0),
              0u);
    EXPECT_EQ(platform::ReadFile(aside[0]), c.stored) << "the damaged file as it was";
    EXPECT_EQ(Decoded(), R"({"words":[)" + c.kept + "]}");
    const auto problems = playerStore->TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, platform::PlayerStore::Problem::Kind::Recovered);

    Find("sun", 6);
    EXPECT_EQ(Decoded(), R"({"words":[)" + c.kept + (c.kept.empty() ? "" : ",") +
                             R"({"name":"sun","level":6,"isFavorite":false}]})");
  }
}

TEST_F(PlayWords, AnEmptyFileIsAnEmptyList) {
  Close();
  platform::WriteFileAtomically(File(), "");
  Open();
  EXPECT_TRUE(words().GetFromFile().empty());
  // No problem is reported: a file without content does not count as damaged.
  EXPECT_TRUE(playerStore->TakeProblems().empty());
  Find("sun", 4);
  EXPECT_EQ(Decoded(), R"({"words":[{"name":"sun","level":4,"isFavorite":false}]})");
}

}  // namespace
