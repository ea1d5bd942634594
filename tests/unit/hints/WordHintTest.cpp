/*
 * Plays levels through the play fixture and checks how letter and translation hints change the
 * rows, the coins, the stored use counts and the saved hint words. A test opens a level with the
 * wanted row lengths, clicks a hint button, runs a frame and reads the result back from the scene
 * or the store. Balance and use counts live in the store, so what is set there before Play decides
 * whether a press is free, paid or refused. Rows are compared after a further wait, the saved word
 * list straight after the press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coins/ResourceManager.h"
#include "hints/LetterHint.h"
#include "hints/TranslationHint.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/AnswerSymbol.h"
#include "play/AnswerText.h"
#include "support/PlayFixture.h"

namespace {

using Brisola::Hint::LetterHint;
using Brisola::Hint::TranslationHint;

// Tiles C A T D O G; the dictionary spells CAT, ACT, DOG, COAT and GOAT with them, in that
// order of the search.
class WordHints : public play_test::PlayFixture {
 protected:
  // Stores the balance before the level opens. Each phrase is the length of one row, so {3, 4}
  // gives a three-letter and a four-letter row.
  void Play(int level, std::vector<std::int32_t> phrases, int coins = 1000) {
    store->SetInt("coin", coins);
    OpenLevel(level, std::move(phrases));
    Wait(0.3f);  // started, and anything saved restored
  }
  template <class T>
  T& Hint(const char* node) {
    // Needs an open level: the node and its component must both exist in the active scene.
    return *engine->scenes().ActiveScene()->FindDeep(node)->GetComponent<T>();
  }
  LetterHint& Letter() { return Hint<LetterHint>("LetterHintButton"); }
  TranslationHint& Translation() { return Hint<TranslationHint>("TranslationHintButton"); }
  void Press(Brisola::Hint::Hint& hint) {
    hint.button->Click();
    Frames(1);
  }
  int Coins() { return project().Resolve<coins::ResourceManager>().GetCoinValue(); }
  bool PopupShown() { return engine->scenes().ActiveScene()->FindRoot("PopupLowMoney") != nullptr; }
  // Each row's cells ('.' for a hidden one), then "~meaning" when a translation shows.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (play::AnswerSymbolGroup* row : Rows()) {
      std::string s;
      // A cell needs both a picture and a letter to count as open; with only one of them it still
      // prints as a dot.
      for (play::AnswerSymbol* cell : row->Images())
        s += cell->HasPicture() && !cell->Letter().empty() ? cell->Letter() : ".";
      if (row->Label()) s += "~" + row->Label()->_text->text();
      out.push_back(s);
    }
    return out;
  }
  // Keeps the saved order and ends each entry with a space, so expected strings end in one too:
  // CAT with two letters open gives "CAT:2 ".
  std::string Letters(const content::SaveWordList& list) {
    std::string s;
    for (const events::SaveWordModel& e : list)
      s += e.word + ":" + std::to_string(e.completedLetters) + " ";
    return s;
  }
};

TEST_F(WordHints, TheFirstUseIsFreeThenEachCostsItsPrice) {
  Play(2, {3, 3}, 150);
  LetterHint& hint = Letter();
  EXPECT_TRUE(hint.badgeContainer->activeSelf());
  EXPECT_FALSE(hint.priceContainer->activeSelf());
  EXPECT_EQ(hint.badge->text(), "۱");
  EXPECT_EQ(hint.price->text(), "۱۰۰");

  Press(hint);
  EXPECT_EQ(Coins(), 150) << "free";
  EXPECT_EQ(store->GetInt("hint_letter"), 1);
  EXPECT_FALSE(hint.badgeContainer->activeSelf());
  EXPECT_TRUE(hint.priceContainer->activeSelf());
  Wait(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"C..", "..."}));

  Press(hint);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(store->GetInt("hint_letter"), 2);
  Wait(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"C..", "A.."}))
      << "a second word while a row is free";
  // Two presses but one event, because the free one spends nothing.
  EXPECT_EQ(analytics->Named("spend_virtual_currency").size(), 1u);
}

TEST_F(WordHints, TooFewCoinsShowThePopupAndChangeNothing) {
  struct Case {
    int coins;
    bool bought;
  };
  // One coin below the price of 100, then exactly the price, which leaves 0.
  for (const Case c : {Case{99, false}, Case{100, true}}) {
    SCOPED_TRACE(c.coins);
    // One use already stored means the free one is gone, so this press has to be paid.
    store->SetInt("hint_letter", 1);
    // The flag adds 0 or 1, so the two rounds play levels 2 and 3 and the second does not start
    // from what the first saved.
    Play(2 + c.bought, {3, 3}, c.coins);
    Press(Letter());
    EXPECT_EQ(PopupShown(), !c.bought);
    EXPECT_EQ(Coins(), c.bought ? 0 : 99);
    EXPECT_EQ(store->GetInt("hint_letter"), c.bought ? 2 : 1);
    EXPECT_EQ(manager().GetSubmittedModel().letterHintWord->size(), c.bought ? 1u : 0u);
    LeaveLevel();
  }
}

// The default 1000 coins cover the four presses, one free and three at 100.
TEST_F(WordHints, LetterHintsWalkOneRowToTheWord) {
  Play(2, {4});
  for (const char* shown : {"C...", "CO..", "COA."}) {
    Press(Letter());
    Wait(1);
    EXPECT_EQ(Shown().at(0), shown);
  }
  Press(Letter());
  EXPECT_EQ(Found(), (std::vector<std::string>{"COAT"})) << "the last letter finds the word";
}

TEST_F(WordHints, OnceEveryRowIsTakenTheWordWithFewestLettersGoesOn) {
  Play(2, {3, 3});
  Press(Letter());  // CAT:1
  Press(Letter());  // ACT:1
  // Both rows are taken by now, so the hint adds a letter to a word already begun.
  Press(Letter());
  EXPECT_EQ(Letters(*manager().GetSubmittedModel().letterHintWord), "CAT:2 ACT:1 ")
      << "a tie goes to the earlier hint";
  Press(Letter());
  EXPECT_EQ(Letters(*manager().GetSubmittedModel().letterHintWord), "CAT:2 ACT:2 ");
  // Both words stand at two letters of three, so the tie goes to CAT again and its last letter
  // finds it.
  Press(Letter());
  EXPECT_EQ(Found(), (std::vector<std::string>{"CAT"}));
}

TEST_F(WordHints, ALetterHintSkipsALengthWithNoRowLeft) {
  Play(2, {3, 4});
  Submit("CAT");
  Press(Letter());
  Wait(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"CAT~گربه", "C..."})) << "COAT, not ACT";
}

TEST_F(WordHints, ATranslationClaimsAWordTheLetterHintGoesOnWith) {
  Play(2, {3});
  // The translation saves its word with no letters open, so the row already counts as taken and
  // the letter hint opens the C of CAT instead of choosing a new word.
  Press(Translation());
  EXPECT_EQ(Letters(*manager().GetSubmittedModel().letterHintWord), "CAT:0 ");
  Press(Letter());
  Wait(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"C..~گربه"}));
}

TEST_F(WordHints, TheTranslationLocksOnceEveryRowIsFoundOrTranslated) {
  Play(2, {3, 3});
  TranslationHint& hint = Translation();
  EXPECT_EQ(hint.badge->text(), "۳");
  Press(hint);
  EXPECT_TRUE(hint.button->interactable());
  Press(hint);
  Wait(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"...~گربه", "...~عمل"}));
  EXPECT_FALSE(hint.button->interactable()) << "both rows translated";
  // Read after the lock. A third press would still be free, so the coins could not reveal it; only
  // the use count can.
  const int uses = store->GetInt("hint_translate");
  Press(hint);
  EXPECT_EQ(store->GetInt("hint_translate"), uses);
}

TEST_F(WordHints, APressWithNothingToGiveIsNotCharged) {
  store->SetInt("hint_translate", 3);
  Play(2, {3, 3});
  Press(Translation());
  EXPECT_EQ(Coins(), 800) << "the fourth use costs 200";
  Submit("ACT");
  TranslationHint& hint = Translation();
  EXPECT_TRUE(hint.button->interactable()) << "found words do not lock it";
  // CAT is translated and ACT found, so nothing is left to give; this press costs nothing and
  // locks the button.
  Press(hint);
  EXPECT_EQ(Coins(), 800);
  EXPECT_EQ(store->GetInt("hint_translate"), 4);
  EXPECT_FALSE(hint.button->interactable());
}

// A translation may choose another word for a row a letter hint began; the row shows it, and
// either word still fills the row.
TEST_F(WordHints, ARowClaimedByTwoHintsTakesEitherWord) {
  for (const char* typed : {"ACT", "CAT"}) {
    SCOPED_TRACE(typed);
    Play(std::string(typed) == "ACT" ? 2 : 3, {3});
    // Fired by hand because a real press would choose CAT, the first word of the search, and both
    // hints would then agree.
    scene().Resolve<platform::SignalBus>().Fire(
        GameEvents::SubmitLetterHint{events::SaveWordModel{1, "ACT"}});
    Press(Translation());
    Wait(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A..~گربه"})) << "CAT's meaning on ACT's row";
    EXPECT_FALSE(Translation().button->interactable());
    Submit(typed);
    Wait(1);
    EXPECT_EQ(Found(), (std::vector<std::string>{typed}));
    EXPECT_EQ(Shown().at(0).substr(0, 3), typed);
    LeaveLevel();
  }
}

TEST_F(WordHints, HintsComeBackWhenTheLevelIsReopened) {
  Play(2, {3, 3});
  Press(Letter());
  Press(Translation());
  Wait(1);
  const std::vector<std::string> before = Shown();
  EXPECT_EQ(before, (std::vector<std::string>{"C..~گربه", "..."}));
  LeaveLevel();
  Close();
  Open();
  // Play stores 1000 coins again, so only the rows and the use count are compared with the earlier
  // visit, not the balance.
  Play(2, {3, 3});
  Wait(1);
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(Letter().badgeContainer->activeSelf(), false) << "the use count is the player's";
}

}  // namespace
