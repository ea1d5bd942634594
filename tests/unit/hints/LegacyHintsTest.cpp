#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/SymbolPositionChanger.h"
#include "coins/PopupLowMoney.h"
#include "coins/ResourceManager.h"
#include "content/LevelMapData.h"
#include "events/BoardEvents.h"
#include "events/HintEvents.h"
#include "events/PlayEvents.h"
#include "hints/HintButtonBase.h"
#include "hints/HintByWrongAnswer.h"
#include "hints/HintManager.h"
#include "hints/HintPanel.h"
#include "hints/HintShowAnswerComplete.h"
#include "hints/HintShowPartOfText.h"
#include "hints/HintShowText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "scenes/LegacyHintMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/Theme.h"
#include "support/PlayFixture.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

// The level scene of the play fixture (tiles C A T D O G) with its legacy buttons made to exist
// from level 5, and a count of every hint announcement.
class LegacyHints : public play_test::PlayFixture {
 protected:
  // Compared with the player's newest level, not with the level being played: the tests open level
  // 1 throughout.
  static constexpr int kStartLevel = 5;

  void SetUp() override {
    PlayFixture::SetUp();
    levelHooks.legacyHintsFrom = kStartLevel;
    levelHooks.legacyHintsBuilt = [this](const scenes::LegacyHintMaterial::LegacyHints& built) {
      hints = built;
    };
    Count<GameEvents::ShowText>();
    Count<GameEvents::ShowAnswerComplete>();
    Count<GameEvents::ShowAdIconInAnswer>();
    Count<GameEvents::ClearButtonClick>();
    Count<GameEvents::CancelPartOfText>();
    bus().Subscribe<GameEvents::ShowPartOfText>(
        this, std::function<void(const GameEvents::ShowPartOfText&)>(
                  [this](const GameEvents::ShowPartOfText& e) { partOfText.push_back(e); }));
    bus().Subscribe<GameEvents::ShowText>(
        this, std::function<void(const GameEvents::ShowText&)>(
                  [this](const GameEvents::ShowText& e) { shownPrices.push_back(e.coin); }));
  }

  template <class S>
  void Count() {
    // The handler takes no payload and only adds one under the signal type's name.
    bus().Subscribe<S>(this, std::function<void()>([this] { ++fired[typeid(S).name()]; }));
  }
  template <class S>
  int Fired() {
    // Gives 0 for a signal that was not sent, but also for one that was never passed to Count, so
    // a new signal has to be added in SetUp first.
    return fired[typeid(S).name()];
  }

  // A level of `phrases` opened by a player with `coins` whose newest level is `lastLevel`; the
  // first frame starts every component.
  void Start(int coins, int lastLevel, std::vector<std::int32_t> phrases = {3, 3}) {
    Prepare(coins, lastLevel);
    OpenLevel(1, std::move(phrases));
    Frames(2);
  }
  // The level before, if any, saves its map data as it ends: the player's state comes after it.
  void Prepare(int coins, int lastLevel) {
    LeaveLevel();
    store->SetInt("coin", coins);
    store->SetInt(content::LevelMapData::LastUnlockedLevelNumberKey, lastLevel);
  }

  std::vector<hints::HintButtonBase*> Buttons() const {
    return {hints.showText, hints.showPartOfText, hints.showAnswerComplete};
  }
  int Coins() { return scene().Resolve<coins::ResourceManager>().GetCoinValue(); }
  platform::GameObject* Find(const char* name) {
    return engine->scenes().ActiveScene()->FindDeep(name);
  }
  coins::PopupLowMoney* Popup() {
    platform::GameObject* root = engine->scenes().ActiveScene()->FindRoot("PopupLowMoney");
    return root ? root->GetComponentInChildren<coins::PopupLowMoney>(true) : nullptr;
  }
  bool FreeFlag(const hints::HintButtonBase& button) { return store->GetBool(button.adName, true); }
  bool TilesPicking() {
    bool all = true;
    for (char letter : std::string("CATDOG")) all = all && Tile(letter)->hintClicked;
    return all;
  }
  bool NoTilePicking() {
    for (char letter : std::string("CATDOG"))
      if (Tile(letter)->hintClicked) return false;
    return true;
  }
  // The seed whose first draw among `n` is `index`, so a test knows what the manager will draw.
  static std::uint64_t SeedDrawing(int index, int n) {
    for (std::uint64_t seed = 1;; ++seed) {
      platform::Random::Seed(seed);
      if (platform::Random::Range(0, n) == index) return seed;
    }
  }

