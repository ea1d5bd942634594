/*
 * Plays levels to a win in the real play scene and checks what follows: the next level unlocked,
 * the coin reward, the win panel and the scene each button leads to. A test opens a level with
 * Play, giving the level and the newest one unlocked, types words, then moves time on with
 * Seconds. Progress is stored at the win itself, while the panel and the coins come later, so the
 * point in time at which a value is read matters. Stored values, recorded analytics events and the
 * fixture's counters outlast a scene change, and tests that loop over cases clear what they
 * compare.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "support/RowsFixture.h"
#include "words/WordListWord.h"

namespace {

// The helpers resolve their objects again on each call and keep no pointers, so a value read after
// a button press comes from the scene that is active by then.
class RowsWin : public RowsLevel {
 protected:
  int Coins() { return engine->project().Resolve<coins::ResourceManager>().GetCoinValue(); }
  bool PanelOpen() { return Find("WinPanel")->activeInHierarchy(); }
  bool RewardShown() { return Find("Reward")->activeInHierarchy(); }
  void Press(const char* button) { Find(button)->GetComponent<platform::Button>()->Click(); }
  int Played() {
    return Scene().container().Resolve<content::ILevelDataHandler>().GetCombinationsCount();
  }
  int LevelInScene() {
    return Scene().container().Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber;
  }
  // Presses a panel button and lets the scene change happen.
  void PressAndLoad(const char* button) {
    Press(button);
    Frames(2);
  }
  // Looks through the events recorded since the list was last cleared, so an earlier win in the
  // same test would count too.
  bool Reported(const char* event) {
    return std::count(analytics.events.begin(), analytics.events.end(), event) > 0;
  }
};

TEST_F(RowsWin, NewestLevelUnlocksAtOnceAndRewardsAfterThePanelOpens) {
  Play(4, 4);
  const int before = Coins();
  Type("CAT");
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), 5u) << "stored at once";
  EXPECT_EQ(Handler().Data().LevelNumber, 5);
  EXPECT_EQ(winLevels, 1);
  EXPECT_TRUE(Reported("level_up"));
  EXPECT_TRUE(Reported("level_end"));

  // The two waits bracket the opening: closed at 1.45 s after the win, open at 1.55 s. Other tests
  // wait 1.6 s to be just past it.
  Seconds(1.45f);
  EXPECT_FALSE(PanelOpen());
  Seconds(0.1f);
  ASSERT_TRUE(PanelOpen());
  EXPECT_TRUE(RewardShown());
  auto* label = Find("CoinText")->GetComponent<platform::Text>();
  // The label counts up in Persian digits: it starts at zero and reads ten once the reward has
  // been counted in.
  EXPECT_EQ(label->text(), "+۰");
  Seconds(0.9f);  // 2.45 s after the win
  EXPECT_EQ(Coins(), before);
  // This takes the time to 2.55 s, so the ten coins arrive between 2.45 s and 2.55 s, about a
  // second after the panel opens.
  Seconds(0.1f);
  EXPECT_EQ(Coins(), before + 10);
  Seconds(1);
  EXPECT_EQ(label->text(), "+۱۰");
  EXPECT_EQ(Find("WordList")->ChildCount(), 1u);

  PressAndLoad("NextButton");
  EXPECT_EQ(LevelInScene(), 5);
}

// The reward is stored, as pending, with the unlock; whoever shows it first pays it.
TEST_F(RowsWin, TheFirstWinRewardIsPaidOnceHoweverTheSceneEnds) {
  struct Case {
    const char* name;
    float beforeLeaving;  // seconds after the win
    const char* button;   // the way out
  };
  const Case cases[] = {
      {"the panel counts it in", 3.0f, "NextButton"},
      {"next as the panel opens", 1.55f, "NextButton"},
      {"exit right after the win", 0.0f, "ExitLevelButton"},
  };
  // Each case needs a level that has not been won yet, because only the newest level pays. The
  // first case wins 2 and unlocks 3, the second then plays 3 as the newest, and so on.
  int level = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(level, level);
    const int before = Coins();
    // Dropping the events of the previous case lets the count below stand for this win alone.
    analytics.events.clear();
    Type("CAT");
    EXPECT_EQ(store->GetInt(coins::ResourceManager::PendingKey, 0), 10) << "stored with the win";
    EXPECT_EQ(store->GetInt(content::LevelMapData::LastUnlockedLevelNumberKey), level + 1);
    Seconds(c.beforeLeaving);
    PressAndLoad(c.button);
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_EQ(store->GetInt(coins::ResourceManager::PendingKey, 0), 0);
    // Long enough for the panel's own delayed payment to have come due, so a second payment would
    // show in the coins and in the event count.
    Seconds(3);
    EXPECT_EQ(Coins(), before + 10) << "paid once";
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "earn_virtual_currency"),
              1);

    // The same level again, now with the next one unlocked, so this win is no longer the first.
    Play(level, level + 1);
    Type("CAT");
    Seconds(3);
    EXPECT_EQ(Coins(), before + 10) << "a replay pays nothing";
    ++level;
  }
}

TEST_F(RowsWin, ReplayOfAnOlderLevelGivesNoUnlockAndNoCoins) {
  Play(3, 6);
  const int before = Coins();
  // The win still counts as a win, but with level 6 already unlocked, finishing level 3 moves
  // nothing forward.
  Type("CAT");
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), 6u);
  EXPECT_EQ(winLevels, 1);
  EXPECT_FALSE(Reported("level_up"));
  Seconds(3);
  ASSERT_TRUE(PanelOpen());
  EXPECT_FALSE(RewardShown());
  EXPECT_EQ(Coins(), before);

  PressAndLoad("NextButton");
  EXPECT_EQ(LevelInScene(), 4) << "the level after the replayed one";
  Type("CAT");
  Seconds(2);
  PressAndLoad("BackButton");
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu);
  EXPECT_EQ(menuVisits, std::vector<bool>{true}) << "the map opens on the season list";
}

TEST_F(RowsWin, LevelSixSendsThePlayerToTheMapUntilTheMenuTutorialIsSeen) {
  struct Case {
    bool tutorialSeen;
    const char* scene;
  };
  for (const Case& c :
       {Case{false, events::SceneNames::kMainMenu}, Case{true, events::SceneNames::kGame}}) {
    SCOPED_TRACE(c.tutorialSeen ? "tutorial seen" : "tutorial not seen");
    // The list grows with each visit to the menu, so it is emptied for the exact comparison below.
    menuVisits.clear();
    store->SetBool("ShowMainMenuTutorial", c.tutorialSeen);
    Play(6, 6);
    Type("CAT");
    Seconds(1.6f);
    PressAndLoad("NextButton");
    EXPECT_EQ(engine->scenes().ActiveSceneName(), c.scene);
    if (c.tutorialSeen) {
      EXPECT_EQ(LevelInScene(), 7);
    } else {
      EXPECT_EQ(menuVisits, std::vector<bool>{true});
    }
  }
}

TEST_F(RowsWin, LastLevelKeepsItsNumberAndFiresNoWin) {
  // With no level after this one the win event stays silent and the scene keeps its number, yet
  // the stored number still goes one past the end and the reward is paid.
  Play(kLevelCount, kLevelCount);
  const int before = Coins();
  Type("CAT");
  EXPECT_EQ(winLevels, 0);
  EXPECT_EQ(content::LevelMapData::GetLastLevel(), static_cast<std::uint32_t>(kLevelCount + 1));
  EXPECT_EQ(Handler().Data().LevelNumber, kLevelCount);
  Seconds(1.6f);
  ASSERT_TRUE(PanelOpen());
  EXPECT_TRUE(RewardShown());
  Seconds(1);
  EXPECT_EQ(Coins(), before + 10);

  PressAndLoad("NextButton");
  // There is no further level to load, so the next button opens the last one again, just as retry
  // does.
  EXPECT_EQ(LevelInScene(), kLevelCount);
  Type("CAT");
  Seconds(1.6f);
  PressAndLoad("RetryButton");
  EXPECT_EQ(LevelInScene(), kLevelCount);
}

TEST_F(RowsWin, FoundWordsAreListedInOneColumnUpToThreeAndTwoFromFour) {
  struct Case {
    std::vector<std::string> words;
    int columns;
    float cellWidth;
  };
  // Two cells of 317.42 take 634.84 of the 652.83 that a single column has, which leaves about 18
  // between them.
  const Case cases[] = {{{"CAT", "ACT", "DOG"}, 1, 652.83f},
                        {{"CAT", "ACT", "DOG", "SUN"}, 2, 317.42f}};
  int level = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.size());
    // One entry of 3 for each word, as all of them have three letters. It has to be set before
    // Play, and the level is won only when the last word is typed.
    phrases[level] = std::vector<std::int32_t>(c.words.size(), 3);
    Play(level, level);
    ++level;
    for (const std::string& w : c.words) Type(w);
    Seconds(1.6f);
    ASSERT_TRUE(PanelOpen());
    platform::GameObject* list = Find("WordList");
    auto* grid = list->GetComponent<platform::GridLayoutGroup>();
    EXPECT_EQ(grid->constraintCount(), c.columns);
    EXPECT_FLOAT_EQ(grid->cellSize.x, c.cellWidth);
    ASSERT_EQ(list->ChildCount(), c.words.size());
    EXPECT_EQ(list->Child(0)->FindDeep("English")->GetComponent<platform::Text>()->text(), "CAT");
    EXPECT_EQ(list->Child(0)->FindDeep("Persian")->GetComponent<platform::Text>()->text(), "گربه");
    auto* first = list->Child(0)->GetComponent<WordList::Word>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Placement(), "win_panel");
  }
}

// The win panel lists the same items as the words page: a tap opens the word's page and reports
// the pick with the panel's list name.
TEST_F(RowsWin, TappingAListedWordOpensItsPage) {
  phrases[2] = {3, 3};
  Play(2, 2);
  Type("DOG");
  // Typed second, so it is the item at index 1 that is tapped below.
  Type("CAT");
  Seconds(1.6f);
  ASSERT_TRUE(PanelOpen());
  platform::GameObject* list = Find("WordList");
  ASSERT_EQ(list->ChildCount(), 2u);
  // The win has reported events of its own; without them the comparison below shows that the tap
  // reports exactly one.
  analytics.events.clear();
  list->Child(1)->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(openedWords, std::vector<std::string>{"cat"});
  EXPECT_EQ(analytics.events, std::vector<std::string>{"select_item"});
}

}  // namespace
