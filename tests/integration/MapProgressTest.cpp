/*
 * Runs the whole game on a small level list and checks how the player's selected and unlocked
 * levels pass between the store, the main menu and the game scene. Each test starts from a fresh
 * folder, seeds the store where it needs earlier progress, loads the menu, acts through the menu's
 * own objects and runs frames before it looks at the result. The order matters: values must be in
 * the store before the menu loads, because the tests expect the loaded menu to reflect them.
 * Results are read back from the store, the active scene and the state dump, so what is saved and
 * what is shown are checked separately.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "events/SceneNames.h"
#include "map/ContinueButton.h"
#include "map/LevelSetterOnMainMenu.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "play/LevelManager.h"
#include "play/WinHandler.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

class MapProgress : public WholeGameFixture {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-map");
    Open();
  }
  // The game is closed before its folder is deleted, so nothing is still using the files in it.
  void TearDown() override {
    Close();
    std::filesystem::remove_all(dir);
  }
  // Without an argument this opens the game as a player has it; the developer panel test closes
  // that one and opens another with the flag set.
  void Open(bool developer = false) { OpenGame(FixtureResources(), developer); }
  void Close() { CloseGame(); }
  // Resolved anew on each call from the scene active at that moment. Don't hold the reference
  // across a reload, since the next menu has its own container.
  content::LevelMapData& MapData() {
    return engine->scenes().active()->container().Resolve<content::LevelMapData>();
  }
  // Needs the main menu as the active scene: the lookups are dereferenced without a null check.
  map::ContinueButton& Continue() {
    return *engine->scenes()
                .ActiveScene()
                ->FindDeep("ContinueButton")
                ->GetComponent<map::ContinueButton>();
  }
};

TEST_F(MapProgress, FreshInstallOpensOnlyLevelOne) {
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  EXPECT_FALSE(MapData().IsLevelLock(1));
  EXPECT_TRUE(MapData().IsLevelLock(2));
  EXPECT_FALSE(MapData().IsLevelLock(0)) << "zero and below are never locked";
  EXPECT_EQ(MapData().SelectedLevelNumber(), 1u);
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), 1u);
}

TEST_F(MapProgress, UnlockingSavesAtOnceSelectionWaitsForTheSceneToEnd) {
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  MapData().UnlockNextLevel();
  MapData().ChangeSelectedLevel(7, 2);
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), 2u);
  EXPECT_EQ(store->GetInt("SelectedLevelNumber", 1), 1) << "not before the scene ends";
  // Ending the scene is what writes the selection: until then the store still gives the default 1,
  // afterwards level 7 and season 2.
  engine->scenes().UnloadActive();
  EXPECT_EQ(store->GetInt("SelectedLevelNumber", 1), 7);
  EXPECT_EQ(store->GetInt("selectedLevelSeasonNumber", 1), 2);
}

TEST_F(MapProgress, SetLastLevelUnlockSavesAndReloadsTheScene) {
  store->SetInt("LastUnlockedLevelNumber", 900);  // beyond the list: accepted as it is
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  EXPECT_EQ(MapData().LastLevelUnlocked(), 900u);
  const auto* before = engine->scenes().active();
  // The value is the one already stored, so the new scene seen below comes from the call itself
  // and not from a change of number.
  MapData().SetLastLevelUnlock(900);
  Frames(1);
  EXPECT_NE(engine->scenes().active(), before) << "a fresh copy of the menu";
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu);
}

TEST_F(MapProgress, ContinuePlaysTheSelectedLevelWithTheProjectHandler) {
  store->SetInt("SelectedLevelNumber", 4);
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  Continue().OnClick();
  Frames(1);
  ASSERT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kGame);
  auto& handed = engine->scenes().active()->container().Resolve<LevelMap::LevelDataHandler>();
  // Comparing addresses shows that the game scene was handed the project's own handler, not a copy
  // holding the same number.
  EXPECT_EQ(&handed, &engine->project().Resolve<LevelMap::LevelDataHandler>());
  EXPECT_EQ(handed.Data().LevelNumber, 4);
  EXPECT_EQ(platform::StateDump::Capture(*engine)["state"]["level"]["number"], 4);
  // Flushed first so that events still waiting to be written are in the file when it is read. The
  // searches below match raw text, so key order and spacing count, and the level name is the
  // string "4", not a number.
  analytics->Flush();
  const std::string log = platform::ReadFile(dir / "analytics.jsonl");
  EXPECT_NE(log.find(R"("name":"screen_view","params":{"screen_name":"main_game")"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(R"("name":"level_start","params":{"level_name":"4"})"), std::string::npos)
      << log;
}

// A stored selection is a claim checked against the 6 levels of the list: past it (a damaged
// store, a list that shrank) plays the last real level, level 0 the first.
TEST_F(MapProgress, ContinueKeepsAStoredSelectionInsideTheList) {
  struct Case {
    std::int32_t stored;
    // -5 ends at the last level rather than the first, which fits an unsigned reading: in 32 bits
    // it becomes 4294967291, far past 6.
    int plays;
  } cases[] = {{4, 4}, {6, 6}, {7, 6}, {0, 1}, {-5, 6}, {2147483647, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine->scenes().UnloadActive();  // the last case's level saves its selection as it ends
    store->SetInt("SelectedLevelNumber", c.stored);
    // One more than the list holds, so a correction of the selection that also lowered the
    // unlocked level would show.
    store->SetInt("LastUnlockedLevelNumber", 7);
    store->SetInt("coin", 345);
    engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    Continue().OnClick();
    Frames(1);
    ASSERT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kGame);
    EXPECT_EQ(platform::StateDump::Capture(*engine)["state"]["level"]["number"], c.plays);
    EXPECT_EQ(store->GetInt("SelectedLevelNumber", 1), c.plays);
    EXPECT_EQ(content::LevelMapData::GetLastLevel(), 7u) << "what the player opened stays open";
    EXPECT_EQ(store->GetInt("coin", 0), 345);
  }
}

// Seasons that promise more levels than the list holds: winning its last level moves on to a
// level that does not exist.
TEST_F(MapProgress, WinningTheLastLevelOfAShortListStillLeavesAPlayableContinue) {
  store->SetInt("seasonCount", 3);  // 9 levels promised, 6 in the list
  store->SetInt("SelectedLevelNumber", 6);
  store->SetInt("LastUnlockedLevelNumber", 6);
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  Continue().OnClick();
  Frames(1);
  ASSERT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kGame);
  auto& level = engine->scenes().active()->container();
  level.Resolve<play::WinHandler>().OnPlayerWin();
  level.Resolve<play::LevelManager>().LoadNextLevel();
  // Capture starts after the win and just before the frames that try level 7, so the log holds the
  // messages of that attempt.
  testing::internal::CaptureStderr();
  Frames(2);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("level 7 could not be built"), std::string::npos) << log;
  EXPECT_NE(log.find("wengine.json: there is no level 7"), std::string::npos) << log;

  ASSERT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu);
  const auto menu = platform::StateDump::Capture(*engine)["state"]["menu"];
  // The notice writes the level in Persian digits: ۷ is 7.
  EXPECT_EQ(menu["notice"], "مرحله‌ی ۷ باز نشد. پیشرفتت محفوظ است.");
  const auto* notice = engine->scenes().ActiveScene()->FindDeep("NoticeText");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetComponent<platform::Text>()->text(), menu["notice"]);
  EXPECT_EQ(menu["selectedLevel"], 6) << "moved back to the last level of the list";
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), 7u) << "the win is kept";
  Continue().OnClick();
  Frames(1);
  ASSERT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kGame);
  EXPECT_EQ(platform::StateDump::Capture(*engine)["state"]["level"]["number"], 6);
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  EXPECT_EQ(platform::StateDump::Capture(*engine)["state"]["menu"]["notice"], "")
      << "the notice is for the one return only";
}

TEST_F(MapProgress, LoadLevelIgnoresLevelZero) {
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  auto& handler = engine->project().Resolve<LevelMap::LevelDataHandler>();
  handler.SetLevelNumber(0);
  handler.LoadLevel();
  Frames(1);
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu);
}

TEST_F(MapProgress, DeveloperPanelTakesOnlyUnsignedNumbers) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> value;
  };
  // 4294967295 is the largest 32-bit unsigned value and parses; one more overflows and gives no
  // value. The whole text must be digits, so a sign, a leading space or a trailing letter rejects
  // it, while "0" is a valid number here.
  const Case cases[] = {{"12", 12u},        {"0", 0u},   {"4294967295", 4294967295u},
                        {"4294967296", {}}, {"", {}},    {"-3", {}},
                        {"+3", {}},         {"12a", {}}, {" 12", {}}};
  for (const Case& c : cases)
    EXPECT_EQ(map::LevelSetterOnMainMenu::ParseLevelNumber(c.text), c.value) << c.text;

  Close();
  Open(/*developer=*/true);
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  auto* panel = engine->scenes().ActiveScene()->FindDeep("DevPanel");
  ASSERT_NE(panel, nullptr);
  auto* setter = panel->GetComponent<map::LevelSetterOnMainMenu>();
  setter->levelNumber->SetText("abc");
  setter->OnUnlockButton();
  Frames(1);
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), 1u) << "not a number: nothing stored";
  setter->levelNumber->SetText("5");
  setter->OnUnlockButton();
  Frames(1);
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), 5u);
  EXPECT_EQ(MapData().LastLevelUnlocked(), 5u) << "the reloaded menu reads the new value";
}

TEST_F(MapProgress, PlayersWithoutTheFlagGetNoDeveloperPanel) {
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  EXPECT_EQ(engine->scenes().ActiveScene()->FindDeep("DevPanel"), nullptr);
}

}  // namespace
