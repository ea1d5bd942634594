/*
 * Plays review rounds in the real menu and review scenes and checks grading, pronunciation, layout
 * and the badge that shows how many words are due. SetUp finds two words and moves the clock on a
 * day, so both are due when a test begins. Menu loads the menu, the strip there starts a review,
 * and Spell sends an answer to the active scene as the board would. Results are read from the
 * round, from the schedule in the project scope and from the effects recorded by the headless
 * audio.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"

#include "review/ReviewText.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "events/BoardEvents.h"
#include "events/PlayEvents.h"
#include "events/SceneNames.h"
#include "events/Texts.h"
#include "events/WordEvents.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/WallClock.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "review/ReviewBadge.h"
#include "review/ReviewDay.h"
#include "review/ReviewPanel.h"
#include "review/ReviewRound.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewSession.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

using namespace std::chrono_literals;
using Grade = review::ReviewSchedule::Grade;

// The real menu and review scenes over a player who found HI and HIM in level 1 yesterday.
class ReviewRoundTest : public WholeGameFixture {
 protected:
  void SetUp() override {
    dir = FreshTestFolder("qw-review-round");
    platform::WallClock::Use([this] { return now; });
    // Set before OpenGame so that the game is composed with the test's audio, whose recorded
    // effects Played reads.
    bindFirst = [this](platform::di::Container& c) {
      c.Bind<platform::IAudio>().FromInstance(audio);
    };
    // Level 7 is far enough for the words page to be open; the badge test lowers it to 3 to see it
    // closed.
    OpenGame(FixtureResources(), false,
             [](platform::IKeyValueStore& s) { s.SetInt("LastUnlockedLevelNumber", 7); });
    for (const char* w : {"hi", "him"})
      ProjectBus().Fire(GameEvents::NewWordFound{::events::Word{w, 1, false}});
    // A word falls due on the day after it is found, so without this step there would be nothing
    // to review.
    now += 24h;
  }
  void TearDown() override {
    // The game closes while the clock still works; after that the clock must let go of this
    // fixture, whose member it reads.
    CloseGame();
    platform::WallClock::Use({});
    std::filesystem::remove_all(dir);
  }

  platform::SignalBus& ProjectBus() { return engine->project().Resolve<platform::SignalBus>(); }
  platform::Scene& Scene() { return *engine->scenes().ActiveScene(); }
  template <class T>
  T& Find(const char* node) {
    // Searches the scene that is active now. The node must exist and carry a T, and the reference
    // should not be kept over a scene load.
    platform::GameObject* found = Scene().FindDeep(node);
    EXPECT_NE(found, nullptr) << node;
    return *found->GetComponent<T>();
  }
  void Menu() {
    engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    Frames(1);
  }
  // Resolved from the active scene's container, so call it only while the review scene is open.
  review::ReviewRound& Round() {
    return engine->scenes().active()->container().Resolve<review::ReviewRound>();
  }
  // As the board hands over a release over these letters.
  void Spell(const std::string& word) {
    // Each letter goes in twice, as an image entry and as part of the answer, in the same order.
    // The event is fired on the scene's bus, not on the project's, which carries the found words.
    GameEvents::SubmitEvent e;
    for (char ch : word) {
      e.imageIds.emplace_back(1, ch);
      e.answer.push_back(ch);
    }
    engine->scenes().active()->signalBus().Fire(e);
  }
  const review::ReviewSchedule::Card& Card(const char* word) {
    return *engine->project().Resolve<review::ReviewSchedule>().Find(word);
  }

  // Keeps the pronunciations, whose names start with "audio/", in the order they were played, and
  // leaves out other sound effects.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& e : audio->effects)
      if (e.name.rfind("audio/", 0) == 0) names.push_back(e.name);
    return names;
  }

  // Every clip is there.
  std::shared_ptr<platform::HeadlessAudio> audio = std::make_shared<platform::HeadlessAudio>();
  // Noon UTC on 3 January 2027, the day the words are found; the tests begin at noon on the 4th.
  platform::WallClock::TimePoint now =
      platform::WallClock::TimePoint(std::chrono::sys_days(2027y / 1 / 3) + 12h);
};

TEST_F(ReviewRoundTest, ARoundTakesOnlyItsWordAndStoresEachAnswer) {
  Menu();
  EXPECT_EQ(Find<review::ReviewBadge>("WordsButton").Count(), 2);
  EXPECT_TRUE(Scene().FindDeep("ReviewBadge")->activeSelf());
  Find<review::ReviewPanel>("ReviewStrip").StartReview();
  Frames(2);
  ASSERT_EQ(engine->scenes().active()->name(), events::SceneNames::kReview);
  EXPECT_EQ(Round().Word(), "HI");

  int fails = 0, successes = 0;
  auto& bus = engine->scenes().active()->signalBus();
  bus.Subscribe<GameEvents::SubmitFail>(this, [&fails] { ++fails; });
  bus.Subscribe<GameEvents::SubmitSuccess>(this, [&successes] { ++successes; });
  // The right letters in the wrong order make no word: one failure is counted, the round stays
  // open and nothing is pronounced.
  Spell("IH");
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(Round().Answered());
  EXPECT_TRUE(Played().empty());
  Spell("HI");
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Played(), std::vector<std::string>{"audio/hi"});
  // One wrong try came before the right one, so the grade is a second try, and a new word graded
  // so comes back after one day.
  EXPECT_EQ(Round().Grade(), Grade::SecondTry);
  EXPECT_EQ(Card("hi").interval, 1);
  Spell("HI");
  EXPECT_EQ(successes, 1) << "an answered round takes nothing more";

  Find<platform::Button>("NextWordButton").Click();
  Frames(2);
  EXPECT_EQ(Round().Word(), "HIM");
  EXPECT_TRUE(Round().Listening()) << "the second word is heard, not read";
  EXPECT_EQ(Played(), (std::vector<std::string>{"audio/hi", "audio/him"}));
  EXPECT_FALSE(Scene().FindDeep("MeaningText")->activeSelf()) << "the meaning waits";
  EXPECT_EQ(Find<platform::Text>("AskText").text(),
            events::Texts::Get(events::Texts::Key::ReviewListen));
  // A word of the dictionary made of these letters, but not this round's word: no try lost.
  Spell("HI");
  EXPECT_FALSE(Round().Answered());
  EXPECT_EQ(Round().OtherWords(), 1);
  EXPECT_EQ(Round().WrongTries(), 0);
  EXPECT_EQ(fails, 1) << "no failure for a real word";
  // Two wrong tries close the round as missed without the word being spelled. HI above did not
  // count, or the first of these would already have closed it.
  Spell("MIH");
  Spell("IMH");
  EXPECT_EQ(Round().Grade(), Grade::Missed);
  EXPECT_EQ(Card("him").lapses, 1);
  EXPECT_TRUE(Scene().FindDeep("MeaningText")->activeSelf()) << "answered: the meaning shows";
  // The word is heard twice, once as the question and once when the round is missed.
  EXPECT_EQ(Played(), (std::vector<std::string>{"audio/hi", "audio/him", "audio/him"}))
      << "a missed word is pronounced too";

  Find<platform::Button>("NextWordButton").Click();
  Frames(2);
  EXPECT_NE(Scene().FindDeep("ReviewSummary"), nullptr);
  // Answered today: nothing is due any more until tomorrow, when both come back.
  Menu();
  EXPECT_EQ(Find<review::ReviewBadge>("WordsButton").Count(), 0);
  EXPECT_FALSE(Scene().FindDeep("ReviewBadge")->activeSelf());
  // Both cards have an interval of one day, HI after its second try and HIM after the miss.
  EXPECT_EQ(
      engine->project().Resolve<review::ReviewSchedule>().DueCount(review::ReviewDay::Today() + 1),
      2);
}

TEST_F(ReviewRoundTest, TheMeaningCardKeepsClearOfTheHeaderAndTheLettersOnEveryScreen) {
  // The limits start inside out, so the first corner replaces all four of them.
  struct Span {
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
  };
  for (const platform::Vec2 size :
       {platform::Vec2{720, 1280}, platform::Vec2{1080, 2400}, platform::Vec2{1200, 1600}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" +
                 std::to_string(static_cast<int>(size.y)));
    // Laid out as it is built, for the screen of the moment (a frame sets the engine's own).
    engine->project().Resolve<review::ReviewSession>().Start(review::ReviewDay::Today());
    platform::Screen::SetSize(size);
    engine->scenes().LoadNow(events::SceneNames::kReview);
    auto* canvas = Scene().FindRoot("Canvas")->GetComponent<platform::Canvas>();
    // Turns the four corners of a node into screen points and takes the box around them. The top
    // is the smallest y, as screen y grows downwards here.
    auto span = [&](const char* name) {
      Span s;
      for (platform::Vec2 corner : Scene().FindDeep(name)->rectTransform()->WorldCorners()) {
        const platform::Vec2 p = canvas->WorldToScreen(corner);
        s.top = std::min(s.top, p.y), s.bottom = std::max(s.bottom, p.y);
        s.left = std::min(s.left, p.x), s.right = std::max(s.right, p.x);
      }
      return s;
    };
    const Span card = span("MeaningCard"), header = span("ReviewPosition"), zoom = span("ZoomRow");
    // From top to bottom the order is header, card, zoom row. Touching edges are allowed, and the
    // card must also stay within the width of the screen.
    EXPECT_GE(card.top, header.bottom);
    EXPECT_LE(card.bottom, zoom.top);
    EXPECT_GE(card.left, 0);
    EXPECT_LE(card.right, size.x);
  }
  // The size is kept statically and would otherwise carry over into the tests that run after this
  // one.
  platform::Screen::SetSize({720, 1280});
}

TEST_F(ReviewRoundTest, TheBadgeWaitsForTheWordsPageToOpen) {
  // The count and its display are separate: two words are due and counted, but the badge stays
  // hidden while the page is closed.
  store->SetInt("LastUnlockedLevelNumber", 3);
  Menu();
  EXPECT_EQ(Find<review::ReviewBadge>("WordsButton").Count(), 2);
  EXPECT_FALSE(Scene().FindDeep("ReviewBadge")->activeSelf());
}

// The menu left open past midnight: the badge and the strip count the new day's words.
TEST_F(ReviewRoundTest, TheBadgeAndTheStripFollowTheDayWhileTheMenuIsOpen) {
  // Back to the day the words were found, when neither is due yet.
  now -= 24h;
  Menu();
  EXPECT_EQ(Find<review::ReviewBadge>("WordsButton").Count(), 0);
  EXPECT_EQ(Find<platform::Text>("DueText").text(),
            events::Texts::Get(events::Texts::Key::ReviewNothingDue));
  // Only a frame passes and the menu is not loaded again, so the badge and the strip have to
  // notice the new day themselves.
  now += 24h;
  Frames(1);
  EXPECT_EQ(Find<review::ReviewBadge>("WordsButton").Count(), 2);
  EXPECT_TRUE(Scene().FindDeep("ReviewBadge")->activeSelf());
  EXPECT_EQ(Find<platform::Text>("DueText").text(), review::ReviewText::DueToday(2));
}

// With the sound off nothing can be heard: the second word is asked by its meaning.
TEST_F(ReviewRoundTest, WithTheSoundOffEveryRoundShowsItsMeaning) {
  store->SetInt("sound", 0);
  Menu();
  Find<review::ReviewPanel>("ReviewStrip").StartReview();
  Frames(2);
  Spell("HI");
  Find<platform::Button>("NextWordButton").Click();
  Frames(2);
  EXPECT_EQ(Round().Word(), "HIM");
  // The same second word is asked by listening when the sound is on; here the meaning is visible
  // from the start, before any answer.
  EXPECT_FALSE(Round().Listening());
  EXPECT_TRUE(Scene().FindDeep("MeaningText")->activeSelf());
}

}  // namespace
