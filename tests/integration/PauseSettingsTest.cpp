/*
 * Runs the pause panel, the settings page and the exit question inside the whole game and checks
 * what they show, store and open. A test first sets its remote switches, store values and
 * bindings, because Start opens the game with them; then OpenLevel or OpenMenu loads a scene, and
 * Press and Back act on it. Some tests close the game and start it again, to see what was kept or
 * to try the next case. Quitting for real ends a process, so the last test runs the game as a
 * separate one, twice over the same data folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/LevelMapDataHandler.h"
#include "events/MenuEvents.h"
#include "events/SceneNames.h"
#include "platform/app/StoreLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/engine/StateDump.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "settings/ExitAppPanel.h"
#include "settings/PausePanel.h"
#include "settings/PausePanelButton.h"
#include "support/GameProcess.h"
#include "support/RemoteSwitches.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

namespace rc = platform::remoteconfig;

constexpr float kFrame = 1.0f / 60.0f;

using Switches = RemoteSwitches;

// A store app that answers as told and writes down what it was asked to open.
struct StoreApp : platform::IStoreLink {
  // What Open reports back. It is separate from handled, the answer to CanOpen, so a store can be
  // offered and still refuse to open.
  bool answer = true;
  bool handled = true;
  bool CanOpen(const std::string&) override { return handled; }
  std::vector<std::pair<std::string, std::string>> opened;
  bool Open(const std::string& prefix, const std::string& appId) override {
    opened.emplace_back(prefix, appId);
    return answer;
  }
};

// The whole game over the fixture resources, opened on a level or on the menu.
class PauseSettings : public WholeGameFixture {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-pause");
    platform::Screen::SetSize({720, 1280});
    // The service keeps a pointer to a member of this fixture. It is installed before a game
    // starts, and TearDown puts null back once the game is closed and before the member is gone.
    rc::Service::Install(&switches);
  }
  void TearDown() override {
    CloseGame();
    rc::Service::Install(nullptr);
    std::filesystem::remove_all(dir);
  }

  // Left out of SetUp so that a test can set switches and bindFirst beforehand, and can start
  // again after CloseGame.
  void Start(const std::function<void(platform::IKeyValueStore&)>& prepare = {}) {
    OpenGame(FixtureResources(), false, prepare);
  }
  void OpenLevel(int number) {
    auto& handler = engine->project().Resolve<LevelMap::LevelDataHandler>();
    // The number is set before the load, and the same handler object is bound into the level's
    // container, so the level opens on this number.
    handler.SetLevelNumber(number);
    engine->scenes().LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
      c.BindInstance<LevelMap::LevelDataHandler>(handler);
    });
    Frames(1);
  }
  void OpenMenu() {
    engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    Frames(1);
  }

  platform::Scene& scene() { return *engine->scenes().ActiveScene(); }
  platform::GameObject* Find(const std::string& name) { return scene().FindDeep(name); }
  // Clicks the button component directly, so a button lying under an open panel can be pressed
  // too. The single frame afterwards matters to the tests that press again before an animation has
  // ended.
  void Press(const std::string& name) {
    platform::GameObject* node = Find(name);
    ASSERT_NE(node, nullptr) << name;
    node->GetComponent<platform::Button>()->Click();
    Frames(1);
  }
  void Back() {
    engine->input().BackPressed();
    Frames(1);
  }
  // Rounds to the nearest whole frame: 0.3 seconds is 18 frames. Cutting off instead could lose a
  // frame when the float quotient comes out just below 18.
  void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A closing panel stays in the scene while it animates away. It is left out here, so an empty
  // list means that no panel is open or that those left are on their way out.
  std::vector<PausePanel::Panel*> Panels() {
    std::vector<PausePanel::Panel*> out;
    scene().ForEach([&out](platform::GameObject& node) {
      if (auto* panel = node.GetComponent<PausePanel::Panel>(); panel && !panel->Closing())
        out.push_back(panel);
    });
    return out;
  }
  PausePanel::Panel& Panel() {
    auto panels = Panels();
    EXPECT_EQ(panels.size(), 1u);
    return *panels.front();
  }
  nlohmann::json State() { return platform::StateDump::Capture(*engine)["state"]; }

  Switches switches;
};

// Where the sound switch stands: its colours and the knob's place against the two markers.
struct SoundLook {
  // atOn and atOff are both false while the knob travels between its markers, which is how a test
  // tells a running animation from a finished one.
  bool trackOn, knobOn, atOn, atOff;
};

SoundLook LookOf(const PausePanel::Panel& p) {
  auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
  // Adds up the differences of red, green and blue and leaves alpha out, so a panel that is still
  // fading in compares the same.
  auto same = [](platform::Color a, platform::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 1e-4f;
  };
  // The knob and both markers are compared in world space. A page that slides as a whole moves all
  // three alike, so its own motion doesn't change the result.
  const float x = p.soundImageToggle->transform().Position().x;
  return {same(p.soundImageBackground->color(), p.backGroundOnColor),
          same(p.soundImageToggle->color(), p.toggleOnColor),
          near(x, p.onTransform->transform().Position().x),
          near(x, p.offTransform->transform().Position().x)};
}

TEST_F(PauseSettings, SwitchesShowTheStoredStateAndAPressAnimatesAndPersists) {
  Start([](platform::IKeyValueStore& s) { s.SetInt("sound", 0); });
  OpenLevel(2);
  Press("PauseButton");
  // The panel settles its switches only after this delay, so their final look can't be read
  // earlier.
  Wait(PausePanel::Panel::kConfigDelay);
  PausePanel::Panel& panel = Panel();
  SoundLook look = LookOf(panel);
  EXPECT_FALSE(look.trackOn);
  EXPECT_FALSE(look.knobOn);
  EXPECT_TRUE(look.atOff);
  EXPECT_TRUE(panel.MusicShownOn()) << "music was left on";

  Press("SoundButton");
  EXPECT_EQ(store->GetInt("sound"), 1) << "stored with the press, not after the animation";
  // Half of the animation: the knob must have left one marker without reaching the other, and the
  // track must still have its old colour.
  Wait(panel.timeToPlay / 2);
  look = LookOf(panel);
  EXPECT_FALSE(look.atOn || look.atOff) << "the knob is on its way";
  EXPECT_FALSE(look.trackOn);
  // The extra frame makes sure that the animation has ended even when the two halves round down.
  Wait(panel.timeToPlay / 2 + kFrame);
  look = LookOf(panel);
  EXPECT_TRUE(look.trackOn && look.knobOn && look.atOn);

  // The next panel, and the next start, find it on.
  Press("PauseCloseButton");
  Wait(1);
  CloseGame();
  // Started without a prepare function, so nothing here writes the sound value again before the
  // new panel shows it.
  Start();
  OpenLevel(2);
  Press("PauseButton");
  EXPECT_TRUE(LookOf(Panel()).atOn);
}

// Before the panel settled its switches, the template's own look must neither show nor decide.
TEST_F(PauseSettings, APressInTheFirstTenthOfASecondTurnsTheStoredStateOver) {
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    Start([stored](platform::IKeyValueStore& s) { s.SetInt("music", stored); });
    OpenLevel(2);
    Press("PauseButton");
    EXPECT_EQ(Panel().MusicShownOn(), stored == 1) << "from the first frame";
    // Pressed one frame, about 0.017 seconds, after the panel was opened, so its delayed settling
    // is still to come. With 0 stored the panel shows off and the press must store 1; with 1
    // stored it must store 0.
    Press("MusicButton");
    EXPECT_EQ(store->GetInt("music"), stored == 1 ? 0 : 1);
    // Long enough for the delayed settling to run as well, which must not undo the press.
    Wait(0.3f);
    EXPECT_EQ(Panel().MusicShownOn(), stored == 0);
    CloseGame();
  }
}

// The settings page slides away with its knob still on the way.
TEST_F(PauseSettings, ASwitchPressedAsItsPageSlidesAwayKeepsItsKnobOnTheTrack) {
  Start();
  OpenMenu();
  Press("SettingsButton");
  Wait(1);
  Press("SoundButton");
  // One frame after the sound press, so the page starts to leave while the knob has barely moved.
  Press("MapButton");
  Wait(1);
  // The settings page carries a PausePanel::Panel too, so Panel() and LookOf work on it, even with
  // the page moved aside.
  const SoundLook look = LookOf(Panel());
  EXPECT_FALSE(look.trackOn);
  EXPECT_TRUE(look.atOff);
  EXPECT_EQ(store->GetInt("sound"), 0);
}

TEST_F(PauseSettings, TheBackKeyInALevelOpensOnePausePanelAndClosesIt) {
  Start();
  OpenLevel(2);
  Back();
  ASSERT_EQ(Panels().size(), 1u);
  // The click reaches the button under the open panel, which a second panel would need in order to
  // appear.
  Press("PauseButton");
  EXPECT_EQ(Panels().size(), 1u) << "one at a time";
  Back();
  Wait(1);
  EXPECT_TRUE(Panels().empty());
  Back();
  EXPECT_EQ(Panels().size(), 1u) << "a new one after closing";
}

TEST_F(PauseSettings, ReferralViewChoosesTheTemplates) {
  for (bool referral : {true, false}) {
    SCOPED_TRACE(referral);
    // Set before Start, so the game opened for this round reads the new value. The switch is a
    // string, not a bool.
    switches.values["referral_view"] = referral ? "true" : "false";
    Start();
    OpenLevel(2);
    Press("PauseButton");
    // A stacks its buttons, each with the whole line; B puts the way back beside the exit.
    const platform::GameObject* levels = Find("LevelListButton");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->Find("Label")->GetComponent<platform::Text>()->text(),
              referral ? "بازگشت به مراحل" : "مراحل")
        << "the pause panel";
    EXPECT_NE(Find("RateButton"), nullptr) << "both looks can rate the game";
    OpenMenu();
    EXPECT_EQ(Find("InputCodeButton") != nullptr, referral) << "the settings page";
    EXPECT_NE(Find("RateButton"), nullptr);
    CloseGame();
  }
}

// The button is for a new player only.
TEST_F(PauseSettings, TheInvitationCodeButtonHidesByItsThreeRules) {
  struct Case {
    const char* name;
    std::function<void(platform::IKeyValueStore&)> prepare;
    bool shown;
  };
  const Case cases[] = {
      {"a fresh installation", {}, true},
      {"updated since installing",
       [](platform::IKeyValueStore& s) {
         s.SetString("FirstVersion", "0.1");
         s.SetString("LastVersion", "0.1");
       },
       false},
      {"the code was handled",
       [](platform::IKeyValueStore& s) { s.SetBool("InvitationCodeShow", true); }, false},
      {"level 1 won", [](platform::IKeyValueStore& s) { s.SetInt("LastUnlockedLevelNumber", 2); },
       false},
  };
  switches.values["referral_view"] = "true";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.prepare);
    int announced = 0;
    // Subscribed before the menu loads, because the signal is sent while the menu is being set up
    // and a later subscriber would miss it.
    engine->project().Resolve<platform::SignalBus>().Subscribe<GameEvents::InputCodeButtonCreated>(
        this, [&announced](const GameEvents::InputCodeButtonCreated& e) {
          announced += e.button != nullptr;
        });
    OpenMenu();
    Frames(1);
    platform::GameObject* button = Find("InputCodeButton");
    // The button must exist in all four cases. The rules only switch it off, and a hidden button
    // must not be announced either.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->activeSelf(), c.shown);
    EXPECT_EQ(announced, c.shown ? 1 : 0);
    CloseGame();
  }
}

TEST_F(PauseSettings, BackToTheLevelListOpensTheMenuOnItsMap) {
  Start([](platform::IKeyValueStore& s) { s.SetInt("LastUnlockedLevelNumber", 3); });
  OpenLevel(2);
  Press("PauseButton");
  Press("LevelListButton");
  Frames(2);
  ASSERT_EQ(scene().name(), events::SceneNames::kMainMenu);
  // Forty frames are two thirds of a second, time for the menu to arrive at its page before the
  // state is read.
  Frames(40);
  const nlohmann::json menu = State()["menu"];
  EXPECT_EQ(menu["navigation"]["page"], "MapPage");
  EXPECT_FALSE(menu["openSeasonList"]);
}

TEST_F(PauseSettings, RatingOpensTheStoresReviewPageOrSaysItCannot) {
  switches.values["referral_view"] = "true";
  struct Case {
    const char* name;
    std::optional<bool> answer;  // none: this build has no store link
    bool handled;                // something opens the store's links
    bool closes;
  };
  for (const Case& c :
       {Case{"the store opens", true, true, true}, Case{"the store refuses", false, true, false},
        Case{"nothing opens the store", false, false, false},
        Case{"no store link", std::nullopt, false, false}}) {
    SCOPED_TRACE(c.name);
    // Bound into the game by reference and alive for one round only. Both ways out of the round
    // therefore close the game and clear bindFirst, whose lambda refers to locals of the round.
    StoreApp storeApp;
    storeApp.answer = c.answer.value_or(false);
    storeApp.handled = c.handled;
    bindFirst = [&](platform::di::Container& project) {
      // Tests whether there is an answer at all, not its value: an answer of false still binds a
      // store, one that refuses, while nullopt leaves the game without a store link.
      if (c.answer) project.BindInstance<platform::IStoreLink>(storeApp);
    };
    Start();
    OpenLevel(2);
    Press("PauseButton");
    Wait(1);
    EXPECT_EQ(Find("RateButton")->activeSelf(), c.handled) << "offered only where it can work";
    if (!c.handled) {
      CloseGame();
      bindFirst = nullptr;
      continue;
    }
    Press("RateButton");
    if (c.answer) {
      EXPECT_EQ(storeApp.opened, (std::vector<std::pair<std::string, std::string>>{
                                     {"myket://comment?id=", "com.quorvel.word"}}));
    }
    Wait(1);
    // The panel closes only when the store did open. After a refusal it stays, so that its notice
    // can be read.
    EXPECT_EQ(Panels().empty(), c.closes);
    if (!c.closes) {
      EXPECT_TRUE(Find("RateNotice")->activeSelf());
    }
    CloseGame();
    bindFirst = nullptr;
  }
}

TEST_F(PauseSettings, TheMenusBackKeyAsksOnceAndStayingKeepsTheGame) {
  Start();
  OpenMenu();
  Back();
  int open = 0;
  // Counts the exit panels in the scene, so a second one opened by the same key would show up.
  scene().ForEach([&open](platform::GameObject& node) {
    open += node.GetComponent<ExitApp::ExitAppPanel>() != nullptr;
  });
  EXPECT_EQ(open, 1);
  Wait(1);
  Press("ExitStayButton");
  Wait(1);
  EXPECT_EQ(Find("ExitAppPanel"), nullptr);
  EXPECT_FALSE(app->QuitRequested());
  // Staying removed the first panel, so the back key has to bring up a new one before quitting can
  // be confirmed.
  Back();
  Wait(1);
  Press("ExitConfirmButton");
  EXPECT_TRUE(app->QuitRequested());
}

// Quitting from a level's pause panel ends the run as closing the window does: the level's
// scope is disposed, so the word found is in its record at the next start.
TEST(PauseExit, QuittingFromTheLevelWritesItsProgress) {
  const std::filesystem::path work = FreshTestFolder("qw-pause-exit");
  std::filesystem::create_directories(work);
  const std::filesystem::path data = work / "data";
  // Level 2 of the shipped list: A, E, K, W.
  const game_process::Ending quit = game_process::Run(data, R"(wait 0.5
drag tile:W tile:A tile:K tile:E
frames 2
expect state /state/level/submittedWords ["WAKE"]
tap PauseButton
wait 1
tap ExitGameButton
frames 5
echo not reached
)",
                                                      {"--level", "2"});
  EXPECT_FALSE(quit.killed);
  EXPECT_EQ(quit.exitCode, 0) << quit.log;
  // The script echoes this text five frames after the exit press. Finding it in the log would mean
  // that the process outlived the press.
  EXPECT_EQ(quit.log.find("not reached"), std::string::npos) << "the run ended at the press";

  // A new process over the same folder that plays nothing, so WAKE can only come from what the
  // first run wrote.
  const game_process::Ending again = game_process::Run(data, R"(wait 0.5
expect state /state/level/submittedWords ["WAKE"]
quit
)",
                                                       {"--level", "2"});
  EXPECT_EQ(again.exitCode, 0) << again.log;
  std::filesystem::remove_all(work);
}

}  // namespace