  scenes::LegacyHintMaterial::LegacyHints hints;
  std::map<std::string, int> fired;
  std::vector<GameEvents::ShowPartOfText> partOfText;
  // One entry for each use of show text, holding its price; 0 is a free use.
  std::vector<int> shownPrices;
};

TEST_F(LegacyHints, ButtonsExistFromTheirStartLevelFreeOnceThere) {
  struct Case {
    int lastLevel;
    bool exists;
    bool firstUseFree;
  };
  for (const Case& c : {Case{4, false, false}, Case{5, true, true}, Case{6, true, false}}) {
    SCOPED_TRACE("newest level " + std::to_string(c.lastLevel));
    shownPrices.clear();
    Start(200, c.lastLevel);
    for (const char* name : {"HintShowText", "HintShowPartOfText", "HintShowAnswerComplete"})
      EXPECT_EQ(Find(name) != nullptr, c.exists) << name;
    if (!c.exists) {
      hints.manager->PlayRandomHintAnimation();  // the drawn button is gone: nothing to pulse
      Submit("CAT");                             // nothing of the removed buttons hears the word
      continue;
    }
    EXPECT_EQ(hints.showText->coin->text(), "۶۰") << "the price shows whether or not it is due";
    EXPECT_TRUE(hints.showText->coinIconParent->activeSelf());
    EXPECT_FALSE(hints.showText->VideoIconShowing());
    EXPECT_EQ(hints.showText->IsFirstTimeUseHint(), c.firstUseFree);
    EXPECT_EQ(hints.showText->GetPrice(), c.firstUseFree ? 0 : 60);

    hints.showText->Click();
    EXPECT_EQ(shownPrices, c.firstUseFree ? std::vector<int>{0} : std::vector<int>{})
        << "only the free first use gets as far as using the hint";
    EXPECT_EQ(Coins(), 200);
  }
}

TEST_F(LegacyHints, FirstFreeUseStoresItsFlagThenUsesTheHint) {
  Start(200, kStartLevel);
  hints::HintShowText& showText = *hints.showText;
  ASSERT_TRUE(FreeFlag(showText));

  Find("HintShowText")->GetComponent<platform::Button>()->Click();
  EXPECT_FALSE(FreeFlag(showText));
  EXPECT_EQ(shownPrices, std::vector<int>{0});
  EXPECT_EQ(hints.manager->GetOnlyTextHintUseCount(), 1);
  EXPECT_TRUE(FreeFlag(*hints.showPartOfText)) << "each button has a flag of its own";

  // The next press is a paid one, and a paid use with enough coins is not offered.
  showText.Click();
  EXPECT_EQ(shownPrices, std::vector<int>{0});
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Popup(), nullptr);

  // The flag is in the player's store, not the scene: the next level starts without it.
  Start(200, kStartLevel);
  EXPECT_FALSE(hints.showText->IsFirstTimeUseHint());
}

TEST_F(LegacyHints, WonLevelAndFalseConditionIgnorePresses) {
  Start(200, kStartLevel);
  // No word has been submitted, so this hint's condition is false and the press ends before the
  // flag, the event or the use count changes.
  hints.showAnswerComplete->Click();
  EXPECT_TRUE(FreeFlag(*hints.showAnswerComplete)) << "the free use is not spent";
  EXPECT_EQ(Fired<GameEvents::ShowAnswerComplete>(), 0);
  EXPECT_EQ(hints.manager->GetAnswerCompleteCountHintUseCount(), 0);

  // Both buttons pressed after this still have their free use, so only the win can be what stops
  // them.
  scene().Resolve<platform::SignalBus>().Fire<GameEvents::WinLevel>();
  EXPECT_TRUE(hints.manager->IsWin());
  hints.showText->Click();
  hints.showPartOfText->Click();
  EXPECT_TRUE(FreeFlag(*hints.showText));
  EXPECT_TRUE(FreeFlag(*hints.showPartOfText));
  EXPECT_TRUE(shownPrices.empty());
  EXPECT_EQ(hints.showPartOfText->InstanceOfPanel(), nullptr);
}

