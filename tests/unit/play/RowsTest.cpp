/*
 * Checks which answer row a word or hint lands in and what the row then shows. Words are typed
 * through the level, hints are fired on its bus, and the spawner's rows are read back, either as
 * short strings from Render or cell by cell. The animation tests step the clock with Seconds and
 * compare scale and alpha at chosen moments. The last ones cover the tap on a row, the level title
 * and the exit button.
 */
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "play/AnswerText.h"
#include "support/RowsFixture.h"

namespace {

class Rows : public RowsLevel {
 protected:
  // "WA..[WAND]": the letters shown ('.' for a blank cell), '+' once answered, '~' for a
  // translation shown before the word is found, and the reserved word in brackets.
  static std::string Render(const play::AnswerSymbolGroup& row) {
    std::string out;
    for (const play::AnswerSymbol* cell : row.Images())
      out += cell->HasPicture() ? cell->Letter() : std::string(".");
    // An answered row shows its translation too, so "~" is left out there and "+" and "~" exclude
    // each other.
    if (row.IsAnswered()) out += "+";
    if (row.IsTextShowed() && !row.IsAnswered()) out += "~";
    if (!row.GetHint().empty()) out += "[" + row.GetHint() + "]";
    return out;
  }
  std::vector<std::string> RenderRows() {
    std::vector<std::string> out;
    for (const play::AnswerSymbolGroup* row : Spawner().Rows()) out.push_back(Render(*row));
    return out;
  }
  // A letter hint as the hint button sends it: one more letter of the word each time.
  void LetterHint(const std::string& word) {
    // The count starts at 0 and is raised before it is sent, so the first hint on a word carries 1
    // and the second 2.
    Bus().Fire(GameEvents::SubmitLetterHint{events::SaveWordModel{++hinted[word], word}});
  }
  void TranslationHint(const std::string& word) {
    Bus().Fire(GameEvents::SubmitTranslationHint{std::vector<char>(word.begin(), word.end())});
  }
  play::AnswerSymbolGroup& Row(int i) { return *Spawner().Rows().at(static_cast<std::size_t>(i)); }

  std::map<std::string, int> hinted;
};

// Steps: a plain word is typed and validated, "letter:W" is one more letter hint on W,
// "translate:W" a translation hint on W, "start:W:k" restores k hinted letters of W.
TEST_F(Rows, WordsAndHintsChooseTheirRows) {
  struct Case {
    const char* what;
    std::vector<std::int32_t> lengths;
    std::vector<std::string> steps;
    std::vector<std::string> rows;
  };
  // In {4, 4}, a letter hint puts WAND in row 0 and WORD takes row 1; DRAW is then refused, since
  // the one open row is kept for WAND. Where TREE's translation takes over the row that WAND
  // began, the brackets change to TREE: typing WAND then fills row 1, and TREE replaces the letter
  // W in row 0.
  const Case cases[] = {
      {"words take the first free row of their length",
       {4, 3, 4},
       {"WORD", "CAT", "WAND"},
       {"WORD+", "CAT+", "WAND+"}},
      {"a letter hint reserves the first blank row and reveals a letter per hint",
       {4, 3, 4},
       {"letter:WAND", "letter:WAND"},
       {"WA..[WAND]", "...", "...."}},
      {"a reserved word goes to its own row, others to another free row",
       {4, 4},
       {"letter:WAND", "WORD", "WAND"},
       {"WAND+[WAND]", "WORD+"}},
      {"the last open row of a length waits for the hinted word",
       {4, 4},
       {"letter:WAND", "WORD", "DRAW"},
       {"W...[WAND]", "WORD+"}},
      {"a translation hint shows under the first row without one and keeps it",
       {4, 4},
       {"translate:TREE", "WORD", "DRAW", "TREE"},
       {"TREE+[TREE]", "WORD+"}},
      {"a translation takes the first row without one, though a letter hint began it",
       {4, 4},
       {"letter:WAND", "translate:TREE"},
       {"W...~[TREE]", "...."}},
      {"both words of a row that two hints claimed fill a row, each its own letters",
       {4, 4},
       {"letter:WAND", "translate:TREE", "WAND", "TREE"},
       {"TREE+[TREE]", "WAND+"}},
      {"the hint that reveals the last letter finds the word",
       {3, 4},
       {"letter:CAT", "letter:CAT", "letter:CAT"},
       {"CAT+[CAT]", "...."}},
      {"a word typed twice is refused though a row is free",
       {3, 3},
       {"CAT", "CAT"},
       {"CAT+", "..."}},
      {"a restored letter hint shows all its letters at once",
       {4, 3},
       {"start:WAND:3"},
       {"WAN.[WAND]", "..."}},
  };
  int level = 2;  // a level of its own per case, so no case resumes another's progress
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    phrases[level] = c.lengths;
    // WAND is hinted in several cases, and the first hint of each has to carry 1 again.
    hinted.clear();
    Play(level, level);
    ++level;
    for (const std::string& step : c.steps) {
      // The prefixes are 7, 10 and 6 characters long. For "start:WAND:3" the word is taken from
      // position 6 with a length of 4 and the number from position 11, so this step works only
      // with 4-letter words.
      if (step.rfind("letter:", 0) == 0)
        LetterHint(step.substr(7));
      else if (step.rfind("translate:", 0) == 0)
        TranslationHint(step.substr(10));
      else if (step.rfind("start:", 0) == 0)
        Spawner().ShowLetters(events::SaveWordModel{std::stoi(step.substr(11)), step.substr(6, 4)});
      else
        Type(step);
    }
    EXPECT_EQ(RenderRows(), c.rows);
  }
}

