#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "coins/ResourceManager.h"
#include "content/LevelMapData.h"
#include "events/CoinEvents.h"
#include "hints/SkipPanel.h"
#include "platform/core/Scene.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/NamedStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/LevelSaveLoader.h"
#include "scenes/SkipMaterial.h"
#include "support/PlayFixture.h"
#include "words/FoundWordManager.h"

namespace {

// The fixture's level scene, whose skip control and panel are the real level scene's. Tiles
// C A T D O G; the fixture's seasons hold 6 levels, so level 6 is the last.
class SkipLevel : public play_test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    engine->resources().AddSprite(scenes::SkipMaterial::kPicture,
                                  std::make_shared<platform::Sprite>());
    engine->scenes().Register(
        LevelMap::LevelDataHandler::NewModelSceneName, [this](platform::SceneContext& context) {
          BuildLevel(context);
          context.scene().FindRoot("SkipCanvas")->GetComponent<hints::SkipPanel>()->offerVideo =
              offerVideo;
        });
  }

  // Level `level` opened by a player whose newest level is `newest`.
  void Play(int level, std::vector<std::int32_t> phrases, int coins, int newest) {
    store->SetInt("coin", coins);
    store->SetInt(content::LevelMapData::LastUnlockedLevelNumberKey, newest);
    store->Save();
    OpenLevel(level, std::move(phrases));
    Wait(0.3f);
  }

  platform::GameObject* Node(const char* name) {
    return engine->scenes().ActiveScene()->FindDeep(name);
  }
  hints::SkipPanel& Panel() {
    return *engine->scenes()
                .ActiveScene()
                ->FindRoot("SkipCanvas")
                ->GetComponent<hints::SkipPanel>();
  }
  void Press(const char* name) {
    Node(name)->GetComponent<platform::Button>()->Click();
    Frames(1);
  }
  bool Shown(const char* name) { return Node(name)->activeInHierarchy(); }
  bool PopupShown() { return engine->scenes().ActiveScene()->FindRoot("PopupLowMoney"); }
  int SceneLevel() { return scene().ResolveId<int>("LevelNumber"); }
  void OpenAndSkip() {
    Press("SkipButton");
    Wait(0.7f);
    Press("SkipCoinButton");
    Frames(1);
  }

  // What another process would find on disk now.
  int OnDisk(const char* key, int fallback) {
    return platform::SqliteKeyValueStore(dir / "player.db").GetInt(key, fallback);
  }
  std::string RecordOnDisk(int level) {
    platform::NamedStore raw(dir / "player.db", play::LevelSaveLoader::FileName);
    return raw.Get(play::LevelSaveLoader::LevelKey(level)).value_or("<none>");
  }
  std::vector<std::string> Collection() {
    std::vector<std::string> out;
    for (const events::Word& w : project().Resolve<words::FoundWordManager>().GetFromFile())
      out.push_back(w.name);
    return out;
  }

  // Copied into the panel when the scene is built, so it has to be set before Play.
  bool offerVideo = false;
};

// Compared as text, so the order of the fields and the lack of spaces count as much as the values.
constexpr const char* kWiped =
    R"({"isValid":false,"submittedWords":[],"translationHint":[],"letterHintWord":[]})";