TEST_F(LegacyHints, TooFewCoinsOpenThePopupEnoughCoinsChargeNothing) {
  Start(200, kStartLevel + 1);
  auto& coins = scene().Resolve<coins::ResourceManager>();
  struct Case {
    int balance;
    bool popup;
  };
  // The show-text price is 60.
  for (const Case& c : {Case{60, false}, Case{59, true}}) {
    SCOPED_TRACE("balance " + std::to_string(c.balance));
    coins.ChangeCoin(c.balance - coins.GetCoinValue(), false, "test");
    hints.showText->Click();
    Frames(1);
    ASSERT_EQ(Popup() != nullptr, c.popup);
    if (c.popup) {
      EXPECT_EQ(Popup()->buttonCloseText, "ادامه بازی");
    }
    EXPECT_EQ(Coins(), c.balance);
    EXPECT_TRUE(shownPrices.empty());
    EXPECT_EQ(hints.manager->GetOnlyTextHintUseCount(), 0);
  }
}

TEST_F(LegacyHints, ShortOfCoinsAtStartOneButtonIsVideoMarked) {
  struct Case {
    int coins;
    int lastLevel;
    bool marked;
    bool iconShows;
  };
  // The free first use shows the coin even on the marked button.
  for (const Case& c :
       {Case{69, kStartLevel + 1, true, true}, Case{70, kStartLevel + 1, false, false},
        Case{69, kStartLevel, true, false}}) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, newest level " + std::to_string(c.lastLevel));
    Prepare(c.coins, c.lastLevel);
    OpenLevel(1, {3, 3});
    platform::Random::Seed(SeedDrawing(1, 3));
    Frames(2);
    for (int i = 0; i < 3; ++i) {
      hints::HintButtonBase& button = *Buttons()[static_cast<std::size_t>(i)];
      const bool drawn = c.marked && i == 1;
      EXPECT_EQ(button.IsVideoMarked(), drawn) << i;
      EXPECT_EQ(button.VideoIconShowing(), drawn && c.iconShows) << i;
      EXPECT_EQ(button.coinIconParent->activeSelf(), !(drawn && c.iconShows)) << i;
    }
  }
}