TEST_F(Rows, CellsPopInOneAfterAnother) {
  phrases[2] = {5};
  Play(2, 2);
  Type("HELLO");
  const auto& cells = Row(0).Images();
  ASSERT_EQ(cells.size(), 5u);
  for (const play::AnswerSymbol* cell : cells) {
    EXPECT_FLOAT_EQ(cell->background->transform().LocalScale().x, 3) << "three times too large";
    EXPECT_FLOAT_EQ(cell->background->alpha(), 0) << "and invisible";
  }
  // At 0.35 s the first cell is well into its fade while the fifth still waits; at 0.45 s that one
  // has begun, and at 1.15 s all five are done.
  Seconds(0.35f);
  EXPECT_GT(cells[0]->background->alpha(), 0.4f);
  EXPECT_FLOAT_EQ(cells[4]->background->alpha(), 0) << "the last cell waits 0.4 s";
  EXPECT_FLOAT_EQ(cells[4]->image->transform().LocalScale().x, 3);
  Seconds(0.1f);
  EXPECT_GT(cells[4]->background->alpha(), 0);
  Seconds(0.7f);
  for (const play::AnswerSymbol* cell : cells) {
    EXPECT_FLOAT_EQ(cell->background->alpha(), 1);
    EXPECT_FLOAT_EQ(cell->image->alpha(), 1);
    EXPECT_FLOAT_EQ(cell->image->transform().LocalScale().x, 1);
    EXPECT_TRUE(cell->IsCompleted());
  }
}

TEST_F(Rows, HintedLettersAreNotAnimatedAgainWhenTheWordIsFound) {
  phrases[2] = {4};
  Play(2, 2);
  LetterHint("WAND");
  // W finishes its own animation in this second, so a scale of 3 on it later would mean that it
  // had been started again.
  Seconds(1);
  Type("WAND");
  const auto& cells = Row(0).Images();
  EXPECT_FLOAT_EQ(cells[0]->background->transform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(cells[0]->background->alpha(), 1);
  EXPECT_FLOAT_EQ(cells[1]->background->transform().LocalScale().x, 3);
}

TEST_F(Rows, TranslationStaysAndAcknowledgesTheFoundWord) {
  phrases[2] = {4, 4};
  Play(2, 2);
  TranslationHint("TREE");
  play::AnswerText* label = Row(0).Label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->_text->text(), "درخت");
  Seconds(1);
  EXPECT_FLOAT_EQ(label->_text->alpha(), 1);

  Type("TREE");
  EXPECT_EQ(Row(0).Label(), label) << "the same label";
  // The found word makes the label fade out and back in: almost gone after 0.3 s, full again at
  // 0.7 s.
  Seconds(0.3f);
  EXPECT_LT(label->_text->alpha(), 0.1f) << "it fades out";
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(label->_text->alpha(), 1);
  EXPECT_EQ(label->_text->text(), "درخت");

  // Without a hint the translation appears once the word is found.
  Type("WORD");
  ASSERT_NE(Row(1).Label(), nullptr);
  EXPECT_EQ(Row(1).Label()->_text->text(), "کلمه");
}

TEST_F(Rows, QueriesOfTheHints) {
  phrases[2] = {3, 4, 4};
  Play(2, 2);
  LetterHint("WAND");
  TranslationHint("TREE");
  Type("CAT");
  EXPECT_EQ(Spawner().GetAnswerComplete(), (std::vector<std::string>{"C", "A", "T"}))
      << "only answered rows count";
  // Row 0 is answered and row 1 already shows TREE, which leaves row 2.
  EXPECT_EQ(Spawner().AnswerNotCompleteForShowText(),
            (std::vector<play::AnswerSymbolGroup*>{&Row(2)}))
      << "the translation went to the first 4-letter row, where the letter hint is";
  const std::vector<events::SaveWordModel> shown = Spawner().GetShowText();
  ASSERT_EQ(shown.size(), 2u) << "the answered row and the translated one";
  EXPECT_EQ(shown[0].word, std::string(5, '\0'));
}

TEST_F(Rows, TappingARowOpensItsWordOnceAnswered) {
  phrases[2] = {3, 3};
  Play(2, 2);
  Type("CAT");
  // Row 1 is still blank, so its tap must open nothing; the answered row then opens its word in
  // lower case.
  Row(1).gameObject().GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(openedWords.empty());
  Row(0).gameObject().GetComponent<platform::Button>()->Click();
  EXPECT_EQ(openedWords, std::vector<std::string>{"cat"});
}

TEST_F(Rows, HeaderShowsTheLevelAndLeavesWithoutTheSeasonList) {
  Play(3, 3);
  Frames(1);
  // The level number is shown in Persian digits, so "3" would not match.
  EXPECT_EQ(Find("LevelTitle")->GetComponent<platform::Text>()->text(), "مرحله  ۳");
  Find("ExitLevelButton")->GetComponent<platform::Button>()->Click();
  Frames(1);
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu);
  // Exactly one visit to the menu, made with false.
  EXPECT_EQ(menuVisits, std::vector<bool>{false});
}

}  // namespace
