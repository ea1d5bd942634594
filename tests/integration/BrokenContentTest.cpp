#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/DictionaryData.h"
#include "content/SeasonList.h"
#include "events/SceneNames.h"
#include "map/ContinueButton.h"
#include "map/SeasonSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

const std::filesystem::path kFixtures =
    std::filesystem::path(QW_SOURCE_DIR) / "tests/fixtures/game/resources";

// The whole game over a copy of the fixture resources that a test may spoil, and a player who
// has coins and has reached level 2.
class BrokenContent : public WholeGameFixture {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-broken");
    std::filesystem::create_directories(dir);
    std::filesystem::copy(kFixtures, resources(), std::filesystem::copy_options::recursive);
  }
  void TearDown() override {
    CloseGame();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path resources() const { return dir / "resources"; }
  void Spoil(const std::string& file, const std::string& text) {
    platform::WriteFileAtomically(resources() / file, text);
  }
  void Open() {
    OpenGame(resources(), false, [](platform::IKeyValueStore& values) {
      values.SetInt("coin", 345);
      values.SetInt("SelectedLevelNumber", 2);
      values.SetInt("LastUnlockedLevelNumber", 2);
    });
  }
  // Continue from the menu; what the game logged meanwhile.
  std::string PlaySelectedLevel() {
    engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    testing::internal::CaptureStderr();
    engine->scenes()
        .ActiveScene()
        ->FindDeep("ContinueButton")
        ->GetComponent<map::ContinueButton>()
        ->OnClick();
    Frames(3);
    return testing::internal::GetCapturedStderr();
  }
};

// The fixture list with its level 2 (tiles T A C, words 2 3 3) or level 5 replaced.
std::string LevelsWith(const std::string& level, int number = 2) {
  std::string text = platform::ReadFile(kFixtures / "wengine.json");
  const std::string line = number == 2 ? R"({"letters":["T","A","C"],"phrases":[2,3,3]})"
                                       : R"({"letters":["E","B","D"],"phrases":[2,3]})";
  const std::size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos);
  return text.replace(at, line.size(), level);
}

std::string Repeated(const std::string& item, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + item;
  return out;
}