TEST_F(LegacyHints, VideoMarkedButtonDoesNothingWhileItsIconShows) {
  Prepare(10, kStartLevel + 1);
  OpenLevel(1, {3, 3});
  // Index 0 makes show text the marked button.
  platform::Random::Seed(SeedDrawing(0, 3));
  Frames(2);
  ASSERT_TRUE(hints.showText->VideoIconShowing());
  // The price is 0 here too, yet this is no free use: the press below must not use the hint.
  EXPECT_EQ(hints.showText->GetPrice(), 0);

  hints.showText->Click();
  Frames(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(shownPrices.empty());
  EXPECT_EQ(Coins(), 10);

  // The unmarked one next to it is short of its 90 coins.
  hints.showPartOfText->Click();
  Frames(1);
  EXPECT_NE(Popup(), nullptr);
}

TEST_F(LegacyHints, MarkingStaysAsDecidedWhenTheBalanceChanges) {
  Start(70, kStartLevel + 1);
  scene().Resolve<coins::ResourceManager>().ChangeCoin(-60, false, "test");
  Frames(1);
  for (hints::HintButtonBase* button : Buttons()) EXPECT_FALSE(button->IsVideoMarked());
}

TEST_F(LegacyHints, PulseScalesTheDrawnButtonThreeTimes) {
  Start(200, kStartLevel + 1);
  platform::Random::Seed(SeedDrawing(1, 3));
  hints.manager->PlayRandomHintAnimation();
  const auto scale = [](hints::HintButtonBase* b) { return b->transform().LocalScale().x; };

  Wait(0.2f);
  EXPECT_GT(scale(hints.showPartOfText), 1.0f);
  EXPECT_LT(scale(hints.showPartOfText), 1.1f);
  // (seconds since the start, scale of the drawn button)
  const std::vector<std::pair<float, float>> samples = {{0.4f, 1.1f}, {0.8f, 1.0f}, {1.2f, 1.1f},
                                                        {1.6f, 1.0f}, {2.0f, 1.1f}, {2.4f, 1.0f},
                                                        {2.8f, 1.0f}, {3.2f, 1.0f}};
  float now = 0.2f;
  for (const auto& [at, expected] : samples) {
    Wait(at - now);
    now = at;
    EXPECT_NEAR(scale(hints.showPartOfText), expected, 0.011f) << "at " << at << " s";
    EXPECT_FLOAT_EQ(scale(hints.showText), 1.0f);
    EXPECT_FLOAT_EQ(scale(hints.showAnswerComplete), 1.0f);
  }
}

TEST_F(LegacyHints, PartOfTextPanelClosesOnAPickedTile) {
  Start(200, kStartLevel);
  Find("HintShowPartOfText")->GetComponent<platform::Button>()->Click();
  hints::HintPanel* panel = hints.showPartOfText->InstanceOfPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject().parent(), engine->scenes().ActiveScene()->FindRoot("Canvas"));
  EXPECT_TRUE(panel->panel->gameObject().activeInHierarchy());
  EXPECT_EQ(panel->Coin(), 0) << "the free use";
  EXPECT_EQ(Fired<GameEvents::ClearButtonClick>(), 1);
  Wait(hints::HintShowPartOfText::kPickDelay - 0.05f);
  EXPECT_TRUE(partOfText.empty()) << "the tiles wait for the panel";

  Wait(0.1f);
  ASSERT_EQ(partOfText.size(), 1u);
  EXPECT_TRUE(partOfText[0].symbol);
  EXPECT_TRUE(partOfText[0].symbolsOffered.empty()) << "no letter was offered before";
  EXPECT_TRUE(TilesPicking());

  scene().Resolve<platform::SignalBus>().Fire(GameEvents::ShowPartOfText{false, "C", {}, {}});
  EXPECT_FALSE(panel->panel->gameObject().activeSelf()) << "closed at once";
  EXPECT_TRUE(NoTilePicking()) << "the panel leaving the delivery stops nobody else";
  EXPECT_EQ(hints.manager->GetPartOfTextHintUseCount(), 1);
  EXPECT_EQ(Fired<GameEvents::CancelPartOfText>(), 0);
}

TEST_F(LegacyHints, PartOfTextPanelCancelGivesTheHintUp) {
  Start(200, kStartLevel);
  hints.showPartOfText->Click();
  Wait(hints::HintShowPartOfText::kPickDelay + 0.1f);
  hints::HintPanel* panel = hints.showPartOfText->InstanceOfPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(TilesPicking());

  Find("CancelButton")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(Fired<GameEvents::CancelPartOfText>(), 1);
  EXPECT_TRUE(NoTilePicking());
  EXPECT_TRUE(panel->panel->gameObject().activeSelf()) << "it sinks away first";
  Wait(0.6f);
  EXPECT_FALSE(panel->panel->gameObject().activeSelf());
  EXPECT_EQ(hints.manager->GetPartOfTextHintUseCount(), 0) << "no tile was picked";

  panel->Cancel();
  EXPECT_EQ(Fired<GameEvents::CancelPartOfText>(), 1) << "closing twice gives up once";
}

