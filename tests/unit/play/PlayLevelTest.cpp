/*
 * Plays levels through the game's event bus and checks what each word or hint leads to. SetUp
 * turns successes, failures and wins into short strings in outcomes, so a test can compare results
 * and their order. Words arrive through Submit, as hint events, or as pointer movement over the
 * letter tiles; the checks then look at the manager, the answer rows, the found-word file and the
 * analytics. A reopened level fills its rows in timed steps, so the restore tests have to wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/AnswerSymbol.h"
#include "play/AnswerSymbolGroup.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/LevelSave.h"
#include "support/PlayFixture.h"
#include "support/RemoteSwitches.h"
#include "words/FoundWordManager.h"

namespace {

// The plain rules: bonus words switched off.
class PlayLevel : public play_test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // Install takes a pointer to the fixture's own member, so TearDown must pass nullptr before
    // that member is destroyed.
    switches.values["bonus_words_off"] = "true";
    platform::remoteconfig::Service::Install(&switches);
    auto& b = bus();
    // The outcome is a plus sign followed by the letters, so an answer of C, A, T is recorded as
    // "+CAT".
    b.Subscribe<GameEvents::SubmitSuccess>(this, [this](const GameEvents::SubmitSuccess& e) {
      outcomes.push_back(std::string(1, '+').append(e.answer.begin(), e.answer.end()));
    });
    // "-" stands for a failure whose imageIds hold exactly one empty string; other contents give
    // "-?", so a test that expects "-" checks the payload as well.
    b.Subscribe<GameEvents::SubmitFail>(this, [this](const GameEvents::SubmitFail& e) {
      outcomes.push_back(e.imageIds == std::vector<std::string>{""} ? "-" : "-?");
    });
    b.Subscribe<GameEvents::WinLevel>(this, [this] { outcomes.push_back("win"); });
  }
  void TearDown() override {
    bus().UnsubscribeOwner(this);
    platform::remoteconfig::Service::Install(nullptr);
    PlayFixture::TearDown();
  }
  std::vector<std::string> outcomes;
  RemoteSwitches switches;
};

TEST_F(PlayLevel, EachTestDecidesInTurnAndTheLastRowWins) {
  OpenLevel(2, {3, 3, 4});
  struct Step {
    const char* word;
    const char* outcome;
    const char* why;
  };
  // The order isolates one reason per refusal. XYZ has a length the level does have, the second
  // CAT comes while a 3-letter row is still free, and DOG comes after CAT and ACT have filled
  // both.
  const Step steps[] = {
      {"TOADS", "-", "a dictionary word of a length the level does not have"},
      {"XYZ", "-", "not in the dictionary"},
      {"CAT", "+CAT", ""},
      {"CAT", "-", "found already"},
      {"ACT", "+ACT", ""},
      {"DOG", "-", "both 3-letter rows are taken"},
      {"COAT", "+COAT", "the entry is \"Coat\": compared after upper-casing it"},
  };
  for (const Step& step : steps) {
    outcomes.clear();
    Submit(step.word);
    ASSERT_FALSE(outcomes.empty()) << step.word;
    // front() is the answer to the word itself; the last step also appends "win" behind it, and
    // since the list is cleared per step, just those two are left after the loop.
    EXPECT_EQ(outcomes.front(), step.outcome) << step.word << ": " << step.why;
  }
  EXPECT_EQ(outcomes, (std::vector<std::string>{"+COAT", "win"}))
      << "the win is delivered once, inside the delivery of the last word";
  // TOADS, XYZ, the repeated CAT and DOG.
  EXPECT_EQ(manager().GetSubmitFailCount(), 4);

  const auto ends = analytics->Named("level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]->Text("level_name"), "2") << "the level won, not the one after it";
  EXPECT_EQ(ends[0]->Integer("wrong_guesses"), 4);

  const auto& found = project().Resolve<words::FoundWordManager>().GetFromFile();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[2].name, "coat");
  EXPECT_EQ(found[2].level, 2);
}

TEST_F(PlayLevel, HintedWordsKeepTheirRows) {
  struct Case {
    std::vector<std::int32_t> phrases;
    std::vector<std::string> found, translated, lettered;
    std::string word;
    bool open;
  };
  // With rows {3, 3}, CAT found and DOG translated, one row is filled and the other belongs to
  // DOG: ACT is refused, while DOG fits in upper or lower case. A third 3-letter row lets ACT in.
  // If DOG were counted once per hint, its two hints would use up both rows and CAT would be
  // refused.
  const Case cases[] = {
      {{3, 3, 4}, {"CAT", "DOG"}, {}, {}, "ACT", false},
      {{3, 3, 4}, {"CAT", "DOG"}, {}, {}, "GOAT", true},
      {{3, 3}, {"CAT"}, {"DOG"}, {}, "ACT", false},
      {{3, 3}, {"CAT"}, {"DOG"}, {}, "DOG", true},
      {{3, 3}, {"CAT"}, {"DOG"}, {}, "dog", true},
      {{3, 3}, {"CAT"}, {}, {"DOG"}, "DOG", true},
      {{3, 3}, {"CAT"}, {}, {"DOG"}, "ACT", false},
      {{3, 3, 3}, {"CAT"}, {"DOG"}, {}, "ACT", true},
      {{3, 3}, {}, {"DOG"}, {"DOG"}, "CAT", true},  // one word, counted once
      {{}, {}, {}, {}, "CAT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " after " + std::to_string(c.found.size()) + " found, " +
                 std::to_string(c.translated.size()) + " translated");
    OpenLevel(1, c.phrases);  // level 1 never resumes what the previous case left
    auto& b = scene().Resolve<platform::SignalBus>();
    for (const auto& w : c.found) b.Fire(GameEvents::SubmitSuccess{0, {w.begin(), w.end()}, false});
    for (const auto& w : c.translated)
      b.Fire(GameEvents::SubmitTranslationHint{{w.begin(), w.end()}});
    for (const auto& w : c.lettered)
      b.Fire(GameEvents::SubmitLetterHint{events::SaveWordModel{1, w}});
    EXPECT_EQ(manager().CheckWordSizeFound(c.word), c.open);
  }
}

TEST_F(PlayLevel, TheLastRevealedLetterFindsTheWord) {
  OpenLevel(3, {3, 4});
  auto& b = scene().Resolve<platform::SignalBus>();
  for (int i = 0; i < 2; ++i) b.Fire(GameEvents::SubmitLetterHint{events::SaveWordModel{9, "CAT"}});
  EXPECT_TRUE(outcomes.empty());
  EXPECT_EQ(manager().GetSubmittedModel().letterHintWord->at(0).completedLetters, 2)
      << "one letter per record, whatever the record claims";

  // The third record completes the three letters of CAT, which counts as finding it without a
  // Submit. No "win" follows, because the 4-letter row is still open.
  b.Fire(GameEvents::SubmitLetterHint{events::SaveWordModel{3, "CAT"}});
  EXPECT_EQ(outcomes, (std::vector<std::string>{"+CAT"}));
  EXPECT_EQ(Found(), (std::vector<std::string>{"CAT"}));
  EXPECT_TRUE(Rows()[0]->IsAnswered());
  EXPECT_EQ(project().Resolve<words::FoundWordManager>().GetFromFile().at(0).name, "cat");
}

TEST_F(PlayLevel, ASavedLevelComesBackLettersThenTranslationsThenWords) {
  OpenLevel(5, {3, 3, 4});
  auto& b = scene().Resolve<platform::SignalBus>();
  b.Fire(GameEvents::SubmitLetterHint{events::SaveWordModel{1, "GOAT"}});
  b.Fire(GameEvents::SubmitLetterHint{events::SaveWordModel{1, "GOAT"}});
  b.Fire(GameEvents::SubmitTranslationHint{{'D', 'O', 'G'}});
  Submit("CAT");
  LeaveLevel();
  analytics->events.clear();
  outcomes.clear();
  const auto foundBefore = project().Resolve<words::FoundWordManager>().GetFromFile().size();

  OpenLevel(5, {3, 3, 4});
  const auto rows = Rows();
  // One entry per row: A for answered, T for a translation shown, - for neither, then a colon and
  // the reserved word if there is one. "T:DOG A -:GOAT " is DOG translated in row 0, an answered
  // row 1 and GOAT reserved in row 2.
  auto shown = [&] {
    std::string s;
    for (auto* row : rows)
      s += std::string(row->IsAnswered()     ? "A"
                       : row->IsTextShowed() ? "T"
                                             : "-") +
           (row->GetHint().empty() ? "" : ":" + row->GetHint()) + " ";
    return s;
  };
  Wait(0.05f);
  EXPECT_EQ(shown(), "- - - ");
  Wait(0.1f);  // 0.15 s
  EXPECT_EQ(shown(), "-:DOG - -:GOAT ")
      << "letters after 0.1 s, every hinted word on its row in the hints' order";
  int revealed = 0;
  for (auto* cell : rows[2]->Images()) revealed += cell->IsCompleted() ? 1 : 0;
  EXPECT_EQ(revealed, 2);
  Wait(0.15f);  // 0.3 s
  EXPECT_EQ(shown(), "T:DOG A -:GOAT ") << "translations 0.1 s later, found words with them";

  EXPECT_TRUE(outcomes.empty()) << "restoring goes straight to the rows, not through the bus";
  EXPECT_EQ(project().Resolve<words::FoundWordManager>().GetFromFile().size(), foundBefore);
  EXPECT_TRUE(analytics->Named("level_end").empty());
}

TEST_F(PlayLevel, AWordFoundWhileTheLevelRestoresFillsOneRow) {
  // Three 3-letter rows leave a spare one: if CAT were restored twice or DOG filled two rows, the
  // count below would be 3.
  OpenLevel(5, {3, 3, 3, 4});
  Submit("CAT");
  LeaveLevel();
  OpenLevel(5, {3, 3, 3, 4});
  Submit("DOG");  // before the restore chain has run
  Wait(0.3f);
  int answered = 0;
  for (auto* row : Rows()) answered += row->IsAnswered() ? 1 : 0;
  EXPECT_EQ(answered, 2) << "CAT restored once, DOG found once";
}

TEST_F(PlayLevel, LiftingTheFingerSubmitsTwoOrMoreLetters) {
  OpenLevel(1, {3, 3, 4});
  Wait(1.5f);  // the tiles have grown in
  std::vector<std::string> submitted;
  scene().Resolve<platform::SignalBus>().Subscribe<GameEvents::SubmitEvent>(
      this, [&](const GameEvents::SubmitEvent& e) {
        std::string ids;
        for (const auto& id : e.imageIds) ids += id;
        submitted.push_back(ids + "/" + std::string(e.answer.begin(), e.answer.end()));
      });
  struct Case {
    std::string path;
    std::vector<std::string> submitted, outcomes;
  };
  // The cases share one level, so their order counts. CAT leaves one 3-letter row free, so TAG is
  // not refused for want of room, and that same free row keeps GOAT from winning the level.
  const Case cases[] = {
      {"", {}, {}},
      {"C", {}, {}},  // one letter is never a word: cleared, nothing announced
      {"CAT", {"CAT/CAT"}, {"+CAT"}},
      {"TAG", {"TAG/TAG"}, {"-"}},
      {"GOAT", {"GOAT/GOAT"}, {"+GOAT"}},
  };
  auto& input = engine->input();
  for (const Case& c : cases) {
    SCOPED_TRACE("path " + c.path);
    submitted.clear();
    outcomes.clear();
    input.PointerDown(c.path.empty() ? platform::Vec2{20, 20} : ScreenOf(c.path[0]));
    Frames(1);
    for (std::size_t i = 1; i < c.path.size(); ++i) {
      input.PointerMoved(ScreenOf(c.path[i]));
      Frames(1);
    }
    input.PointerMoved({700, 60});  // the release may happen anywhere
    Frames(1);
    input.PointerUp({700, 60});
    Frames(1);
    EXPECT_EQ(submitted, c.submitted);
    EXPECT_EQ(outcomes, c.outcomes);
    // Holds after refused and too short paths too; leftover letters would otherwise lead the next
    // path.
    EXPECT_TRUE(selection().GetListOfSymbols().empty());
  }
}

}  // namespace
