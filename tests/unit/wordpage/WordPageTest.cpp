/*
 * Drives the main menu's word and favourites tabs in the running game, from a found-words file on
 * disk to the nodes on screen. Each test calls Open first, since the scene helpers need an active
 * scene, then taps nodes through the input system or fires star signals, and lets frames pass
 * while panels slide and counters change. Results are read back from the nodes, the state dump,
 * the store, the analytics log and `opened`, which collects the words whose page was asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "events/SceneNames.h"
#include "events/WordEvents.h"
#include "menus/ListWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/PersianNumbers.h"
#include "shell/SaveSystem.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"
#include "wordpage/ButtonTab.h"
#include "wordpage/FavoriteListTab.h"
#include "wordpage/WordListLevel.h"
#include "wordpage/WordListTab.h"
#include "words/FoundWordManager.h"
#include "words/SingleWordModalFactory.h"
#include "words/WordListWord.h"

namespace {

// The expected counter texts end in this total, so it has to change together with the fixture's
// dictionary.
constexpr int kDictionarySize = 15;  // entries of the fixture dictionary

// The real main menu of a player who reached level 7, over a found-words file written before
// the game starts, as an earlier run would have left it.
class WordPageTest : public WholeGameFixture {
 protected:
  // The game is not opened here: the found words differ per test and must be on disk before it
  // starts.
  void SetUp() override { dir = FreshTestFolder("qw-wordpage"); }
  // The game closes before its folder is removed, so nothing is still using the files in it.
  void TearDown() override {
    CloseGame();
    std::filesystem::remove_all(dir);
  }

  // The order matters: the persistent path is set before SaveToFile, which is given a folder and
  // file name but no root, and the file is written before OpenGame. An empty list still writes a
  // file, one with no words in it.
  void Open(const std::vector<events::Word>& found) {
    std::filesystem::create_directories(dir);
    shell::SaveSystem::SetPersistentDataPath(dir);
    shell::SaveSystem::SaveToFile(words::FoundWords{found}, words::FoundWordManager::FolderName,
                                  words::FoundWordManager::FileName);
    OpenGame(FixtureResources(), false,
             [](platform::IKeyValueStore& s) { s.SetInt("LastUnlockedLevelNumber", 7); });
    // The dictionary pages are made elsewhere; this one notes which word it was asked for.
    engine->project().BindFactory<void(std::string)>(
        [this](platform::di::Container&, std::string word) { opened.push_back(word); });
    // The page factory is bound before this load, so it is in place by the time the menu's nodes
    // are made. The frame after it gives them a first update before a test looks at them.
    engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    Frames(1);
  }

  // Dereferences the active scene, so it is valid only once Open has loaded one.
  platform::Scene& Scene() { return *engine->scenes().ActiveScene(); }
  // Searches the active scene again on each call, so no node pointer is kept between lookups.
  platform::GameObject* Find(const std::string& name) { return Scene().FindDeep(name); }
  wordpage::WordListTab& Words() {
    return *Find("WordListPanel")->GetComponent<wordpage::WordListTab>();
  }
  wordpage::FavoriteListTab& Favorites() {
    return *Find("FavoritePanel")->GetComponent<wordpage::FavoriteListTab>();
  }
  // Captures a new dump on each call; a result kept from before a change does not follow it.
  nlohmann::json State() { return platform::StateDump::Capture(*engine)["state"]["words"]; }
  // Turns seconds into frames at 60 a second, rounded to the nearest: 0.6 gives 36 and 1.1 gives
  // 66. Without the added half, a product just below a whole number would lose a frame.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // A failed ASSERT returns from this helper alone, so the calling test goes on after a missing
  // node.
  void Tap(const std::string& node) {
    platform::GameObject* target = Find(node);
    ASSERT_NE(target, nullptr) << node;
    Tap(*target);
  }
  // Presses and releases at the target's place on screen, with a frame after each, so the tap
  // takes the same path as a player's. The place is worked out once, before the press: a target
  // still sliding would be released at its old spot.
  void Tap(platform::GameObject& target) {
    auto* canvas = Scene().FindRoot("Canvas")->GetComponent<platform::Canvas>();
    const platform::Vec2 at = canvas->WorldToScreen(target.transform().Position().xy());
    engine->input().PointerDown(at);
    Frames(1);
    engine->input().PointerUp(at);
    Frames(1);
  }
  // Fires on the active scene's bus, as a star button elsewhere would. The level 0 and the false
  // flag are fillers; the tests star words stored under levels 2 and 5 this way, so the name is
  // what has to match.
  void Star(const std::string& word, bool on) {
    engine->scenes().active()->container().Resolve<platform::SignalBus>().Fire(
        GameEvents::ClickOnStar{events::Word{word, 0, false}, on});
  }

  // The groups the list holds nodes for, top to bottom.
  std::vector<WordList::Level::Level*> ShownGroups() {
    // Inactive children are skipped, and an active child is taken to carry a Level component.
    std::vector<WordList::Level::Level*> shown;
    for (const auto& child : Find("WordListPanel")->FindDeep("Content")->children())
      if (child->activeSelf()) shown.push_back(child->GetComponent<WordList::Level::Level>());
    // A larger y is higher on the page, so descending y reads top to bottom. Child order would not
    // do, because nodes are reused for other rows as the list scrolls.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) {
      return a->rectTransform()->anchoredPosition().y > b->rectTransform()->anchoredPosition().y;
    });
    return shown;
  }
  // Reads the label the player sees, which is in capitals: a word stored as "cat" is expected here
  // as "CAT".
  static std::vector<std::string> Texts(const std::vector<WordList::Word*>& items) {
    std::vector<std::string> out;
    for (const WordList::Word* item : items) out.push_back(item->text->text());
    return out;
  }
  // Favourite items that are active, sorted top to bottom by position as the groups are. The
  // pointers hold only until the tab closes, when the items are destroyed.
  std::vector<WordList::Word*> ShownFavorites() {
    std::vector<WordList::Word*> shown;
    for (WordList::Word* item : Favorites().Items())
      if (item->gameObject().activeSelf()) shown.push_back(item);
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) {
      return a->rectTransform()->anchoredPosition().y > b->rectTransform()->anchoredPosition().y;
    });
    return shown;
  }
  // The list ids in the analytics log, in the order written and with repeats kept. Flush comes
  // first so that events still in memory are in the file when it is read.
  std::vector<std::string> LoggedItems() {
    analytics->Flush();
    const std::string log = platform::ReadFile(dir / "analytics.jsonl");
    std::vector<std::string> lists;
    // The key takes in the quote that opens the value, so the id runs from the end of the key to
    // the next quote: "item_list_id":"words" yields words. The match is on raw text and needs the
    // log to have no space after the colon.
    const std::string key = R"("item_list_id":")";
    for (auto at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
      const auto from = at + key.size();
      lists.push_back(log.substr(from, log.find('"', from) - from));
    }
    return lists;
  }

  // Words passed to the page factory bound in Open, in the order asked for and spelled as stored.
  std::vector<std::string> opened;
};

// "dog" is found second but has the lowest level, so its group comes first; "cat" and "act" share
// level 5 and keep the order they were found in.
TEST_F(WordPageTest, WordsAreGroupedByTheirFirstLevelInAscendingOrderAndInTheOrderFound) {
  Open({{"cat", 5, false}, {"dog", 2, false}, {"act", 5, false}});
  EXPECT_EQ(State()["levels"], nlohmann::json::parse(
                                   R"([{"level":2,"words":["dog"]},
                                       {"level":5,"words":["cat","act"]}])"));
  const std::vector<WordList::Level::Level*> groups = ShownGroups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->text->text(), "مرحله ۲");
  EXPECT_EQ(groups[1]->text->text(), "مرحله ۵");
  EXPECT_EQ(Texts(groups[0]->Items()), std::vector<std::string>{"DOG"});
  EXPECT_EQ(Texts(groups[1]->Items()), (std::vector<std::string>{"CAT", "ACT"}));
  EXPECT_GT(groups[1]->Items()[0]->rectTransform()->anchoredPosition().y,
            groups[1]->Items()[1]->rectTransform()->anchoredPosition().y)
      << "the first found on top";
  EXPECT_EQ(groups[1]->Items()[1]->Placement(), "words");
  EXPECT_FALSE(Words().notFoundText->activeSelf());

  Seconds(1.1f);  // out and in again
  // Three found words out of 15. The counter is read after the wait because its text changes
  // during a fade, and the alpha check below shows that the fade has ended.
  EXPECT_EQ(Words().text->text(), "۳ از " + shell::Persian::Number(kDictionarySize));
  EXPECT_EQ(Words().text->alpha(), 1.0f);
}

// An empty store is a valid state: both tabs show their not-found line, and the counters say zero
// instead of staying blank.
TEST_F(WordPageTest, NothingFoundShowsTheNotFoundLinesAndZeroCounters) {
  Open({});
  EXPECT_TRUE(ShownGroups().empty());
  EXPECT_TRUE(Words().notFoundText->activeSelf());
  Tap("WordsButton");
  Seconds(0.6f);
  Tap("FavoritesTab");
  Seconds(1.1f);
  EXPECT_EQ(Words().text->text(), "۰ از " + shell::Persian::Number(kDictionarySize));
  EXPECT_TRUE(Favorites().notFoundText->activeSelf());
  EXPECT_TRUE(Favorites().Items().empty());
  EXPECT_EQ(Favorites().text->text(), "۰");
}

// Both panels move by the same 720: as the favourites go from -720 to 0, the word list goes from 0
// to 720. The label of the open tab is opaque and the other one half faded.
TEST_F(WordPageTest, TheTabsSlideTheirPanelsAndTheUnderlineFollows) {
  Open({{"cat", 1, false}});
  auto x = [this](const char* panel) { return Find(panel)->rectTransform()->anchoredPosition().x; };
  auto label = [this](const char* tab) {
    return Find(tab)->GetComponent<wordpage::ButtonTab>()->text;
  };
  // The tabs read right to left: the starred tab's panel waits on its tab's side, the left.
  EXPECT_EQ(x("WordListPanel"), 0);
  EXPECT_EQ(x("FavoritePanel"), -720);
  EXPECT_LT(Find("FavoritesTab")->transform().Position().x,
            Find("WordsTab")->transform().Position().x);
  Tap("WordsButton");
  Seconds(0.6f);
  Tap("FavoritesTab");
  Seconds(0.6f);
  EXPECT_EQ(x("WordListPanel"), 720);
  EXPECT_EQ(x("FavoritePanel"), 0);
  EXPECT_EQ(label("FavoritesTab")->alpha(), 1.0f);
  EXPECT_EQ(label("WordsTab")->alpha(), 0.5f);
  // World positions are compared, so the check holds whatever parents the two nodes have; the
  // tolerance absorbs float error.
  EXPECT_NEAR(Find("TabUnderline")->transform().Position().x,
              Find("FavoritesTab")->transform().Position().x, 0.01f);
}

// The favourites are read from the store each time the tab opens and dropped when it closes; a
// star changed meanwhile shows on the word tab's items at once and on the favourites next time.
TEST_F(WordPageTest, TheFavouritesTabIsRebuiltFromTheStoreEachTimeItOpens) {
  Open({{"cat", 5, false}, {"dog", 2, false}, {"act", 5, false}});
  Star("dog", true);
  Tap("WordsButton");
  Seconds(0.6f);
  Tap("FavoritesTab");
  Seconds(1.1f);
  EXPECT_EQ(Texts(ShownFavorites()), std::vector<std::string>{"DOG"});
  EXPECT_EQ(ShownFavorites()[0]->Placement(), "favorites");
  EXPECT_EQ(Favorites().text->text(), "۱");
  EXPECT_FALSE(Favorites().notFoundText->activeSelf());

  Star("CAT", true);  // a page names the word as it likes; the store matches it ignoring case
  EXPECT_EQ(Texts(ShownFavorites()), std::vector<std::string>{"DOG"}) << "until the tab reopens";
  // Group 0 is level 2 and group 1 is level 5, where "cat" was found first.
  const WordList::Word* catOnWordTab = ShownGroups()[1]->Items()[0];
  EXPECT_TRUE(catOnWordTab->GetWord().isFavorite);
  EXPECT_EQ(catOnWordTab->star->alpha(), 1.0f);

  Tap("WordsTab");
  // Far shorter than the slide, so the items have to go as the tab closes and not when its panel
  // comes to rest.
  Frames(2);
  EXPECT_TRUE(Favorites().Items().empty());
  // Items() being empty would not show nodes left behind in the panel, so the Word components
  // under Content are counted too.
  std::size_t left = 0;
  for (const auto& child : Find("FavoritePanel")->FindDeep("Content")->children())
    left += child->GetComponent<WordList::Word>() != nullptr;
  EXPECT_EQ(left, 0u) << "its items are destroyed";
  // Unstarred while the tab is closed. On reopening, "dog" is gone and "CAT", starred while the
  // old list was showing, appears.
  Star("dog", false);
  Tap("FavoritesTab");
  Seconds(1.1f);
  EXPECT_EQ(Texts(ShownFavorites()), std::vector<std::string>{"CAT"});
  EXPECT_EQ(Favorites().text->text(), "۱");

  Star("cat", false);
  Tap("WordsTab");
  Seconds(0.6f);
  Tap("FavoritesTab");
  Seconds(1.1f);
  EXPECT_TRUE(ShownFavorites().empty());
  EXPECT_TRUE(Favorites().notFoundText->activeSelf());
  EXPECT_EQ(Favorites().text->text(), "۰");
}

TEST_F(WordPageTest, AListedWordsStarStarsItWhereItStands) {
  Open({{"cat", 5, false}, {"dog", 2, false}});
  Tap("WordsButton");
  Seconds(0.6f);
  WordList::Word* dog = ShownGroups()[0]->Items()[0];
  ASSERT_EQ(dog->text->text(), "DOG");
  // Reads the saved file and not the item, so a star that changed only on screen would fail. A
  // missing "dog" counts as not starred.
  auto stored = [&] {
    for (const events::Word& w : engine->project().Resolve<words::FoundWordManager>().GetFromFile())
      if (w.name == "dog") return w.isFavorite;
    return false;
  };
  // Starring and then unstarring the same item also shows that the list was not rebuilt under the
  // `dog` pointer.
  for (const bool on : {true, false}) {
    Tap(*dog->gameObject().FindDeep("Star"));
    EXPECT_EQ(stored(), on);
    EXPECT_EQ(dog->GetWord().isFavorite, on);
    EXPECT_EQ(dog->star->alpha(), on ? 1.0f : 0.18f);
    EXPECT_TRUE(opened.empty()) << "the star is not a tap on the word";
  }
}

// "cat" is stored as a favourite, so both tabs have a word to open. Each opening has to log the id
// of the list it came from, in the order of the taps.
TEST_F(WordPageTest, TappingAListedWordOpensItsPageAndReportsTheList) {
  Open({{"cat", 5, true}, {"dog", 2, false}});
  Tap("WordsButton");
  Seconds(0.6f);
  Tap(*ShownGroups()[0]->Items()[0]->gameObject().FindDeep("Card"));
  EXPECT_EQ(opened, std::vector<std::string>{"dog"});
  Tap("FavoritesTab");
  Seconds(0.6f);
  // Calls the item's click handler directly, whereas the word tab's card above is tapped through
  // the input system.
  ShownFavorites()[0]->Click();
  EXPECT_EQ(opened, (std::vector<std::string>{"dog", "cat"}));
  EXPECT_EQ(LoggedItems(), (std::vector<std::string>{"words", "favorites"}));
}

// 3,000 words over 500 levels: the list is laid out whole, but only the groups near the view
// have nodes, reused as the list scrolls; what the list says stays the whole store.
TEST_F(WordPageTest, ALongListMakesOnlyTheGroupsNearTheViewAndReusesThem) {
  // Names encode their place, so a node showing the wrong row is caught by its text: "w500x5" is
  // the last word of level 500. The first word of each level is starred.
  std::vector<events::Word> found;
  for (int level = 1; level <= 500; ++level)
    for (int i = 0; i < 6; ++i)
      found.push_back({"w" + std::to_string(level) + "x" + std::to_string(i), level, i == 0});
  Open(found);
  Tap("WordsButton");
  Seconds(0.6f);
  const nlohmann::json levels = State()["levels"];
  ASSERT_EQ(levels.size(), 500u);
  EXPECT_EQ(levels[499]["level"], 500);
  EXPECT_EQ(levels[499]["words"][5], "w500x5");

  auto& scroll = *Find("WordListPanel")->GetComponent<platform::ScrollRect>();
  auto& window = *Find("WordListPanel")->GetComponent<menus::ListWindow>();
  const std::size_t madeAtStart = Words().GroupsMade();
  EXPECT_LT(madeAtStart, 12u);
  std::size_t mostMade = madeAtStart;
  // Down the whole list a screenful at a time: every group in view is its own level.
  for (float at = 1; at >= 0; at -= 0.01f) {
    // 1 is the top of the list and 0 its end. A step of 0.01 passes about 5 of the 500 groups.
    scroll.SetVerticalNormalizedPosition(at);
    Frames(1);
    mostMade = std::max(mostMade, Words().GroupsMade());
    const auto shown = ShownGroups();
    ASSERT_FALSE(shown.empty()) << at;
    // Rows count from 0 and levels from 1, so row 0 must show level 1. The checks cover number,
    // title, words and star, since a reused node could keep any of them from its former row.
    for (int row = window.FirstShown(); row < window.EndShown(); ++row) {
      if (!window.Shown(row)) continue;  // a row in the margin, made a frame or two later
      auto* group = window.Shown(row)->GetComponent<WordList::Level::Level>();
      ASSERT_EQ(group->Index(), row + 1);
      ASSERT_EQ(group->text->text(), "مرحله " + shell::Persian::Number(row + 1));
      ASSERT_EQ(group->Items().size(), 6u);
      ASSERT_EQ(group->Items()[0]->text->text(), "W" + std::to_string(row + 1) + "X0");
      ASSERT_TRUE(group->Items()[0]->GetWord().isFavorite);
    }
  }
  EXPECT_EQ(window.EndShown(), 500) << "the end reached";
  // The small allowance is for views that cut through a group at both edges; without reuse the
  // count would climb towards 500.
  EXPECT_LE(mostMade, madeAtStart + 2) << "groups leaving the view are reused";
  // Counts items in the scene as a whole. The limits above allow at most 11 + 2 groups of 6 words,
  // 78 items, which leaves room below 100, while a node for each word would give 3,000.
  std::size_t items = 0;
  Scene().ForEach(
      [&](platform::GameObject& node) { items += node.GetComponent<WordList::Word>() != nullptr; });
  EXPECT_LT(items, 100u);
}

}  // namespace
