#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "events/Word.h"

namespace bot {

// What a player's data folder holds, read the way the next start would open it, with every
// problem that start would meet.
struct Snapshot {
  bool hasDatabase = false;
  int coins = 0;
  int pendingCoins = 0;  // a reward earned and not yet credited: the next start credits it
  int lastUnlocked = 1;
  int selected = 1;
  bool menuTutorialShown = false;
  // Levels whose record holds progress: the found words (upper case), in the stored order.
  std::map<int, std::vector<std::string>> progress;
  // Per level with progress, its bonus words (upper case), in the stored order.
  std::map<int, std::vector<std::string>> bonusProgress;
  // The words a bonus has paid for (lower case).
  std::set<std::string> bonusPaid;
  // The coins of every daily gift paid, as stored with them.
  int giftCoins = 0;
  // The found-words collection, in its order.
  std::vector<events::Word> found;
  // "file: problem" for each store that does not open or does not read back whole.
  std::vector<std::string> damage;
  // Temporary files an interrupted replace left behind; harmless, but they pile up.
  std::vector<std::string> leftovers;

  const std::vector<std::string>& Progress(int level) const;
};

// `levelCount` bounds the level records it can name (records are keyed by a digest of the
// number); a key of no level counts as damage.
Snapshot ReadDataFolder(const std::filesystem::path& folder, int levelCount);

}  // namespace bot
