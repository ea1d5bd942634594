/*
 * Tests the making of level lists from a vocabulary, both through GenerateLevels and through the
 * tool's levels command. Make fixes the vocabulary and varies the seed and size, so tests can
 * compare whole lists or recompute what a command should have produced. Generated levels are
 * passed to CheckLevels, which ties the generator to the rules the check command enforces. The
 * command tests add what surrounds generation: shortage, strict mode, season lists, kept levels
 * and the config file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "ToolFixture.h"
#include "tools/ContentTool.h"
#include "tools/LevelCheck.h"
#include "tools/LevelGenerator.h"
#include "tools/ToolError.h"
#include "tools/Vocabulary.h"

namespace tools {
namespace {

using test::FixturePath;

class GeneratorTest : public ::testing::Test {
 protected:
  static std::vector<VocabEntry> Vocabulary() {
    return ReadVocabulary(FixturePath("vocabulary.tsv"));
  }
  // The default of 4 seasons of 5 gives 20 levels. The second argument of GenerateLevels is the
  // vocabulary's name as it appears in error messages, not a path that is opened.
  static GeneratedLevels Make(std::uint64_t seed, int seasons = 4, int perSeason = 5) {
    return GenerateLevels(Vocabulary(), "vocabulary.tsv", {seasons, perSeason, seed});
  }
};

TEST_F(GeneratorTest, LevelsAreSolvableDistinctAndShuffled) {
  const std::vector<VocabEntry> vocabulary = Vocabulary();
  const GeneratedLevels made = Make(1);
  ASSERT_EQ(made.seasons, 4);
  const auto& levels = made.levels.levelModels;
  ASSERT_EQ(levels.size(), 20u);

  // The tutorial teaches HI then HIM on exactly these tiles.
  EXPECT_EQ(levels[0].letters, (std::vector<std::string>{"H", "I", "M"}));
  EXPECT_EQ(levels[0].phrases, (std::vector<std::int32_t>{2, 3}));

  WordIndex dictionary;
  for (const VocabEntry& w : vocabulary) dictionary.Add(w.english);
  const std::vector<LevelProblem> problems = CheckLevels(made.levels, dictionary);
  // Reports each problem as its own failure and goes on, so one run shows all the faulty levels.
  for (const LevelProblem& p : problems) ADD_FAILURE() << "level " << p.level << ": " << p.problem;

  // Starts at the second level because the first has fixed tiles: H, I, M are in alphabetical
  // order and would fail the shuffle check.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    std::string order;
    for (const std::string& letter : levels[i].letters) order += letter;
    std::string sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(order, sorted) << "level " << i + 1 << " is in alphabetical order";
    // Find gives a negative number for an unknown word. Tiles laid out so that they already spell
    // a word would give an answer away.
    EXPECT_LT(dictionary.Find(order), 0) << "level " << i + 1 << " spells " << order;
    EXPECT_TRUE(std::is_sorted(levels[i].phrases.begin(), levels[i].phrases.end()));
  }
}

TEST_F(GeneratorTest, SameSeedSameLevelsOtherSeedOthers) {
  // Compares the written JSON, so tile order and the order of levels count as well as their
  // content.
  const std::string first = LevelListJson(Make(1).levels);
  EXPECT_EQ(first, LevelListJson(Make(1).levels));
  EXPECT_NE(first, LevelListJson(Make(2).levels));
}

TEST_F(GeneratorTest, DifficultyRisesFromSmallToLargeLevels) {
  const auto levels = Make(7, 6, 5).levels.levelModels;
  ASSERT_EQ(levels.size(), 30u);
  // Averages a measure over levels from up to but not including to, so the range must not be empty
  // or the division is by zero.
  auto average = [&](std::size_t from, std::size_t to, auto measure) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(measure(levels[i]));
    return sum / static_cast<double>(to - from);
  };
  auto letters = [](const Brisola::LevelModel& l) { return l.letters.size(); };
  auto words = [](const Brisola::LevelModel& l) { return l.phrases.size(); };
  // Season by season the averages may wobble, but never fall far, and the ends are far apart.
  for (std::size_t s = 1; s < 6; ++s) {
    // Each season is compared with the one before it, with one letter of slack: after an average
    // of 5.4, anything from 4.4 up passes. For s = 1 this sets levels[5] to levels[9] against
    // levels[0] to levels[4].
    EXPECT_GE(average(s * 5, s * 5 + 5, letters) + 1.0, average(s * 5 - 5, s * 5, letters)) << s;
    EXPECT_GE(average(s * 5, s * 5 + 5, words) + 1.0, average(s * 5 - 5, s * 5, words)) << s;
  }
  // The slack above would let a slow decline through, so the first and last seasons are also held
  // to fixed bounds that lie well apart.
  EXPECT_LE(average(0, 5, letters), 4.5);
  EXPECT_LE(average(0, 5, words), 3.5);
  EXPECT_GE(average(25, 30, letters), 6.5);
  EXPECT_GE(average(25, 30, words), 5.5);
}

TEST_F(GeneratorTest, GentleLevelsAskForShortWordsAndOneOfFourLetters) {
  GeneratorOptions options{6, 5, 3};
  options.gentleLevels = 10;
  const auto levels = GenerateLevels(Vocabulary(), "vocabulary.tsv", options).levels.levelModels;
  ASSERT_EQ(levels.size(), 30u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& phrases = levels[i].phrases;
    const auto fours = std::count(phrases.begin(), phrases.end(), 4);
    // Needs at least one row in the level, since max_element on an empty list gives an end
    // iterator that must not be read.
    const int longest = *std::max_element(phrases.begin(), phrases.end());
    // The limits hold for the first ten levels, the number set in gentleLevels: at most 4 tiles,
    // no word longer than 4, and at most one word of 4.
    if (i < 10) {
      EXPECT_LE(levels[i].letters.size(), 4u) << "level " << i + 1;
      EXPECT_LE(longest, 4) << "level " << i + 1;
      EXPECT_LE(fours, 1) << "level " << i + 1;
    }
  }
  // After them the curve goes on as before.
  EXPECT_GE(levels.back().letters.size(), 6u);
}

TEST_F(GeneratorTest, TutorialWordsMustBeInTheVocabulary) {
  std::vector<VocabEntry> vocabulary = Vocabulary();
  // HI and HIM are the fixed words of the first level, so without "him" the generator has nothing
  // to put in their place and must stop with an error naming the file and the word.
  std::erase_if(vocabulary, [](const VocabEntry& w) { return w.english == "him"; });
  try {
    GenerateLevels(vocabulary, "small.tsv", {});
    FAIL() << "expected an error";
  } catch (const ToolError& e) {
    EXPECT_NE(std::string(e.what()).find("small.tsv"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("\"him\""), std::string::npos) << e.what();
  }
}

TEST_F(GeneratorTest, ShortVocabularyGivesWholeSeasonsAndStrictFails) {
  // Asks for 500 x 7 = 3500 levels, more than the fixture's words can fill. The result must be cut
  // at a season's end, so the number of levels is an exact multiple of 7.
  const GeneratedLevels made = Make(1, 500, 7);
  EXPECT_GT(made.seasons, 0);
  EXPECT_LT(made.seasons, 500);
  EXPECT_EQ(made.levels.levelModels.size(), static_cast<std::size_t>(made.seasons) * 7);

  test::TempFolder folder;
  for (const bool strict : {false, true}) {
    std::vector<std::string> args = {"levels",    "--vocabulary", FixturePath("vocabulary.tsv"),
                                     "--seasons", "500",          "--per-season",
                                     "7",         "--out",        folder / "wengine.json"};
    if (strict) args.push_back("--strict");
    std::ostringstream out, err;
    // A shortage is reported on err either way; --strict just turns it into a failure. No seed is
    // passed, yet the number of seasons reported must be the one Make got with seed 1.
    EXPECT_EQ(RunContentTool(args, out, err), strict ? 1 : 0) << err.str();
    EXPECT_NE(err.str().find("fills only " + std::to_string(made.seasons) + " of 500 seasons"),
              std::string::npos)
        << err.str();
    // Why it stopped: the words the early levels may draw on, by tier.
    EXPECT_NE(err.str().find("levels start with tiers 1-2; words by tier: 1: "), std::string::npos)
        << err.str();
  }
}

TEST_F(GeneratorTest, ASeasonListPromisingMoreThanWasMadeLeavesTheOldList) {
  const int seasons = Make(1, 500, 7).seasons;
  test::TempFolder folder;
  platform::WriteFileAtomically(folder / "wengine.json", "the list before");
  // The order matters. The promise of 500 seasons must fail while the file still holds the old
  // text; the promise that fits then replaces that text with a real list.
  for (const int promised : {500, seasons}) {
    platform::WriteFileAtomically(
        folder / "SeasonList.json",
        R"({"seasonCount":)" + std::to_string(promised) + R"(,"levelInSeasonCount":7})");
    std::ostringstream out, err;
    const int code = RunContentTool({"levels", "--vocabulary", FixturePath("vocabulary.tsv"),
                                     "--seasons", "500", "--per-season", "7", "--season-list",
                                     folder / "SeasonList.json", "--out", folder / "wengine.json"},
                                    out, err);
    if (promised == seasons) {
      EXPECT_EQ(code, 0) << err.str();
      EXPECT_EQ(ReadLevelList(folder / "wengine.json").levelModels.size(),
                static_cast<std::size_t>(seasons) * 7);
      continue;
    }
    EXPECT_EQ(code, 1);
    // 500 seasons of 7 promise 3500 levels, and the message sets that against the levels actually
    // made.
    EXPECT_NE(err.str().find("promise 3500 levels but the level list holds " +
                             std::to_string(seasons * 7)),
              std::string::npos)
        << err.str();
    EXPECT_EQ(platform::ReadFile(folder / "wengine.json"), "the list before");
  }
}

// A grown list keeps the levels players have records of, word for word, and the new ones
// continue without repeating any of them.
TEST_F(GeneratorTest, KeptLevelsOpenTheGrownListUnchanged) {
  test::TempFolder folder;
  const std::string list = folder / "wengine.json";
  platform::WriteFileAtomically(list, LevelListJson(Make(7, 2, 5).levels));
  // The list to keep is 2 x 5 = 10 levels made with seed 7. The config asks for 4 x 5 = 20 with
  // seed 3, so the first ten can match the old ones just by being kept, not by being generated
  // again.
  platform::WriteFileAtomically(
      folder / "levels.conf", "seasons=4\nper_season=5\nseed=3\ncurve_levels=10\nkeep_levels=10\n");
  for (int run = 0; run < 2; ++run) {  // the second run keeps its own output's first levels
    std::ostringstream out, err;
    // The same file is given to --keep and --out, so it has to be read in full before it is
    // replaced.
    ASSERT_EQ(RunContentTool({"levels", "--vocabulary", FixturePath("vocabulary.tsv"), "--config",
                              folder / "levels.conf", "--keep", list, "--out", list},
                             out, err),
              0)
        << err.str();
  }
  const content::LevelModels grown = ReadLevelList(list);
  ASSERT_EQ(grown.levelModels.size(), 20u);
  const content::LevelModels before = Make(7, 2, 5).levels;
  std::set<std::pair<std::vector<std::string>, std::vector<std::int32_t>>> seen;
  for (std::size_t i = 0; i < grown.levelModels.size(); ++i) {
    const Brisola::LevelModel& level = grown.levelModels[i];
    if (i < 10) {
      EXPECT_EQ(level.letters, before.levelModels[i].letters) << "level " << i + 1;
      EXPECT_EQ(level.phrases, before.levelModels[i].phrases) << "level " << i + 1;
    }
    // insert reports false for a pair already in the set, which catches a repeat among the new
    // levels as well as one of a kept level.
    EXPECT_TRUE(seen.insert({level.letters, level.phrases}).second) << "level " << i + 1;
  }

  // Keeping more levels than the file holds names the file and writes nothing.
  platform::WriteFileAtomically(folder / "levels.conf",
                                "seasons=4\nper_season=5\nkeep_levels=30\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunContentTool({"levels", "--vocabulary", FixturePath("vocabulary.tsv"), "--config",
                            folder / "levels.conf", "--keep", list, "--out", list},
                           out, err),
            1);
  EXPECT_NE(err.str().find(list + ": holds 20 levels, but keep_levels keeps 30"), std::string::npos)
      << err.str();
  // Still the 20 levels of the last good run: asking to keep 30 must fail before the output is
  // touched.
  EXPECT_EQ(ReadLevelList(list).levelModels.size(), 20u);
}

TEST(LevelsConfigTest, ReadsKeysAndNamesBadLines) {
  // The last argument gives starting values that the text overrides. They differ from the values
  // in the text, so an ignored key would show. Blanks around "=" and a comment after a value are
  // accepted, and gentle_levels may be 0 although seasons may not.
  const GeneratorOptions options = ParseLevelsConfig(
      "# comment\nseasons = 3\nper_season=4  # inline\nseed=99\ngentle_levels=0\n", "a.conf",
      {1, 1, 1, 10});
  EXPECT_EQ(options.gentleLevels, 0);
  EXPECT_EQ(options.seasons, 3);
  EXPECT_EQ(options.perSeason, 4);
  EXPECT_EQ(options.seed, 99u);

  for (const char* bad : {"seasons=3\nlevels=4\n", "seasons=3\nper_season\n", "seed=1\nseed=-1\n",
                          "seed=1\nseasons=0\n"}) {
    try {
      ParseLevelsConfig(bad, "a.conf");
      ADD_FAILURE() << "no error for " << bad;
    } catch (const ToolError& e) {
      // Searching backwards from position 0 can match just at the start, so this tests that the
      // message begins with the file and line.
      EXPECT_EQ(std::string(e.what()).rfind("a.conf:2: ", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace tools
