#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bot/Snapshot.h"
#include "bot/Solver.h"

namespace bot {

// How the bot plays, as chances per level (or per word for the mid-level ones).
struct Style {
  double shuffle = 0.05;      // before a word
  double leaveLevel = 0.05;   // after a word: back to the menu, then continue
  double quitInLevel = 0.0;   // after a word: the run ends cleanly
  double nextAtOnce = 0.0;    // "next" as the win panel opens, before the reward counts up
  double toMap = 0.08;        // the panel's map button, then continue
  double retry = 0.03;        // the panel's retry: the level again, nothing to earn
  double quitAfterWin = 0.0;  // the run ends cleanly while the panel shows
  double bonus = 0.0;         // before a word: a dictionary word that fills no row
  bool expectCoins = false;   // check the balance on screen as each level opens
  // A fresh player's lessons are on: the bot does what each one shows (where its hand points,
  // else its card's button) and checks that the press lands on the lesson's target.
  bool lessons = false;
  // With lessons: on the first level of season 2 the bot waits this long before its first word.
  double stallSeconds = 0;
};

// Writes the script of one run of the game from the menu on, winning `levels` levels from what
// the data folder holds when the run starts, and echoing what the player has been shown (the
// lines the Ledger reads). Every step is checked against the screen, so a game that drifts from
// what its store said ends the run with the line that saw it.
class LifeScript {
 public:
  LifeScript(const Solver& solver, const Snapshot& start, Style style, std::uint64_t seed);

  std::string Write(int levels);

 private:
  int PlayLevel(int level);  // the level that opens next
  void Next(int next);
  // False when the bot left the level (to the menu, or quit) before winning it.
  bool Visit(int level, std::vector<std::string> rows);
  bool Chance(double p);
  // What the lesson of `level` asks before the first word, and after it.
  void LessonAtOpen(int level);
  void LessonAfterWord(int level, std::size_t found);
  void PressWhereTheHandPoints();
  // Spells a bonus word of the level when there is one; false when there is none.
  bool SpellBonus(int level, const std::vector<std::string>& rows);
  // Whether a word coming into the collection as a bonus pays now; records it as collected.
  bool Collect(const std::string& upper, bool bonus);
  void Line(const std::string& text) { out_ += text + '\n'; }
  static std::string Json(const std::vector<std::string>& words);

  const Solver& solver_;
  Style style_;
  std::mt19937_64 rng_;
  int lastUnlocked_;
  int selected_;
  int coins_;
  bool menuTutorialShown_;
  std::map<int, std::vector<std::string>> progress_;
  std::map<int, std::vector<std::string>> bonus_;  // per level, the bonus words its record holds
  std::map<std::string, bool> collected_;          // lower case -> came in as a bonus
  std::set<std::string> paid_;
  std::string out_;
  bool quit_ = false;
  int wins_ = 0;
};

}  // namespace bot