// Only the header: the size is refused before any pixel would be read.
std::string PngHeaderClaiming(std::uint32_t w, std::uint32_t h) {
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(v >> shift & 0xFF);
  return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

// Content that cannot be won, or claims sizes nothing should be made for, is refused when the
// level opens: the player is back at the menu with a notice, the log names the file and the
// problem, and nothing the player owns changes.
TEST_F(BrokenContent, ALevelThatCannotBeWonOrIsTooLargeSendsThePlayerBackUnharmed) {
  struct Case {
    const char* what;
    const char* file;
    std::string text;
    std::string error;  // after the spoiled file's path
  };
  const Case cases[] = {
      {"no word lengths", "wengine.json", LevelsWith(R"({"letters":["T","A","C"],"phrases":[]})"),
       "level 2: asks for no words"},
      {"empty letters", "wengine.json", LevelsWith(R"({"letters":[],"phrases":[2,3,3]})"),
       "level 2: has no letters"},
      {"a length above its letters", "wengine.json",
       LevelsWith(R"({"letters":["T","A","C"],"phrases":[2,3,4]})"),
       "level 2: word length 4 is longer than its 3 letters"},
      {"a length of 2^31-1", "wengine.json",
       LevelsWith(R"({"letters":["T","A","C"],"phrases":[2,3,2147483647]})"),
       "level 2: word length 2147483647 is longer than its 3 letters"},
      {"6000 tiles", "wengine.json",
       LevelsWith(R"({"letters":[)" + Repeated(R"("A")", 6000) + R"(],"phrases":[2]})"),
       "level 2: has 6000 letters, more than the 16 a board holds"},
      {"10000 words", "wengine.json",
       LevelsWith(R"({"letters":["T","A","C"],"phrases":[)" + Repeated("2", 10000) + "]}"),
       "level 2: asks for 10000 words, more than the 32 a level shows"},
      {"another level of the list", "wengine.json",
       LevelsWith(R"({"letters":["E","B","D"],"phrases":[2,9]})", 5),
       "level 5: word length 9 is longer than its 3 letters"},
      {"more words of a length than the dictionary gives", "wengine.json",
       LevelsWith(R"({"letters":["T","A","C"],"phrases":[3,3,3]})"),
       "level 2 cannot be won with " + (resources() / "dictionary.json").string() +
           ": needs 3 words of 3 letters but its letters spell 2"},
      {"a dictionary without data", "dictionary.json", R"({"words":[]})", "it holds no words"},
      {"an entry without English", "dictionary.json",
       R"({"data":[{"english":"at","persian":"در"},{"persian":"گربه"}]})",
       "data[1]: no \"english\" text"},
      {"a picture claiming 60000x60000", "Image/T.png", PngHeaderClaiming(60000, 60000),
       "the picture claims 60000x60000 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Spoil(c.file, c.text);
    Open();
    const std::string log = PlaySelectedLevel();
    EXPECT_NE(log.find("level 2 could not be built"), std::string::npos) << log;
    const std::string named = (resources() / c.file).string();
    EXPECT_NE(log.find(named), std::string::npos) << "names " << named << ": " << log;
    EXPECT_NE(log.find(c.error), std::string::npos) << log;

    EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu);
    EXPECT_EQ(platform::StateDump::Capture(*engine)["state"]["menu"]["notice"],
              "مرحله‌ی ۲ باز نشد. پیشرفتت محفوظ است.");
    EXPECT_EQ(store->GetInt("coin", 0), 345);
    EXPECT_EQ(store->GetInt("SelectedLevelNumber", 0), 2);
    EXPECT_EQ(store->GetInt("LastUnlockedLevelNumber", 0), 2);
  }
}

// The season list is read with the project: a count no map could hold stops the start with an
// error naming the file and the key, before anything is made for it.
TEST_F(BrokenContent, ASeasonListBeyondTheLimitsStopsTheStartNamingTheKey) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"seasonCount":2147483647,"levelInSeasonCount":3})", "seasonCount 2147483647"},
      {R"({"seasonCount":2,"levelInSeasonCount":60000})", "levelInSeasonCount 60000"},
  };
  for (const auto& [text, key] : cases) {
    TearDown();
    SetUp();
    Spoil("SeasonList.json", text);
    try {
      Open();
      ADD_FAILURE() << text;
    } catch (const std::exception& e) {
      const std::string error = e.what();
      EXPECT_NE(error.find((resources() / "SeasonList.json").string() + ": " + key),
                std::string::npos)
          << error;
    }
  }
}

// The game never writes "seasonCount"; a stored one beyond the limits is reported and the
// shipped seasons are played.
TEST_F(BrokenContent, AStoredSeasonCountBeyondTheLimitKeepsTheShippedSeasons) {
  Open();
  store->SetInt("seasonCount", 2147483647);
  // The season map reads the count first, and the complaint is made once.
  testing::internal::CaptureStderr();
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  const std::string menuLog = testing::internal::GetCapturedStderr();
  EXPECT_NE(menuLog.find("the stored \"seasonCount\" 2147483647"), std::string::npos) << menuLog;
  EXPECT_EQ(engine->scenes().active()->container().Resolve<map::SeasonSpawner>().SeasonCount(), 2);
  const std::string log = PlaySelectedLevel();
  EXPECT_EQ(log.find("seasonCount"), std::string::npos) << log;
  ASSERT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kGame);
  EXPECT_EQ(platform::StateDump::Capture(*engine)["state"]["level"]["number"], 2);
  EXPECT_EQ(engine->project().Resolve<content::SeasonList>().GetLevelCount(), 6);
}

}  // namespace
