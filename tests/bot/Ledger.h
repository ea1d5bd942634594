#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bot/Snapshot.h"

namespace bot {

struct Violation {
  std::string kind;  // "store", "coins", "words", "progress"
  std::string what;
};

// What the player has been shown, from the lines a run echoed, against what the data folder
// holds after the run ends however it ends. Lines (written by LifeScript):
//   bot level N WORD...  level N is open with these words restored to its rows
//   bot try N WORD [last] the bot starts spelling WORD (the last word of level N)
//   bot found N WORD     WORD stands in a row of level N
//   bot won N            that word was the last: level N is won
//   bot bonus N WORD C   WORD was kept as a bonus word of level N, paying C coins
class Ledger {
 public:
  // Folds in the lines of a run's standard output; other lines are ignored.
  void Shown(std::string_view output);
  // The breaches of what was shown, then remembers `now` as the last state seen.
  std::vector<Violation> Check(const Snapshot& now);

  // The balance a new player starts with, the reward of every first win, the coins of every
  // word a bonus paid for and of every daily gift.
  static int ExpectedCoins(const Snapshot& now);

 private:
  void Mark(std::string_view line);

  struct Try {
    int level = 0;
    std::string word;
    bool last = false;
  };

  Snapshot last_;
  std::optional<Try> trying_;  // the step a run was in when it ended, unconfirmed
  int coinsOff_ = 0;           // what the balance lacks (negative: holds too much)
  // Levels won on screen; the highest sets how far the unlock must have come.
  int highestWon_ = 0;
  // Per level, the words shown in its rows since it was last won: its record must hold them.
  std::map<int, std::set<std::string>> inRows_;
  // Levels shown won with no word found since: their record must hold no progress.
  std::set<int> wonSince_;
  // Every word shown found (lower case, as the collection keeps it).
  std::set<std::string> shownFound_;
  // Bonus words shown paying coins (lower case): the paid list must hold them.
  std::set<std::string> shownPaid_;
};

}  // namespace bot
