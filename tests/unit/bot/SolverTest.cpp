#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bot/Solver.h"

namespace {

using Words = std::vector<std::string>;

bot::Solver TwoLevels() {
  content::LevelModels levels;
  levels.levelModels = {{{"I", "E", "D", "D"}, {3, 4}}, {{"T", "A", "E"}, {2, 3, 3}}};
  std::vector<content::WordModel> dictionary;
  for (const char* w : {"died", "did", "die", "Did", "eat", "tea", "at", "ate", "dead", "a"})
    dictionary.push_back({w, "-"});
  return bot::Solver(levels, dictionary);
}

TEST(BotSolver, FillsTheOpenRowsFromTheTilesInDictionaryOrder) {
  const bot::Solver solver = TwoLevels();
  struct Case {
    int level;
    Words found;
    Words expected;
  } cases[] = {
      {1, {}, {"DIED", "DID"}},  // DEAD needs an A; DIE comes when its row is taken
      {1, {"DIE"}, {"DIED"}},    // a restored word fills its row
      {2, {}, {"EAT", "TEA", "AT"}}, {2, {"TEA"}, {"EAT", "AT"}}, {2, {"ATE", "AT"}, {"EAT"}},
  };
  for (const Case& c : cases) EXPECT_EQ(solver.Remaining(c.level, c.found), c.expected) << c.level;
}

TEST(BotSolver, SaysWhichLevelItCannotFinish) {
  content::LevelModels levels;
  levels.levelModels = {{{"Z", "Q"}, {2}}};
  const bot::Solver solver(levels, {{"at", "-"}});
  try {
    solver.Remaining(1, {});
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("level 1"), std::string::npos) << e.what();
  }
}

// Each leg runs through the board's centre; a repeated letter names its next tile.
TEST(BotSolver, DragsVisitEveryTileOnceByRadii) {
  EXPECT_EQ(bot::Solver::DragPath("DIED"), "tile:D Board tile:I Board tile:E Board tile:D2");
  EXPECT_EQ(bot::Solver::DragPath("HELLO"),
            "tile:H Board tile:E Board tile:L Board tile:L2 Board tile:O");
}

}  // namespace
