/*
 * Drives the whole game through its input, scenes and popups, and checks which open thing gets a
 * back key, a pointer or a typed key. A test calls Go to load a scene and then acts through Press,
 * Make, Type or Tap, which run frames so that the engine handles the input before the next check.
 * OpenPopups gives the popups of the persistent and the active scene, and the order of that list
 * is what the back key and hit tests are judged by. Judged listens on the active scene's own bus,
 * so it has to be called after Go. The game's clock is the member now, which SetUp moves once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "board/Symbol.h"
#include "board/SymbolManager.h"
#include "board/SymbolPlace.h"
#include "board/SymbolSpawner.h"
#include "coins/PopupLowMoney.h"
#include "content/LevelMapDataHandler.h"
#include "events/PlayEvents.h"
#include "events/SceneNames.h"
#include "events/Word.h"
#include "events/WordEvents.h"
#include "menus/PageBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/WallClock.h"
#include "platform/engine/Instantiate.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/ScreenHitTest.h"
#include "review/ReviewDay.h"
#include "review/ReviewSession.h"
#include "scenes/UpdateMaterial.h"
#include "services/version/UpdatePanel.h"
#include "settings/ExitAppPanel.h"
#include "settings/PausePanel.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"
#include "words/SingleWordModal.h"

namespace {

using namespace std::chrono_literals;

enum class Where { Level, Menu, Review };
// What a situation opens, in order.
enum class Open {
  Pause,
  HintHelp,
  // Takes two presses but counts as one popup: the test expects as many open popups as the row has
  // entries, so the settings page itself must not be among them.
  SettingsHintHelp,
  Page,
  Skip,
  LowCoins,
  Exit,
  Update,
  ForcedUpdate
};
// What the back key is expected to do: close the newest thing open, or (nothing open) the
// scene's own action.
enum class Then { ClosesTop, NothingCloses, OpensPause, AsksToExit, LeavesReview };

// One row of the back key table. An entry of open has to leave exactly one more popup open,
// because the test compares the popup count with open.size() before it presses back.
struct Situation {
  const char* name;
  Where where;
  std::vector<Open> open;
  Then then;
};

// An empty page for scenes whose container has no dictionary modal factory; what is tested comes
// from PageBase alone.
struct TestPage : menus::PageBase {};

class OverTheScreen : public WholeGameFixture {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-over-the-screen");
    platform::Screen::SetSize({720, 1280});
    // The lambda reads the member at the time of the call, so changing now moves the game's clock
    // without installing it again. It holds a pointer to this fixture, which is why TearDown has
    // to replace it.
    platform::WallClock::Use([this] { return now; });
    OpenGame(FixtureResources(), false,
             [](platform::IKeyValueStore& s) { s.SetInt("LastUnlockedLevelNumber", 7); });
    // The word is found at 12:00 on 3 January and the clock then moves on to 12:00 on the 4th, so
    // the word is a day old when Go starts the review.
    engine->project().Resolve<platform::SignalBus>().Fire(
        GameEvents::NewWordFound{::events::Word{"hi", 1, false}});
    now += 24h;
  }
  // The game closes first, while the clock it may still read and the folder it may still write to
  // are there.
  void TearDown() override {
    CloseGame();
    platform::WallClock::Use({});
    std::filesystem::remove_all(dir);
  }

  platform::Scene& Scene() { return *engine->scenes().ActiveScene(); }
  platform::di::Container& Scope() { return engine->scenes().active()->container(); }
  // Clicks the component directly, without a pointer or a hit test, so it works on a covered
  // button too and proves nothing about whether a player could reach it. Tap is the way through
  // the pointer. A failed ASSERT leaves this function but not the test that called it.
  void Press(const char* name) {
    platform::GameObject* node = Scene().FindDeep(name);
    ASSERT_NE(node, nullptr) << name;
    node->GetComponent<platform::Button>()->Click();
    Frames(1);
  }
  std::vector<platform::Popup*> OpenPopups() {
    return platform::Popup::OpenIn({&engine->scenes().persistent(), &Scene()});
  }

  void Go(Where where) {
    if (where == Where::Level) {
      // The newest level, where the skip is offered.
      store->SetInt("LastUnlockedLevelNumber", 2);
      // The handler lives in the project container. Binding the same object into the new scene's
      // container lets the level see the number set here.
      auto& handler = engine->project().Resolve<LevelMap::LevelDataHandler>();
      handler.SetLevelNumber(2);
      engine->scenes().LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
        c.BindInstance<LevelMap::LevelDataHandler>(handler);
      });
    } else if (where == Where::Menu) {
      engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    } else {
      // The session is started before the scene loads, so the review scene finds it already
      // running.
      engine->project().Resolve<review::ReviewSession>().Start(review::ReviewDay::Today());
      engine->scenes().LoadNow(events::SceneNames::kReview);
    }
    Frames(2);
  }

  // Opens one thing and gives it a second to settle before the next one is opened or checked.
  // ClosesTop rows with two entries depend on this order: the last one made is the one expected to
  // close.
  void Make(Open what) {
    switch (what) {
      case Open::Pause:
        Press("PauseButton");
        break;
      case Open::HintHelp:
        Press("HintHelpButton");
        break;
      case Open::SettingsHintHelp:
        Press("SettingsButton");
        // The hint help button is looked up by name in the scene, so the settings page gets a
        // second to arrive first.
        Wait(1);
        Press("HintHelpButton");
        break;
      case Open::Page:
        if (Scope().TryResolve<Brisola::Dictionary::SingleWordModal::Factory>()) {
          Scope()
              .Resolve<Brisola::Dictionary::SingleWordModal::Factory>()
              .Create("hi")
              ->Initialize();
        } else {
          platform::GameObject* page = Scene().CreateRoot("TestPage");
          // Stretched over its whole parent, so the press in the middle of the screen made by
          // ExpectNewestOnTop can land on it.
          page->EnsureRectTransform().Stretch();
          page->AddComponent<platform::Image>();  // takes presses as a page's face does
          page->AddComponent<TestPage>();
          platform::InjectTree(*page, Scope());
        }
        break;
      case Open::Skip:
        Press("SkipButton");
        break;
      case Open::LowCoins:
        engine->project().Resolve<coins::PopupLowMoney::Factory>().Create(nullptr, "ادامه بازی");
        break;
      case Open::Exit:
        // The exit question has no button here: it is the menu's own answer to the back key, so
        // this entry works only with nothing else open.
        engine->input().BackPressed();
        break;
      case Open::Update:
      case Open::ForcedUpdate: {
        // Builds the prompt straight from its template, so no version check has to run. The first
        // argument of Init tells the forced prompt, which the back key must leave open, from the
        // ordinary one.
        auto& node = platform::InstantiateRoot(scenes::UpdateMaterial::PanelTemplate(),
                                               "UpdatePanel", Scene(), Scope());
        node.GetComponent<services::UpdatePanel>()->Init(what == Open::ForcedUpdate,
                                                         "نسخه‌ی ۲");
        break;
      }
    }
    Wait(1);
  }

  // The newest thing open takes a press in the middle of the screen: nothing open lies out of
  // sight under something opened before it.
  void ExpectNewestOnTop() {
    const auto open = OpenPopups();
    // OpenedAt has to rise strictly along the list, so two popups with equal values fail as well.
    for (std::size_t i = 1; i < open.size(); ++i)
      EXPECT_LT(open[i - 1]->OpenedAt(), open[i]->OpenedAt()) << "drawn under an older one";
    if (open.empty()) return;
    platform::ScreenHitTest hits([this] { return engine->Canvases(); });
    // (360, 640) is the middle of the 720 by 1280 screen. The hit may be a label or an image
    // inside the popup, so the loop climbs the parents until it meets the popup's own node; ending
    // at null means that the press landed on something else.
    const platform::GameObject* hit = hits.TopmostAt({360, 640});
    while (hit && hit != &open.back()->gameObject()) hit = hit->parent();
    EXPECT_NE(hit, nullptr) << "the newest is not the one on top";
  }

  // Where a press on the node's middle lands, in viewport pixels.
  platform::Vec2 ScreenOf(const platform::GameObject& node) {
    const auto* canvas = node.GetComponentInParent<platform::Canvas>();
    platform::Vec2 world = node.transform().Position().xy();
    // A rect's position depends on its pivot, so the centre comes from two opposite corners
    // instead: (10, 20) and (30, 60) give (20, 40). A node without a rect uses its plain position.
    if (const auto* rect = node.rectTransform()) {
      const auto corners = rect->WorldCorners();
      world = (corners[0] + corners[2]) * 0.5f;
    }
    return canvas->WorldToScreen(world);
  }
  // Returns the first tile that shows the letter, so with a repeated letter it can't pick the
  // second. It needs the level scene, whose container holds the spawner.
  platform::GameObject& Tile(char letter) {
    for (board::SymbolPlace* tile : Scope().Resolve<board::SymbolSpawner>().SymbolPlaces())
      if (tile->GetImageId() == std::string(1, letter)) return tile->gameObject();
    // ADD_FAILURE records the failure and carries on, and the function still owes a reference, so
    // it falls back to the canvas or the first root node.
    ADD_FAILURE() << "no tile shows " << letter;
    return Scene().FindDeep("Canvas") ? *Scene().FindDeep("Canvas") : *Scene().roots().front();
  }
  // Joins the selected ids in the order the manager lists them, so a drag from A to T reads "AT".
  std::string Selected() {
    std::string out;
    for (const std::string& id : Scope().Resolve<board::SymbolManager>().GetListOfSymbols())
      out += id;
    return out;
  }
  // A full stop stands for Enter and other characters are sent as letters. Keys get a frame
  // apiece, so "HI." takes three frames.
  void Type(const std::string& keys) {
    for (char key : keys) {
      engine->input().Stroked(key == '.'
                                  ? platform::Input::Stroke{platform::Input::Stroke::Enter}
                                  : platform::Input::Stroke{platform::Input::Stroke::Letter, key});
      Frames(1);
    }
  }
  // A tap with the pointer, down and up in two frames.
  void Tap(const platform::GameObject& node) {
    // Worked out once, so the release lands where the press did even if the node moves in between.
    const platform::Vec2 at = ScreenOf(node);
    engine->input().PointerDown(at);
    Frames(1);
    engine->input().PointerUp(at);
    Frames(1);
  }
  // The words judged in the scene from now on, "+" accepted and "-" refused.
  std::string& Judged() {
    // Loading another scene brings another bus, so this must be called again after a later Go. The
    // result is a reference to the member, and a test that keeps it sees later verdicts: AT
    // accepted and then a refusal reads "+AT-".
    auto& bus = engine->scenes().active()->signalBus();
    judged.clear();
    bus.Subscribe<GameEvents::SubmitSuccess>(this, [this](const GameEvents::SubmitSuccess& s) {
      judged += "+" + std::string(s.answer.begin(), s.answer.end());
    });
    bus.Subscribe<GameEvents::SubmitFail>(this, [this] { judged += "-"; });
    return judged;
  }

  std::string judged;
  platform::WallClock::TimePoint now =
      platform::WallClock::TimePoint(std::chrono::sys_days(2027y / 1 / 3) + 12h);
};

TEST_F(OverTheScreen, TheBackKeyClosesTheTopmostAndOnlyWithNothingOpenDoesTheScenesOwnAction) {
  const Situation situations[] = {
      {"level, nothing open", Where::Level, {}, Then::OpensPause},
      {"level, pause", Where::Level, {Open::Pause}, Then::ClosesTop},
      {"level, pause and its hint help",
       Where::Level,
       {Open::Pause, Open::HintHelp},
       Then::ClosesTop},
      {"level, dictionary page", Where::Level, {Open::Page}, Then::ClosesTop},
      {"level, skip", Where::Level, {Open::Skip}, Then::ClosesTop},
      {"level, low coins", Where::Level, {Open::LowCoins}, Then::ClosesTop},
      {"level, page over the low-coin popup",
       Where::Level,
       {Open::LowCoins, Open::Page},
       Then::ClosesTop},
      {"menu, nothing open", Where::Menu, {}, Then::AsksToExit},
      {"menu, exit question", Where::Menu, {Open::Exit}, Then::ClosesTop},
      {"menu, settings hint help", Where::Menu, {Open::SettingsHintHelp}, Then::ClosesTop},
      {"menu, dictionary page", Where::Menu, {Open::Page}, Then::ClosesTop},
      {"menu, update prompt", Where::Menu, {Open::Update}, Then::ClosesTop},
      {"menu, forced update prompt", Where::Menu, {Open::ForcedUpdate}, Then::NothingCloses},
      {"menu, update prompt over a page", Where::Menu, {Open::Page, Open::Update}, Then::ClosesTop},
      {"review, nothing open", Where::Review, {}, Then::LeavesReview},
      {"review, a page", Where::Review, {Open::Page}, Then::ClosesTop},
  };
  for (const Situation& s : situations) {
    SCOPED_TRACE(s.name);
    Go(s.where);
    for (Open what : s.open) Make(what);
    // The pointers in before are used only until the back key. After that a closed popup may
    // already be destroyed, so kept holds weak references, and an empty one counts as closed.
    auto before = OpenPopups();
    ASSERT_EQ(before.size(), s.open.size());
    ExpectNewestOnTop();
    std::vector<platform::WeakRef<platform::Popup>> kept(before.begin(), before.end());

    engine->input().BackPressed();
    Wait(1);
    // Leaving the review replaces the scene, so the popup checks below do not apply to this row.
    if (s.then == Then::LeavesReview) {
      EXPECT_EQ(engine->scenes().active()->name(), events::SceneNames::kMainMenu);
      continue;
    }
    const auto after = OpenPopups();
    // With the pause panel and its hint help open, before.size() is 2 and stays is 1: kept[0] must
    // still be open and kept[1] must be closed. For the other outcomes nothing may close, so stays
    // is the whole count.
    const std::size_t stays = s.then == Then::ClosesTop ? before.size() - 1 : before.size();
    for (std::size_t i = 0; i < stays; ++i)
      EXPECT_TRUE(kept[i] && kept[i]->IsOpen()) << "something else closed";
    if (s.then == Then::ClosesTop) {
      EXPECT_FALSE(kept.back() && kept.back()->IsOpen()) << "the topmost stayed";
      EXPECT_EQ(after.size(), stays) << "the back key also opened something";
    } else if (s.then == Then::NothingCloses) {
      EXPECT_EQ(after.size(), before.size());
    } else {
      // These rows start with nothing open, so the single popup found now is the one the back key
      // opened.
      ASSERT_EQ(after.size(), 1u);
      const platform::GameObject& opened = after.back()->gameObject();
      if (s.then == Then::OpensPause) {
        EXPECT_NE(opened.GetComponent<PausePanel::Panel>(), nullptr);
      }
      if (s.then == Then::AsksToExit) {
        EXPECT_NE(opened.GetComponent<ExitApp::ExitAppPanel>(), nullptr);
      }
    }
    ExpectNewestOnTop();
  }
}

TEST_F(OverTheScreen, APauseEndsTheDragInProgressWithoutJudgingIt) {
  Go(Where::Level);
  const std::string& words = Judged();
  engine->input().PointerDown(ScreenOf(Tile('A')));
  Frames(1);
  engine->input().PointerMoved(ScreenOf(Tile('T')));
  Frames(1);
  EXPECT_EQ(Selected(), "AT");
  // Alpha is set to 1 on both sides so that a fade can't make two equal colours differ. C is not
  // part of the dragged word and serves as the unselected look.
  auto faceOf = [this](char letter) {
    return Tile(letter).GetComponent<board::SymbolPlace>()->GetSymbol()->face->color().WithAlpha(1);
  };
  EXPECT_NE(faceOf('A'), faceOf('C')) << "a tile in the word looks selected";
  engine->input().BackPressed();
  Frames(1);
  EXPECT_EQ(Selected(), "") << "the pause ends the drag";
  EXPECT_EQ(faceOf('A'), faceOf('C'));
  // The release arrives while the pause panel is open and the selection is already empty. Letting
  // go is what submits a dragged word, so this is the moment a wrong verdict would appear.
  engine->input().PointerUp(ScreenOf(Tile('T')));
  Wait(1);
  EXPECT_EQ(words, "") << "neither accepted nor counted as wrong";

  Press("PauseCloseButton");
  Wait(1);
  engine->input().PointerDown(ScreenOf(Tile('A')));
  Frames(1);
  engine->input().PointerMoved(ScreenOf(Tile('T')));
  Frames(1);
  engine->input().PointerUp(ScreenOf(Tile('T')));
  Frames(1);
  EXPECT_EQ(words, "+AT") << "with nothing open the same drag counts";
}

TEST_F(OverTheScreen, ClearEmptiesTypedLettersAndNoButtonPressSubmitsThem) {
  Go(Where::Level);
  const std::string& words = Judged();
  Type("AT");
  ASSERT_EQ(Selected(), "AT");
  // Uses Tap and not Press because a pointer release can submit a word: the test needs a real down
  // and up over the button to show that neither of them judges the typed letters.
  Tap(*Scene().FindDeep("ClearSymbolButton"));
  EXPECT_EQ(Selected(), "");
  Type("CAT");
  // With no word found yet the dictionary button opens nothing.
  Tap(*Scene().FindDeep("LevelDictionaryButton"));
  EXPECT_EQ(Selected(), "CAT") << "a button press leaves the word as it is";
  Type(".");
  EXPECT_EQ(words, "+CAT") << "only Enter sent it";
}

TEST_F(OverTheScreen, TheReviewTakesTheKeysAndEnterGoesOnOnceAnswered) {
  Go(Where::Review);
  // Answers with the word SetUp had found. The full stop sends Enter, which judges the answer and
  // brings up the next button.
  Type("HI.");
  const platform::GameObject* next = Scene().FindDeep("NextWordButton");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->activeInHierarchy()) << "answered from the keys";
  // The same key now has another meaning: with the word answered, Enter moves on, and with no
  // further word the summary follows.
  Type(".");
  Frames(2);
  EXPECT_NE(Scene().FindDeep("ReviewSummary"), nullptr) << "Enter pressed the next button";
}

}  // namespace