TEST_F(LegacyHints, ShowTextTurnsOffOnceEveryRowIsFoundOrTranslated) {
  struct Case {
    std::vector<std::string> steps;  // a found word, or "+" and a translated one
    bool disabled;
  };
  const std::vector<Case> cases = {
      {{"CAT", "ACT"}, false},
      {{"CAT", "ACT", "+DOG"}, true},
      {{"+ACT", "+DOG", "CAT"}, true},
      // A found word and a translation of the same word are two records, so a row (ACT's) may
      // still be open when the button goes.
      {{"CAT", "+DOG", "DOG"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.steps));
    Start(200, kStartLevel + 1, {3, 3, 3});
    auto& sceneBus = scene().Resolve<platform::SignalBus>();
    for (const std::string& step : c.steps) {
      if (step[0] == '+')
        sceneBus.Fire(
            GameEvents::SubmitTranslationHint{std::vector<char>(step.begin() + 1, step.end())});
      else
        Submit(step);
    }
    hints.showText->CheckHintStatus();
    EXPECT_EQ(hints.showText->IsDisabled(), c.disabled);
    EXPECT_EQ(hints.showText->hintButton->interactable(), !c.disabled);
    if (c.disabled) {
      EXPECT_EQ(hints.showText->buttonBackground->color(), scenes::Theme::kDisabled);
    }
  }
}

TEST_F(LegacyHints, FifthWrongAnswerOfTheLevelIsAnnounced) {
  Start(200, kStartLevel);
  for (int i = 0; i < 4; ++i) Submit("GOD");
  EXPECT_EQ(Fired<GameEvents::ShowAdIconInAnswer>(), 0);
  Submit("TOD");
  Submit("COD");
  EXPECT_EQ(Fired<GameEvents::ShowAdIconInAnswer>(), 1);
  EXPECT_EQ(scene().Resolve<hints::HintByWrongAnswer>().WrongCount(), 6);

  Start(200, kStartLevel);
  EXPECT_EQ(scene().Resolve<hints::HintByWrongAnswer>().WrongCount(), 0)
      << "every level starts afresh";
}

}  // namespace

namespace {

// The game as it ships, over the real resources.
class ShippedLegacyHints : public WholeGameFixture {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-legacy-shipped");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    CloseGame();
    std::filesystem::remove_all(dir);
  }
  void Open(const std::function<void(platform::IKeyValueStore&)>& prepare = {}) {
    // The project container exists only once the game is open, so the subscription has to follow.
    OpenGame(std::filesystem::path(QW_SOURCE_DIR) / "resources", false, prepare);
    auto& bus = engine->project().Resolve<platform::SignalBus>();
    bus.Subscribe<GameEvents::ShowAdIconInAnswer>(this,
                                                  std::function<void()>([this] { ++adIcons; }));
  }
  void Play(int level) {
    auto& handler = engine->project().Resolve<LevelMap::LevelDataHandler>();
    // The number has to be set before loading, as LoadLevel takes none. The three frames let the
    // buttons start and remove themselves.
    handler.SetLevelNumber(level);
    handler.LoadLevel();
    Frames(3);
  }
  platform::di::Container& Scene() { return engine->scenes().active()->container(); }
  void ExpectNoLegacyButton() {
    // The manager must still be there; without this check, a scene that never built the hints
    // would pass as well.
    ASSERT_NE(Scene().TryResolve<Hint::HintManager>(), nullptr);
    for (const char* name : {"HintShowText", "HintShowPartOfText", "HintShowAnswerComplete"})
      EXPECT_EQ(engine->scenes().ActiveScene()->FindDeep(name), nullptr) << name;
  }

  int adIcons = 0;
};

TEST_F(ShippedLegacyHints, ButtonsAreGoneOnceALevelStartsEvenForAPlayerWhoWonThemAll) {
  Open();
  Play(1);
  ExpectNoLegacyButton();
  const auto levels = static_cast<int>(Scene().Resolve<content::LevelModels>().levelModels.size());
  CloseGame();

  Open([levels](platform::IKeyValueStore& values) {
    values.SetInt(content::LevelMapData::LastUnlockedLevelNumberKey, levels + 1);
    values.SetInt("coin", 10);  // short of coins: the manager would mark one for a video
  });
  Play(levels);
  ExpectNoLegacyButton();

  // The wrong-answer counter is bound in the level scene and hears the validator.
  for (int i = 0; i < 5; ++i)
    Scene().Resolve<platform::SignalBus>().Fire(GameEvents::SubmitEvent{{"Q", "Q"}, {'Q', 'Q'}});
  EXPECT_EQ(adIcons, 1);
}

}  // namespace
