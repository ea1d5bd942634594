/*
 * Checks level lists against a dictionary at two depths: CheckLevels, SolveLevel and CheckAnswers
 * are called directly, and the same rules are run through RunContentTool with its arguments,
 * output streams and exit code. The fixture loads a shared pair of level list and word index,
 * while tests that need other content write their own files into a TempFolder. Problems number
 * levels from 1, but levelModels is indexed from 0, so level 6 is levelModels[5]. Messages are
 * compared as literal text, so rewording one in the tool means changing it here too.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ToolFixture.h"
#include "content/LevelRules.h"
#include "platform/store/Files.h"
#include "tools/ContentTool.h"
#include "tools/LevelCheck.h"

namespace tools {
namespace {

using test::FixturePath;

// gtest builds a new fixture object for each test, so both members are read from disk again and a
// change made by one test can't reach another.
class CheckTest : public ::testing::Test {
 protected:
  content::LevelModels levels = ReadLevelList(FixturePath("levels.json"));
  // The order of the dictionary file matters beyond loading: SolveLevel is expected to list words
  // in the order of their first entries.
  WordIndex dictionary = IndexDictionary(ReadDictionary(FixturePath("dictionary.json")));
};

TEST_F(CheckTest, ReportsEachProblemWithItsLevel) {
  // Flattened to pairs so the whole result can be compared with one EXPECT_EQ. That comparison
  // includes order: problems must come by rising level, and within level 5 in the order written
  // below.
  std::vector<std::pair<int, std::string>> found;
  for (const LevelProblem& p : CheckLevels(levels, dictionary))
    found.emplace_back(p.level, p.problem);
  // Levels 1, 2 and 6 are not listed, so they must give no problem. When two levels are the same,
  // the later one is reported and names the earlier. Level 5 shows that length is measured in
  // tiles: "AT" is one bad tile, and a word of 4 is too long for its 3 tiles.
  const std::vector<std::pair<int, std::string>> expected = {
      {3, "unsolvable: needs 2 words of 3 letters but its letters spell 1"},
      {4, "same letters and word lengths as level 1"},
      {5, "letter \"c\" is not one of A to Z"},
      {5, "letter \"AT\" is not one of A to Z"},
      {5, "word length 1 is below 2"},
      {5, "word length 4 is longer than its 3 letters"},
      // CAT appears twice in the dictionary (cat, CAT) but is one word.
      {7, "unsolvable: needs 3 words of 3 letters but its letters spell 2"},
      // One T: TACT needs two.
      {8, "unsolvable: needs 1 word of 4 letters but its letters spell 0"},
  };
  EXPECT_EQ(found, expected);
}

TEST_F(CheckTest, SolveGroupsAcceptedWordsByLength) {
  // Index 5 is level 6, the one the solve command is asked about further down.
  const LevelSolution solution = SolveLevel(levels.levelModels[5], dictionary);
  EXPECT_TRUE(solution.solvable);
  // Mixed-case entries match, "it's" never does, first-entry order is kept.
  const std::map<int, std::vector<std::string>> expected = {
      {2, {"AT"}}, {3, {"CAT", "ACT"}}, {4, {"TACT"}}};
  EXPECT_EQ(solution.words, expected);
  // The rows asked for, counted by length: one word of 2 letters, two of 3 and one of 4. Here each
  // count equals the number of words found, so the level is just solvable.
  EXPECT_EQ(solution.needed, (std::map<int, int>{{2, 1}, {3, 2}, {4, 1}}));
  EXPECT_TRUE(SolveLevel(levels.levelModels[0], dictionary).solvable);  // "Hi" matches HI
}

// The game counts the words of the level it opens by walking the dictionary, the tool by its
// index: both must find the same words, or a level the tool passes is refused by the game.
TEST_F(CheckTest, TheGameCountsTheWordsTheToolFinds) {
  const std::vector<content::WordModel> entries = ReadDictionary(FixturePath("dictionary.json"));
  for (std::size_t i = 0; i < levels.levelModels.size(); ++i) {
    const Brisola::LevelModel& level = levels.levelModels[i];
    // Levels that LevelProblems already faults are left out, so the two counts are compared just
    // for well-formed ones.
    if (!content::LevelProblems(level).empty()) continue;
    std::map<int, int> found;
    // The loop binds to a member of the returned temporary, which keeps the whole solution alive
    // until the loop ends. Words are reduced to counts because WordsSpelled returns a number per
    // length, not the words.
    for (const auto& [length, words] : SolveLevel(level, dictionary).words)
      found[length] = static_cast<int>(words.size());
    EXPECT_EQ(content::WordsSpelled(level, entries), found) << "level " << i + 1;
  }
}

TEST_F(CheckTest, CommandsPrintResultsAndExitWithProblems) {
  const std::string levelsPath = FixturePath("levels.json");
  const std::string dictionaryPath = FixturePath("dictionary.json");
  std::ostringstream out, err;
  // Exit code 1 here means that problems were found in the content; the run itself completes and
  // prints its summary to out.
  EXPECT_EQ(
      RunContentTool({"check", "--levels", levelsPath, "--dictionary", dictionaryPath}, out, err),
      1);
  EXPECT_NE(out.str().find(levelsPath + ": level 4: same letters and word lengths as level 1\n"),
            std::string::npos)
      << out.str();
  // The total counts problems, not faulty levels: levels 3, 4, 7 and 8 have one each and level 5
  // has four, which makes 8. That it equals the number of levels is a coincidence of the fixture.
  EXPECT_NE(out.str().find("checked 8 levels: 8 problems\n"), std::string::npos) << out.str();

  struct Case {
    const char* level;
    int code;
    const char* text;
  };
  // The level argument is the number counted from 1. Level 6 can be solved and exits with 0, level
  // 3 can't and exits with 1, and 9 is just past the end of the list of 8.
  for (const Case& c : {Case{"6", 0, "  3 letters (asks for 2, 2 possible): CAT ACT\n"},
                        Case{"3", 1, "not solvable: needs 2 words of 3 letters"},
                        Case{"9", 1, "there is no level 9 (the list holds 8)"}}) {
    std::ostringstream sout, serr;
    EXPECT_EQ(
        RunContentTool({"solve", "--levels", levelsPath, "--dictionary", dictionaryPath, c.level},
                       sout, serr),
        c.code)
        << c.level;
    // Both streams are joined, so the test holds the tool to the text but not to the stream that
    // carries it.
    EXPECT_NE((sout.str() + serr.str()).find(c.text), std::string::npos)
        << c.level << ": " << sout.str() << serr.str();
  }
}

TEST_F(CheckTest, TheSeasonListMustNotPromiseLevelsTheListLacks) {
  test::TempFolder folder;
  const std::string seasons = folder / "SeasonList.json";
  // The product of the two counts is what is compared with the list: 2 x 4 = 8 fits exactly, 1 x 5
  // = 5 promises less and is accepted, 3 x 3 = 9 is one too many and raises the total from 8 to 9.
  // A count of 0 is refused outright. The exit code is 1 in all four cases because of the
  // fixture's own problems, so the text is what tells them apart.
  struct Case {
    const char* asset;
    int code;
    const char* text;
  };
  // The fixture list holds 8 levels (with 8 problems of their own).
  for (const Case& c :
       {Case{R"({"seasonCount":2,"levelInSeasonCount":4})", 1, "checked 8 levels: 8 problems\n"},
        Case{R"({"seasonCount":1,"levelInSeasonCount":5})", 1, "checked 8 levels: 8 problems\n"},
        Case{R"({"seasonCount":3,"levelInSeasonCount":3})", 1,
             "SeasonList.json: 3 seasons of 3 promise 9 levels but the level list holds 8\n"
             "checked 8 levels: 9 problems\n"},
        Case{R"({"seasonCount":0,"levelInSeasonCount":3})", 1,
             "SeasonList.json: seasonCount and levelInSeasonCount must be at least 1"}}) {
    platform::WriteFileAtomically(seasons, c.asset);
    std::ostringstream out, err;
    EXPECT_EQ(RunContentTool({"check", "--levels", FixturePath("levels.json"), "--dictionary",
                              FixturePath("dictionary.json"), "--season-list", seasons},
                             out, err),
              c.code)
        << c.asset;
    EXPECT_NE((out.str() + err.str()).find(c.text), std::string::npos)
        << c.asset << ": " << out.str() << err.str();
  }
}

TEST_F(CheckTest, AMeaningOverTheLimitIsAProblemNamingItsEntry) {
  test::TempFolder folder;
  const std::string dictionary = folder / "dictionary.json";
  std::string meaning;
  // This letter takes two bytes in UTF-8, so the meaning is 202 bytes but 101 characters. The
  // expected message says 101, which pins the limit to characters.
  for (int i = 0; i < 101; ++i) meaning += "\u0633";
  platform::WriteFileAtomically(dictionary, R"({"data":[{"english":"hi","persian":"سلام"},)"
                                            R"({"english":"dog","persian":")" +
                                                meaning + R"("}]})");
  std::ostringstream out, err;
  EXPECT_EQ(
      RunContentTool({"check", "--levels", FixturePath("levels.json"), "--dictionary", dictionary},
                     out, err),
      1);
  EXPECT_NE(out.str().find(dictionary +
                           ": entry 2 \"dog\": persian is 101 characters, over the limit of 100\n"),
            std::string::npos)
      << out.str();
  // Entries are numbered from 1, so "hi" is entry 1. Its short meaning must not be reported along
  // with the long one.
  EXPECT_EQ(out.str().find("entry 1"), std::string::npos) << out.str();
}

// The first entry of a word is the meaning the game shows, so it is the one held to the rules;
// words of lengths without a row are shown too, as bonus words.
TEST_F(CheckTest, EveryAcceptedWordKeepsThePersianRulesAndTheNeverAskList) {
  const content::LevelModels list = {{{{"C", "A", "T"}, {2, 3}}, {{"T", "O", "P"}, {3}}}};
  // "act" is listed twice, first with the Arabic kaf and later spelled cleanly. The later entry
  // must not hide the fault of the first.
  const std::vector<content::WordModel> words = {
      {"cat", "گربه"}, {"act", "عمل كردن"}, {"at", "در"},   {"ta", "ta"},
      {"top", "بالا"}, {"pot", "قابلمه"},   {"act", "عمل"}, {"to", "به"}};
  std::vector<std::pair<int, std::string>> found;
  for (const LevelProblem& p : CheckAnswers(list, words, {"pot", "cat", "to"}))
    found.emplace_back(p.level, p.problem);
  // Within a level the shorter words come first, then dictionary order: TA before CAT and ACT, TO
  // before POT.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "accepts TA whose meaning has no Persian letter"},
      {1, "accepts CAT, a word of the never-ask list"},
      {1, "accepts ACT whose meaning holds the Arabic kaf ك (write ک)"},
      {2, "accepts TO, a word of the never-ask list"},  // no row of two: a bonus word
      {2, "accepts POT, a word of the never-ask list"},
  };
  EXPECT_EQ(found, expected);
}

// A pack whose level accepts CAT, with CAT's meaning (or a word that no level asks for) holding
// each thing an import must have cleaned away.
TEST_F(CheckTest, RefusesAPackHoldingWhatAnImportCleansAway) {
  test::TempFolder folder;
  const std::string levels = folder / "wengine.json";
  const std::string neverAsk = folder / "never-ask.txt";
  platform::WriteFileAtomically(levels,
                                R"({"levelModels":[{"letters":["C","A","T"],"phrases":[2,3]}]})");
  // "dog" can't be spelled from C, A, T, so having it on this list adds no problem of its own.
  platform::WriteFileAtomically(neverAsk, "dog\n");
  const struct {
    std::string cat, other, problem;
  } cases[] = {
      {"گربہ", "سگ", "level 1: accepts CAT whose meaning holds ہ (U+06C1), not a letter"},
      {"گربه، بڑا", "سگ", "level 1: accepts CAT whose meaning holds ڑ (U+0691)"},
      {"گُربه", "سگ", "level 1: accepts CAT whose meaning holds a diacritic (harakat)"},
      {"گربه ۲", "سگ", "level 1: accepts CAT whose meaning holds a digit"},
      {"ﮔﺮﺑﻪ", "سگ", "level 1: accepts CAT whose meaning holds a presentation form"},
      {"گربه، جنده", "سگ",
       "entry 1 \"cat\": the meaning holds جنده, a word of the Persian never-ask list"},
      {"گربه", "حرام‌زاده",
       "entry 4 \"dog\": the meaning holds حرام‌زاده, a word of the Persian"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    const std::string dictionary = folder / "dictionary.json";
    // The order of entries is part of the expectations: cat is entry 1 and dog entry 4. AT, CAT
    // and ACT fill the level's rows of 2 and 3, so the level stays solvable and the failure has to
    // come from the meaning under test.
    platform::WriteFileAtomically(dictionary, R"({"data":[{"english":"cat","persian":")" + c.cat +
                                                  R"("},{"english":"at","persian":"در"},)"
                                                  R"({"english":"act","persian":"عمل"},)"
                                                  R"({"english":"dog","persian":")" +
                                                  c.other + R"("}]})");
    std::ostringstream out, err;
    // The Persian list is the project's own data file, so the last two cases depend on their words
    // staying in it.
    EXPECT_EQ(
        RunContentTool({"check", "--levels", levels, "--dictionary", dictionary, "--never-ask",
                        neverAsk, "--never-ask-fa", test::ProjectPath("data/never-ask-fa.txt")},
                       out, err),
        1)
        << err.str();
    EXPECT_NE(out.str().find(c.problem), std::string::npos) << out.str();
  }

  // A letter's name in its letter sense is never asked.
  platform::WriteFileAtomically(levels,
                                R"({"levelModels":[{"letters":["A","U","T"],"phrases":[2,3]}]})");
  const std::string dictionary = folder / "dictionary.json";
  platform::WriteFileAtomically(
      dictionary,
      R"({"data":[{"english":"tau","persian":"حرف تاو"},{"english":"at","persian":"در"}]})");
  std::ostringstream out, err;
  // No never-ask list is passed, so TAU must be refused on the strength of its meaning alone.
  EXPECT_EQ(RunContentTool({"check", "--levels", levels, "--dictionary", dictionary}, out, err), 1);
  EXPECT_NE(out.str().find("level 1: accepts TAU, meaning only the name of a letter"),
            std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace tools