// Tries both sides of the price, 119 and 120 coins, with and without the video. With 119 coins and
// no video the panel stays shut and the popup appears; with the video on, the same 119 coins open
// the panel with the ad button in place of the coin button.
TEST_F(SkipLevel, TheCoinOptionTakesAHundredAndTwentyCoins) {
  struct Case {
    int coins;
    bool video;
    bool open, coinOption, popup;
  };
  const Case cases[] = {
      {119, false, false, false, true},  // as shipped: told they lack coins
      {120, false, true, true, false},
      {119, true, true, false, false},  // the video branch: the video instead
      {120, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, video " << c.video);
    offerVideo = c.video;
    Play(2, {3, 3}, c.coins, 2);
    Press("SkipButton");
    Wait(0.7f);
    EXPECT_EQ(Panel().IsOpen(), c.open);
    EXPECT_EQ(PopupShown(), c.popup);
    if (c.open) {
      EXPECT_EQ(Shown("SkipCoinButton"), c.coinOption);
      EXPECT_EQ(Shown("SkipAdButton"), !c.coinOption);
      if (!c.coinOption) Press("SkipAdButton");
    }
    EXPECT_EQ(OnDisk("coin", 0), c.coins) << "opening costs nothing, nor does the video";
    EXPECT_EQ(SceneLevel(), 2);
    // The level is left so that the next case builds a new scene with its own offerVideo and
    // without this case's panel or popup.
    LeaveLevel();
  }
}

TEST_F(SkipLevel, AfterTheWinTheControlOpensNothing) {
  Play(2, {3, 3}, 500, 2);
  Submit("CAT");
  Submit("DOG");
  Press("SkipButton");
  Panel().ShowSkipPanel();
  Wait(0.7f);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_FALSE(PopupShown());
  Panel().SkipLevel();
  EXPECT_EQ(OnDisk("coin", 0), 500);
  EXPECT_EQ(OnDisk(content::LevelMapData::LastUnlockedLevelNumberKey, 0), 3)
      << "the win's unlock alone";
}

TEST_F(SkipLevel, ClosingPutsThePanelBackForTheNextOpening) {
  Play(2, {3, 3}, 500, 2);
  Press("SkipButton");
  Wait(0.7f);
  platform::GameObject* box = Node("SkipBox");
  const platform::Vec3 place = box->transform().Position();
  auto* dim = Node("SkipPanel")->GetComponent<platform::Graphic>();
  EXPECT_FLOAT_EQ(dim->alpha(), hints::SkipPanel::kBackgroundAlpha);

  Press("SkipCloseButton");
  Wait(0.3f);
  EXPECT_TRUE(Panel().IsOpen()) << "still sinking";
  EXPECT_LT(box->transform().Position().y, place.y);
  Wait(0.3f);
  EXPECT_FALSE(Panel().IsOpen());
  EXPECT_EQ(box->transform().Position(), place);
  EXPECT_FLOAT_EQ(dim->alpha(), hints::SkipPanel::kBackgroundAlpha);

  Press("SkipButton");
  Wait(0.7f);
  EXPECT_TRUE(Panel().IsOpen());
  EXPECT_EQ(box->transform().Position(), place);
  EXPECT_EQ(OnDisk("coin", 0), 500);
  EXPECT_EQ(SceneLevel(), 2);
}

TEST_F(SkipLevel, SkippingTheNewestLevelOpensTheNextWithoutReward) {
  Play(4, {3, 3, 4}, 500, 4);
  Submit("CAT");
  Press("LetterHintButton");
  ASSERT_NE(RecordOnDisk(4), kWiped);

  OpenAndSkip();
  EXPECT_EQ(SceneLevel(), 5) << "the next level opened";
  EXPECT_EQ(handler().Data().LevelNumber, 5);
  EXPECT_EQ(OnDisk("coin", 0), 380);
  EXPECT_EQ(OnDisk(coins::ResourceManager::PendingKey, 0), 0) << "no first-win reward";
  EXPECT_EQ(OnDisk(content::LevelMapData::LastUnlockedLevelNumberKey, 0), 5);
  EXPECT_EQ(OnDisk(content::LevelMapData::SelectedLevelNumberKey, 0), 5);
  EXPECT_EQ(RecordOnDisk(4), kWiped);
  EXPECT_EQ(Collection(), (std::vector<std::string>{"cat"})) << "no word found by the skip";

  const auto spent = analytics->Named("spend_virtual_currency");
  ASSERT_EQ(spent.size(), 1u);
  EXPECT_EQ(spent[0]->Integer("value"), 120);
  EXPECT_EQ(spent[0]->Text("item_name"), "skip_level");
  for (const char* none : {"earn_virtual_currency", "level_up", "level_end"})
    EXPECT_TRUE(analytics->Named(none).empty()) << none;

  Wait(3);
  EXPECT_EQ(OnDisk("coin", 0), 380) << "nothing paid later";
  LeaveLevel();
  OpenLevel(4, {3, 3, 4});
  Wait(0.3f);
  EXPECT_TRUE(Found().empty()) << "the skipped level starts afresh";
}

// Reading the disk from inside the charge, which comes last, and right after the press, before
// the scene ends: nothing may be there during it, everything once it is over.
TEST_F(SkipLevel, TheChargeTheUnlockAndTheWipeReachTheDiskTogether) {
  struct Case {
    int level, newest;
  };
  for (const Case c : {Case{4, 4}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " of " << c.newest);
    Play(c.level, {3, 3, 4}, 500, c.newest);
    Submit("CAT");
    const std::string progress = RecordOnDisk(c.level);
    const int selected = OnDisk(content::LevelMapData::SelectedLevelNumberKey, 0);
    Press("SkipButton");
    Wait(0.7f);

    int coinDuring = 0, unlockedDuring = 0, selectedDuring = 0;
    std::string recordDuring;
    const auto probe = bus().Subscribe<GameEvents::UpdateCoin>(this, [&] {
      coinDuring = OnDisk("coin", 0);
      unlockedDuring = OnDisk(content::LevelMapData::LastUnlockedLevelNumberKey, 0);
      selectedDuring = OnDisk(content::LevelMapData::SelectedLevelNumberKey, 0);
      recordDuring = RecordOnDisk(c.level);
    });
    Node("SkipCoinButton")->GetComponent<platform::Button>()->Click();
    bus().Unsubscribe(probe);

    EXPECT_EQ(coinDuring, 500);
    EXPECT_EQ(unlockedDuring, c.newest);
    EXPECT_EQ(selectedDuring, selected);
    EXPECT_EQ(recordDuring, progress);
    EXPECT_EQ(OnDisk("coin", 0), 380);
    EXPECT_EQ(OnDisk(content::LevelMapData::LastUnlockedLevelNumberKey, 0),
              c.level == c.newest ? c.newest + 1 : c.newest);
    EXPECT_EQ(OnDisk(content::LevelMapData::SelectedLevelNumberKey, 0), c.level + 1);
    EXPECT_EQ(RecordOnDisk(c.level), kWiped);
    Frames(1);
    LeaveLevel();
  }
}

// An older level is already won and "next" leaves it for free; the last level has no next.
TEST_F(SkipLevel, OnlyTheNewestLevelOffersASkip) {
  struct Case {
    int level, newest;
    bool offered;
  };
  for (const Case& c :
       {Case{3, 5, false}, Case{5, 5, true}, Case{5, 6, false}, Case{6, 6, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " of " + std::to_string(c.newest));
    Play(c.level, {3, 3}, 500, c.newest);
    EXPECT_EQ(Node("SkipButton")->activeSelf(), c.offered);
    if (c.offered) {
      LeaveLevel();
      continue;
    }
    Panel().ShowSkipPanel();
    Wait(0.7f);
    EXPECT_FALSE(Panel().IsOpen());
    Panel().SkipLevel();
    Frames(2);
    EXPECT_EQ(SceneLevel(), c.level);
    EXPECT_EQ(OnDisk("coin", 0), 500);
    EXPECT_EQ(OnDisk(content::LevelMapData::LastUnlockedLevelNumberKey, 0), c.newest);
    LeaveLevel();
  }
}

TEST_F(SkipLevel, ADoublePressChargesOnce) {
  Play(2, {3, 3}, 300, 2);
  Press("SkipButton");
  Press("SkipButton");
  Wait(0.7f);
  auto* coin = Node("SkipCoinButton")->GetComponent<platform::Button>();
  coin->Click();
  coin->Click();
  Panel().SkipLevel();
  Frames(1);
  EXPECT_EQ(SceneLevel(), 3);
  EXPECT_EQ(OnDisk("coin", 0), 180);
  EXPECT_EQ(OnDisk(content::LevelMapData::LastUnlockedLevelNumberKey, 0), 3);
  EXPECT_EQ(analytics->Named("spend_virtual_currency").size(), 1u);
}

// Both copies must match the drawing byte for byte, so a change to the drawing has to be carried
// to the two resource folders.
TEST(SkipPicture, IsShippedAsDrawn) {
  const std::filesystem::path root(QW_SOURCE_DIR);
  const std::string drawn = platform::ReadFile(root / "data/art/Skip.svg");
  EXPECT_EQ(platform::ReadFile(root / "resources/Image/Skip.svg"), drawn);
  EXPECT_EQ(platform::ReadFile(root / "tests/fixtures/game/resources/Image/Skip.svg"), drawn);
}

}  // namespace
