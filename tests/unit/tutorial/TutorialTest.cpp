/*
 * Tests tutorials at three depths. The first tests build small object trees by hand and drive
 * stages, buttons and the spotlight directly, through subclasses that count calls or expose base
 * methods. The PlacedTutorials tests open the whole game in this process for its store and level
 * number. The others run the game as a separate process with a script, then judge the state it
 * dumped as JSON and the flags in its player.db. Runs within such a test share one data folder, so
 * their order matters unless the folder is wiped between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/LevelMapDataHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/engine/Prefs.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/GameProcess.h"
#include "support/RemoteSwitches.h"
#include "support/WholeGameFixture.h"
#include "tutorial/RemoteConfigTutorialStages.h"
#include "tutorial/StageButtonClick.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialInstaller.h"
#include "tutorial/TutorialSpotlight.h"
#include "tutorial/TutorialStages.h"
#include "tutorial/TutorialWinPanel.h"
#include "unit/TestFolder.h"

namespace {

// A stage that counts how it is opened and closed.
class ProbeStage : public tutorial::TutorialStage {
 public:
  // Nothing here completes the stage; a test calls InvokeComplete to stand in for the player.
  void Enable() override { ++opened; }
  void Disable() override { ++closed; }
  int opened = 0, closed = 0;
};

// Counts sound requests instead of playing them, and exposes StartStages so that a test can fill
// the stage list before the sequence starts.
class ProbeStages : public tutorial::TutorialStages {
 public:
  using tutorial::TutorialStages::StartStages;
  int sounds = 0;

 protected:
  void PlaySound() override { ++sounds; }
};

// A tutorial of `count` probes, each on its own child of `node`. The stages and probes pointers
// refer to components in that tree and are not owned here. The listener captures `this`, so a
// Sequence must stay where it was built: a copy or move would leave it counting into the old
// object.
struct Sequence {
  explicit Sequence(int count) {
    stages = &node.AddComponent<ProbeStages>();
    for (int i = 0; i < count; ++i) {
      probes.push_back(&node.CreateChild("Stage")->AddComponent<ProbeStage>());
      stages->stages.push_back(probes.back());
    }
    stages->onFinished.AddListener([this] { ++finished; });
  }
  platform::GameObject node{"Tutorial"};
  ProbeStages* stages = nullptr;
  std::vector<ProbeStage*> probes;
  int finished = 0;
};

// With three stages, finishing 0 opens 1 with the first sound, finishing 0 again does nothing,
// finishing 1 opens 2 with the second sound, and finishing 2 is silent, fires onFinished and asks
// for the node's removal. With a single stage the first is also the last, so no sound is due at
// all.
TEST(TutorialStages, StagesOpenInTurnWithTheSelectSoundAndTheLastEndsTheTutorial) {
  Sequence s(3);
  s.stages->StartStages();
  EXPECT_EQ(s.probes[0]->opened, 1);
  EXPECT_EQ(s.probes[1]->opened, 0);
  s.probes[0]->InvokeComplete();
  EXPECT_EQ(s.probes[1]->opened, 1);
  EXPECT_EQ(s.stages->sounds, 1);
  s.probes[0]->InvokeComplete();
  EXPECT_EQ(s.probes[2]->opened, 0) << "a finished stage no longer moves the sequence";
  s.probes[1]->InvokeComplete();
  s.probes[2]->InvokeComplete();
  EXPECT_EQ(s.stages->sounds, 2) << "no sound after the last stage";
  EXPECT_EQ(s.finished, 1);
  EXPECT_TRUE(s.node.IsDestroyRequested());

  Sequence one(1);
  one.stages->StartStages();
  one.probes[0]->InvokeComplete();
  EXPECT_EQ(one.stages->sounds, 0);
  EXPECT_TRUE(one.node.IsDestroyRequested());
}

// The jump from 0 to 2 skips stage 1 altogether. The jump back reopens stage 0, whose `opened`
// reaches 2, and its completion counts again: the sequence goes on to stage 1 and does not return
// to 2. Completion is thus judged by which stage is open now, not by which ones were finished or
// left before.
TEST(TutorialStages, ForceSetStageClosesTheOpenStageAndJumpsWithoutSound) {
  Sequence s(3);
  s.stages->StartStages();
  s.stages->ForceSetStage(2);
  EXPECT_EQ(s.probes[0]->closed, 1);
  EXPECT_EQ(s.probes[2]->opened, 1);
  EXPECT_EQ(s.stages->sounds, 0);
  s.probes[0]->InvokeComplete();
  EXPECT_EQ(s.finished, 0) << "the stage left behind no longer counts";
  s.stages->ForceSetStage(0);
  EXPECT_EQ(s.probes[2]->closed, 1);
  EXPECT_EQ(s.probes[0]->opened, 2);
  s.probes[0]->InvokeComplete();
  EXPECT_EQ(s.probes[1]->opened, 1);
}

// Exposes StartStages, because the test has to set the key and both stage lists before the choice
// is made.
class StartedRemoteStages : public tutorial::RemoteConfigTutorialStages {
 public:
  using tutorial::RemoteConfigTutorialStages::StartStages;
};

TEST(RemoteConfigTutorialStages, TheRemoteSwitchPicksTheStagesAsTheTutorialStarts) {
  RemoteSwitches switches;
  platform::remoteconfig::Service::Install(&switches);
  for (const char* value : {"true", "false"}) {
    SCOPED_TRACE(value);
    switches.values["tutorial_b"] = value;
    platform::GameObject node("Tutorial");
    auto& stages = node.AddComponent<StartedRemoteStages>();
    auto& a = node.CreateChild("A")->AddComponent<ProbeStage>();
    auto& b = node.CreateChild("B")->AddComponent<ProbeStage>();
    stages.remoteConfigKey = "tutorial_b";
    stages.stages = {&a};
    stages.stagesB = {&b};
    stages.StartStages();
    // `opened` is an int compared with a bool, so the chosen probe must have opened exactly once
    // and the other not at all. `value` is a const char*; comparing it with a std::string compares
    // the text and not the pointers.
    EXPECT_EQ(a.opened, value == std::string("false"));
    EXPECT_EQ(b.opened, value == std::string("true"));
  }
  // `switches` is a local whose address the service was given, so it is taken out again before the
  // function returns.
  platform::remoteconfig::Service::Install(nullptr);
}

TEST(StageButtonClick, EitherTargetCompletesItOnceAndTheTargetStaysInItsPlace) {
  platform::GameObject root("Root");
  platform::GameObject* row = root.CreateChild("Row");
  platform::GameObject* target = row->CreateChild("Target");
  auto& first = target->AddComponent<platform::Button>();
  auto& second = root.CreateChild("Other")->AddComponent<platform::Button>();
  auto& stage = root.CreateChild("Stage")->AddComponent<tutorial::StageButtonClick>();
  stage.SetTargetObject(target);
  stage.SetTargetButton(&first);
  stage.SetTargetButton(&second);
  // A null button must leave the earlier targets alone: the click on `second` below still
  // completes the stage.
  stage.SetTargetButton(nullptr);
  int completed = 0, ownClicks = 0;
  stage.onComplete.AddListener([&] { ++completed; });
  first.onClick.AddListener([&] { ++ownClicks; });

  stage.Enable();
  EXPECT_EQ(target->parent(), row) << "the target shows where it is";
  // This button sits outside the target object, so the completion can only come from its having
  // been registered as a target button.
  second.Click();
  EXPECT_EQ(completed, 1);
  first.Click();
  EXPECT_EQ(completed, 1) << "the other button stopped completing it";
  EXPECT_EQ(ownClicks, 1) << "the target still does its own job";
}

// Exposes LateUpdate, as these tests run no frame loop and step the layer by hand.
class WatchedSpotlight : public tutorial::TutorialSpotlight {
 public:
  using tutorial::TutorialSpotlight::LateUpdate;
};

// The target is visible for 3 seconds, off screen for 1, back for 1, then destroyed. One second of
// absence is not enough, two in a row are. The second spent off screen earlier must not be added
// to the first one after the destruction, or the lesson would already have ended at the check
// between the last two runs: coming back starts the wait afresh.
TEST(TutorialSpotlight, ALessonWhoseTargetGoesEndsAndIsStoredOnceItHasBeenGoneAWhile) {
  const std::filesystem::path dir = FreshTestFolder("qw-lost-target");
  std::filesystem::create_directories(dir);
  auto store = std::make_unique<platform::SqliteKeyValueStore>(dir / "player.db");
  platform::Prefs::Install(store.get());
  platform::GameObject root("Canvas");
  root.AddComponent<platform::Canvas>().Fit({720, 1280});
  root.EnsureRectTransform();
  platform::GameObject* target = root.CreateChild("Target");
  // Centred on a canvas 1280 high, which leaves 640 units above the centre. The later offset of
  // 2000 puts even the near edge, at 1950, well outside.
  target->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& button = target->AddComponent<platform::Button>();
  platform::GameObject* lesson = root.CreateChild("Lesson");
  lesson->EnsureRectTransform().Stretch();
  auto& spotlight = lesson->CreateChild("Dim")->AddComponent<WatchedSpotlight>();
  spotlight.gameObject().EnsureRectTransform().Stretch();
  auto& stage = lesson->CreateChild("Stage")->AddComponent<tutorial::StageButtonClick>();
  stage.spotlight = &spotlight;
  stage.SetTargetObject(target);
  stage.SetTargetButton(&button);
  auto& stages = lesson->AddComponent<ProbeStages>();
  stages.stages = {&stage};
  int finished = 0;
  stages.onFinished.AddListener([&] { ++finished; });
  // Hooked to the same event as the counter and before the start, so the stored flag shows that a
  // lesson ended by a lost target is recorded like a finished one.
  tutorial::TutorialFlags::MarkShownWhen(stages.onFinished, "tutLost");
  stages.StartStages();
  auto run = [&](float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      // The clock moves before each LateUpdate, so the spotlight sees 0.1 seconds pass per step.
      // Nothing else in the tree is ticked.
      platform::Time::Advance(0.1f);
      spotlight.LateUpdate();
    }
  };
  run(3);
  EXPECT_EQ(finished, 0) << "a target on screen is waited for";
  // Moved off the screen (a list scrolled it away), then back before the wait ran out.
  target->rectTransform()->SetAnchoredPosition({0, 2000});
  run(1);
  target->rectTransform()->SetAnchoredPosition({0, 0});
  run(1);
  EXPECT_EQ(finished, 0);
  target->Destroy();
  run(1);
  EXPECT_EQ(finished, 0);
  run(1);
  EXPECT_EQ(finished, 1) << "gone: the lesson ends as if seen through";
  EXPECT_TRUE(store->GetBool("tutLost", false));
  EXPECT_TRUE(lesson->IsDestroyRequested());
  EXPECT_FALSE(spotlight.Showing());
  // Prefs was given the raw pointer, so it lets go before the store is destroyed. The store in
  // turn closes before its folder is removed, since some systems refuse to delete an open database
  // file.
  platform::Prefs::Install(nullptr);
  store.reset();
  std::filesystem::remove_all(dir);
}

// The hole is cut where the target stands now: after it moves, and on a screen of another size.
TEST(TutorialSpotlight, TheHoleFollowsItsTargetAndTheScreen) {
  platform::GameObject root("Canvas");
  auto& canvas = root.AddComponent<platform::Canvas>();
  canvas.Fit({720, 1280});
  platform::GameObject* target = root.CreateChild("Target");
  target->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& spotlight = root.CreateChild("Dim")->AddComponent<WatchedSpotlight>();
  spotlight.gameObject().EnsureRectTransform().Stretch();
  spotlight.Show({{target}, target, nullptr, {}});
  // Whether a press at a screen point meets the dim (true) or passes through its hole.
  auto dims = [&](platform::Vec2 screen) {
    // One LateUpdate runs before each question, so the answer goes by where the target stands now
    // and not by where it stood at the last check.
    spotlight.LateUpdate();
    const auto hit = canvas.Raycast(screen);
    // No hit at all counts as passing through: the target here has no graphic of its own that
    // could take the press.
    return hit && hit->graphic == &spotlight;
  };
  // On the 720 by 1280 canvas the centred target covers the point 360, 640. Anchored y grows
  // upward and screen y downward, so moving the target to -260 brings it to 640 + 260 = 900 and
  // closes the hole at the centre.
  EXPECT_FALSE(dims({360, 640}));
  EXPECT_TRUE(dims({360, 900}));
  target->rectTransform()->SetAnchoredPosition({0, -260});  // 260 units lower on screen
  EXPECT_TRUE(dims({360, 640}));
  EXPECT_FALSE(dims({360, 900}));
  canvas.Fit({450, 800});  // everything 0.625 as large
  // 450 / 720 and 800 / 1280 are both 0.625. The centre is now 225, 400, and the target stands 260
  // * 0.625 = 162.5 below it, at 562.5.
  EXPECT_FALSE(dims({225, 400 + 260 * 0.625f}));
  EXPECT_TRUE(dims({225, 400}));
  spotlight.Clear();
  EXPECT_FALSE(dims({225, 400})) << "a cleared layer takes no press";
}

// The pieces a scene may place for tutorials of its own, over the game's store and level number.
class PlacedTutorials : public WholeGameFixture {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-placed-tutorials");
    OpenGame(FixtureResources());
    handler = &engine->project().Resolve<LevelMap::LevelDataHandler>();
  }
  void TearDown() override {
    CloseGame();
    std::filesystem::remove_all(dir);
  }
  // Resolved from the open game's project and not owned here; use it only between OpenGame and
  // CloseGame.
  LevelMap::LevelDataHandler* handler = nullptr;
};

// Exposes Start, which the test calls once the dependencies and the buttons are in place.
class StartedWinPanel : public tutorial::TutorialWinPanel {
 public:
  using tutorial::TutorialWinPanel::Start;
};

// At level 3 the entry "b" comes first but is bound to variant B, so it is passed over. "first"
// matches through its second pair, {A, 3}. "second" would match as well but comes later in the
// list, and it must stay hidden on the next call too: a match already seen is removed without the
// search moving on to another.
TEST_F(PlacedTutorials, TheInstallerShowsOnlyTheFirstMatchOnceAndRemovesOneSeen) {
  handler->SetLevelNumber(3);
  platform::GameObject root("Tutorials");
  auto& installer = root.AddComponent<tutorial::TutorialInstaller>();
  installer.Construct(*handler);
  platform::GameObject* first = root.CreateChild("First");
  platform::GameObject* second = root.CreateChild("Second");
  platform::GameObject* otherVariant = root.CreateChild("B");
  // All start hidden, so an active one afterwards was switched on by the installer.
  for (platform::GameObject* t : {first, second, otherVariant}) t->SetActive(false);
  installer.tutorials = {{"b", "tutB", otherVariant, {{"B", 3}}},
                         {"first", "tutFirst", first, {{"A", 2}, {"A", 3}}},
                         {"second", "tutSecond", second, {{"A", 3}}}};
  installer.ShowTutorial();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_FALSE(otherVariant->activeSelf());
  // The flag is stored by showing the tutorial; nothing has finished it yet.
  EXPECT_EQ(store->GetInt("tutFirst", 0), 1);

  // Hidden by hand to stand for a later visit, so that the second call would have to switch it on
  // to show it.
  first->SetActive(false);
  installer.ShowTutorial();
  EXPECT_TRUE(first->IsDestroyRequested()) << "a tutorial already seen leaves the scene";
  EXPECT_FALSE(second->activeSelf());
}

TEST_F(PlacedTutorials, ShowAnswersButtonsHideUntilLevel3IsWonThenPulseUntilOneIsPressed) {
  platform::GameObject root("WinPanel");
  // A win panel over a fresh button; after a win the level number names the next level.
  auto open = [&](int levelNumber) {
    // The number is one past the level won: open(3) means level 2 was just won, and open(4) means
    // level 3.
    handler->SetLevelNumber(levelNumber);
    platform::GameObject* button = root.CreateChild("ShowAnswers");
    // Each call adds a new panel and a new button under the same root. The press made on the
    // second panel must still be known to the third, so it cannot be kept in the panel itself.
    auto& panel = root.AddComponent<StartedWinPanel>();
    panel.InjectDependencies(engine->project());
    panel.showAnswersButtons = {button};
    panel.Start();
    return std::make_pair(&panel, button);
  };
  EXPECT_FALSE(open(3).second->activeSelf()) << "level 2 won";
  const auto [panel, button] = open(4);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(platform::Tweens::Manager().IsTweening(button)) << "level 3 won";
  panel->ShowAnswersButtonClick();
  const platform::GameObject* later = open(5).second;
  EXPECT_TRUE(later->activeSelf());
  EXPECT_FALSE(platform::Tweens::Manager().IsTweening(later)) << "pressed once, never again";
}

// The real game from a fresh profile, with its tutorials, killed where it matters.
class TutorialRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    work = FreshTestFolder("qw-tutorial");
    std::filesystem::create_directories(work);
    // Only named here, not created, so the first run of a test starts without a profile.
    data = work / "data";
    marker = work / "here.json";
  }
  void TearDown() override { std::filesystem::remove_all(work); }

  void KillAfter(int level, const std::string& script) {
    // The marker is dumped after the script, and its path is handed to Run as well, so the kill
    // falls once the script has been carried out. The long sleep keeps the game from ending by
    // itself before that.
    const auto ending =
        game_process::Run(data, "wait 0.5\n" + script + "dump " + marker.string() + "\nsleep 60\n",
                          {"--level", std::to_string(level)}, marker, {}, true);
    // In a helper, ASSERT leaves only the helper; the calling test goes on with its next
    // statement.
    ASSERT_TRUE(ending.killed) << ending.log;
  }
  // The tutorial on screen after `script`.
  nlohmann::json TutorialAfter(int level, const std::string& script) {
    // Uses the same data folder as the runs before it, so it shows what a player would meet on the
    // next start after a kill.
    const std::filesystem::path dump = work / "state.json";
    const auto ending =
        game_process::Run(data, "wait 1.5\n" + script + "dump " + dump.string() + "\nquit\n",
                          {"--level", std::to_string(level)}, {}, {}, true);
    EXPECT_EQ(ending.exitCode, 0) << ending.log;
    // The value is copied out before the parsed document, a temporary, is gone. It is null when no
    // lesson is up, which callers test with is_null().
    return nlohmann::json::parse(std::ifstream(dump))["state"]["tutorial"];
  }
  bool Stored(const char* key) {
    // Opens the database only for this one read, after the game's process has ended. A key that
    // was not stored reads as false.
    return platform::SqliteKeyValueStore(data / "player.db").GetBool(key, false);
  }

  std::filesystem::path work, data, marker;
};

TEST_F(TutorialRuns, AKillDuringTheLessonReplaysItFromItsStartAKillAfterItNever) {
  KillAfter(1, "wait 1.2\n");
  EXPECT_FALSE(Stored("tutLevel1"));
  EXPECT_EQ(TutorialAfter(1, "")["name"], "TutorialLevel1Part1");
  // Killed in part 2: the lesson starts again at HI, which level 1 lets be made again.
  KillAfter(1, "wait 1.5\ndrag tile:H tile:I\nframes 2\n");
  EXPECT_FALSE(Stored("tutLevel1"));
  EXPECT_EQ(TutorialAfter(1, "drag tile:H tile:I\nwait 0.5\n")["name"], "TutorialLevel1Part2");

  // The kill comes one frame after HIM, so the flag has to be written as the lesson ends and
  // cannot wait for a clean exit.
  KillAfter(1, "wait 1.5\ndrag tile:H tile:I\nwait 1.5\ndrag tile:H tile:I tile:M\nframes 1\n");
  EXPECT_TRUE(Stored("tutLevel1")) << "stored the moment the lesson ended";
  EXPECT_TRUE(TutorialAfter(1, "").is_null());
}

// The hand glides from H to I over a second, again and again, while M waits out of reach.
TEST_F(TutorialRuns, TheLevel1HandMovesFromHTowardI) {
  const std::filesystem::path early = work / "early.json", later = work / "later.json";
  const auto ending = game_process::Run(
      data, "wait 1.15\ndump " + early.string() + "\nwait 0.6\ndump " + later.string() + "\nquit\n",
      {"--level", "1"}, {}, {}, true);
  ASSERT_EQ(ending.exitCode, 0) << ending.log;
  // The letters show through the layer in the order H, I.
  auto distanceTo = [](const std::filesystem::path& dump, int hole) {
    const auto tutorial = nlohmann::json::parse(std::ifstream(dump))["state"]["tutorial"];
    // A hole is x, y, width, height, so the distance runs from the hand to the hole's centre at x
    // + width / 2, y + height / 2.
    const auto& r = tutorial["holes"][hole];
    const auto& hand = tutorial["handAt"];
    return std::hypot(hand[0].get<double>() - (r[0].get<double>() + r[2].get<double>() / 2),
                      hand[1].get<double>() - (r[1].get<double>() + r[3].get<double>() / 2));
  };
  EXPECT_LT(distanceTo(early, 0), 60) << "it starts on H";
  // Compared with the earlier dump and not with a fixed place, because the hand's exact position
  // depends on when the frame falls. The next check makes sure it is still on its way and not
  // already at I's centre.
  EXPECT_LT(distanceTo(later, 1), distanceTo(early, 1));
  EXPECT_GT(distanceTo(later, 1), 0);
  EXPECT_EQ(nlohmann::json::parse(std::ifstream(later))["state"]["tutorial"]["behind"],
            nlohmann::json::array({"M"}));
}

// Both runs share a profile: the first leaves nothing behind that stops the second from starting
// the lesson. The flag stays unset because part 1 is only open, not finished.
TEST_F(TutorialRuns, TheLevel4LessonStartsOnTheFirstAcceptedWord) {
  EXPECT_TRUE(TutorialAfter(4, "").is_null());
  EXPECT_EQ(TutorialAfter(4, "drag tile:T tile:O\nwait 1.5\n")["name"], "TutorialLevel4Part1");
  EXPECT_FALSE(Stored("tutLevel4"));
}

}  // namespace

// Every lesson from a fresh profile at the window sizes players have, tall and wide: each stage
// shows its target on the screen, clear of the dimming layer and of its card, and a press where
// the hand points completes the stage.
class LessonsAtEverySize : public TutorialRuns, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    TutorialRuns::SetUp();
    const std::string size = GetParam();
    const auto x = size.find('x');
    // The dumps measure in units that make the window 720 wide, so only the height varies: 450x800
    // gives 1280, 1080x2400 gives 1600 and 1000x700 gives 504.
    screenHeight = 720.0 * std::stod(size.substr(x + 1)) / std::stod(size.substr(0, x));
  }

  // Runs `script` from a fresh profile, `dump N` lines writing dump N; returns the dumps' lessons.
  std::vector<nlohmann::json> Walk(const std::string& script, std::vector<std::string> flags) {
    // Wiping the profile keeps one Walk's flags from hiding the lessons of the next. What Stored
    // reads afterwards therefore comes from the latest Walk.
    std::filesystem::remove_all(data);
    std::string text;
    std::istringstream lines(script);
    int dumps = 0;
    // A line that is exactly "check" becomes a dump to the next numbered file; others pass
    // unchanged. Each gets its newline back, even a last one without any, so "quit" can simply be
    // appended.
    for (std::string line; std::getline(lines, line);)
      text += line == "check"
                  ? "dump " + (work / ("stage" + std::to_string(dumps++) + ".json")).string() + "\n"
                  : line + "\n";
    flags.insert(flags.end(), {"--size", GetParam()});
    const auto ending = game_process::Run(data, text + "quit\n", flags, {}, {}, true);
    EXPECT_EQ(ending.exitCode, 0) << ending.log;
    std::vector<nlohmann::json> out;
    for (int i = 0; i < dumps; ++i) {
      const auto path = work / ("stage" + std::to_string(i) + ".json");
      // An absent dump ends the loop instead of making the parse throw; the size check below then
      // reports it.
      if (!std::filesystem::exists(path)) break;
      out.push_back(nlohmann::json::parse(std::ifstream(path))["state"]["tutorial"]);
    }
    EXPECT_EQ(out.size(), static_cast<std::size_t>(dumps));
    return out;
  }

  struct Box {
    double x, y, w, h;
    bool Inside(double px, double py) const {
      // Edges count as inside, so a hand exactly on the border still points at the target.
      return px >= x && px <= x + w && py >= y && py <= y + h;
    }
    bool Overlaps(const Box& o) const {
      // Strict comparisons let boxes touch: one from 0 to 10 and another starting at 10 share an
      // edge but do not overlap.
      return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    bool OnScreen(double height) const {
      // One unit of slack on each side absorbs rounding, hence 721 for a screen 720 wide.
      return x >= -1 && y >= -1 && x + w <= 721 && y + h <= height + 1;
    }
  };
  static Box BoxOf(const nlohmann::json& r) {
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
  }

  // One stage as the player meets it.
  void Check(const nlohmann::json& lesson, const std::string& name, int stage) {
    SCOPED_TRACE(name + " stage " + std::to_string(stage) + ": " + lesson.dump());
    // Null means that no lesson is up, and a const JSON value cannot be indexed by key unless it
    // is an object, so the check stops here. The contains tests below guard optional keys for the
    // same reason.
    ASSERT_TRUE(lesson.is_object());
    EXPECT_EQ(lesson["name"], name);
    // A dump without a stage number is held to the lesson's name alone.
    if (lesson.contains("stage")) {
      EXPECT_EQ(lesson["stage"], stage);
    }
    ASSERT_TRUE(lesson.contains("card"));
    const Box card = BoxOf(lesson["card"]);
    EXPECT_TRUE(card.OnScreen(screenHeight)) << "the card leaves the screen";
    for (const auto& hole : lesson["holes"]) {
      EXPECT_TRUE(BoxOf(hole).OnScreen(screenHeight)) << "what the lesson shows is off the screen";
      EXPECT_FALSE(card.Overlaps(BoxOf(hole))) << "the card covers what the lesson shows";
    }
    // Without a target there is nothing to press, so the hand is not checked.
    if (!lesson.contains("target")) return;
    EXPECT_TRUE(lesson["hand"].get<bool>());
    const Box target = BoxOf(lesson["targetRect"]);
    EXPECT_TRUE(target.OnScreen(screenHeight));
    EXPECT_TRUE(target.Inside(lesson["handAt"][0].get<double>(), lesson["handAt"][1].get<double>()))
        << "the hand points beside the target";
    EXPECT_TRUE(lesson["handReaches"].get<bool>()) << "a press where the hand points misses";
  }

  double screenHeight = 1280;
};

// The tap point is looked up in the game's state when the line runs, so the press follows the hand
// at every window size. There is no final newline; callers add it before the next command.
constexpr const char* kPress = "tap state:/state/tutorial/handAt\nframes 2";

// HIM follows HI after two frames, where the walk at every size waits 2.2 seconds, so part 2 has
// barely begun. The word must still be accepted, end the lesson and store the flag.
TEST_F(TutorialRuns, HimSpelledRightAfterHiCounts) {
  const auto ending = game_process::Run(
      data,
      "wait 1.2\ndrag tile:H tile:I\nframes 2\ndrag tile:H tile:I tile:M\nframes 2\n"
      "expect state /state/level/submittedWords [\"HI\",\"HIM\"]\nexpect state /state/tutorial "
      "null\n"
      "quit\n",
      {"--level", "1"}, {}, {}, true);
  EXPECT_EQ(ending.exitCode, 0) << ending.log;
  EXPECT_TRUE(Stored("tutLevel1"));
}

TEST_P(LessonsAtEverySize, Level1ShowsTheLettersToJoinAndTakesHiThenHim) {
  const auto stages = Walk(
      "wait 2.2\ncheck\ndrag tile:H tile:I\nwait 2.2\ncheck\ndrag tile:H tile:I tile:M\nframes 2\n"
      "expect state /state/tutorial null",
      {"--level", "1"});
  ASSERT_EQ(stages.size(), 2u);
  Check(stages[0], "TutorialLevel1Part1", 0);
  // HI needs only two of the letters, so M is kept behind the layer. HIM needs all three, so in
  // part 2 nothing may be left behind. The parts are separate lessons, and each counts its stages
  // from 0.
  EXPECT_EQ(stages[0]["behind"], nlohmann::json::array({"M"}));
  Check(stages[1], "TutorialLevel1Part2", 0);
  EXPECT_EQ(stages[1]["behind"], nlohmann::json::array());
  EXPECT_TRUE(Stored("tutLevel1"));
}

TEST_P(LessonsAtEverySize, Level2ShuffleLevel6HintsAndTheMapLesson) {
  // Stage 0 is left through the button Level2WhySkip and stage 1 by pressing where the hand
  // points; both belong to one lesson, so the name stays and the stage number moves.
  auto stages = Walk(std::string("wait 1.5\ncheck\ntap Level2WhySkip\nwait 1.5\ncheck\n") + kPress +
                         "\nexpect state /state/tutorial null",
                     {"--level", "2"});
  ASSERT_EQ(stages.size(), 2u);
  Check(stages[0], "TutorialLevel2", 0);
  Check(stages[1], "TutorialLevel2", 1);

  // The meaning hint's answer shows in its row before the lesson speaks of the letter hint.
  stages = Walk(std::string("wait 1.5\ncheck\n") + kPress + "\nwait 3.5\ncheck\n" + kPress +
                    "\nexpect state /state/tutorial null",
                {"--level", "6"});
  ASSERT_EQ(stages.size(), 2u);
  Check(stages[0], "TutorialLevel6", 0);
  Check(stages[1], "TutorialLevel6", 1);
  EXPECT_TRUE(Stored("tutLevel6"));

  // The map lesson takes two runs over one profile: the first enters 7 in the dev panel and
  // presses unlock, the second starts without --dev or --level and meets the lesson in the menu.
  // Walk would wipe the profile between them, so the game is run directly.
  std::filesystem::remove_all(data);
  ASSERT_EQ(game_process::Run(data,
                              "wait 1.5\ntap DevToggle\ntap LevelNumberField\ntype 7\n"
                              "tap UnlockButton\nwait 0.5\nquit\n",
                              {"--dev", "--size", GetParam()}, {}, {}, true)
                .exitCode,
            0);
  const auto ending =
      game_process::Run(data,
                        std::string("wait 2.5\ndump ") + (work / "menu.json").string() + "\n" +
                            kPress + "\nexpect state /state/tutorial null\nquit\n",
                        {"--size", GetParam()}, {}, {}, true);
  ASSERT_EQ(ending.exitCode, 0) << ending.log;
  Check(nlohmann::json::parse(std::ifstream(work / "menu.json"))["state"]["tutorial"],
        "TutorialMainMenu", 0);
}

TEST_P(LessonsAtEverySize, Level4TakesTheStarOrThePagesCloseButton) {
  const std::string toStar = std::string("wait 1.5\ndrag tile:A tile:T\nwait 1.5\ncheck\n") +
                             kPress + "\nwait 1.5\ncheck\n";
  // Both endings share the way to part 2. Each goes through its own Walk and so a fresh profile;
  // otherwise the flag stored by the first would keep the lesson from the second.
  for (const char* ending : {kPress, "tap CloseButton\nframes 2"}) {
    SCOPED_TRACE(ending);
    const auto stages =
        Walk(toStar + ending + "\nexpect state /state/tutorial null", {"--level", "4"});
    ASSERT_EQ(stages.size(), 2u);
    Check(stages[0], "TutorialLevel4Part1", 0);
    Check(stages[1], "TutorialLevel4Part2", 0);
    EXPECT_TRUE(Stored("tutLevel4"));
  }
}

// Season 2: half a minute without a word brings the hint buttons' lesson, once.
TEST_P(LessonsAtEverySize, Season2ShowsTheHintsToAPlayerWhoFindsNothing) {
  // The two waits bracket the half minute: at 29 seconds no lesson may be up, and at 31.5 it must
  // be.
  const auto stages =
      Walk(std::string("wait 29\nexpect state /state/tutorial null\nwait 2.5\ncheck\n") + kPress +
               "\nexpect state /state/tutorial null",
           {"--level", "11"});
  ASSERT_EQ(stages.size(), 1u);
  Check(stages[0], "TutorialHint", 0);
  EXPECT_TRUE(Stored("tutHintSeason2"));
}

// The first three sizes share one shape and differ only in scale; the last two are taller and
// wider than that. The size doubles as the test's name suffix, which works because it holds only
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Sizes, LessonsAtEverySize,
                         ::testing::Values("450x800", "540x960", "720x1280", "1080x2400",
                                           "1000x700"),
                         [](const auto& info) { return std::string(info.param); });
