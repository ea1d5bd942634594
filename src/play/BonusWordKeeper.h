#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"

namespace coins {
class ResourceManager;
}  // namespace coins
namespace play {
class LevelManager;
class LevelSave;
}  // namespace play
namespace words {
class FoundWordManager;
}  // namespace words
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class NamedStore;
class PlayerStore;
class SignalBus;
}  // namespace platform

namespace play {

// Keeps a bonus word: a dictionary word of the tiles that fills no row. It joins the level's
// record and the player's collection, and the first time a word comes into the collection as a
// bonus it pays a few coins. The coins and the word's entry in "BonusWords" are one step, so a
// word is paid once, whatever ends the process.
class BonusWordKeeper {
 public:
  static constexpr int kCoins = 2;
  // Lower-case word -> the level it first paid in.
  static constexpr const char* kStoreName = "BonusWords";
  static constexpr const char* kCoinName = "bonus_word";

  BonusWordKeeper(platform::SignalBus& signalBus, LevelManager& levelManager, LevelSave& levelSave,
                  LevelMap::LevelDataHandler& levelDataHandler,
                  coins::ResourceManager& resourceManager, words::FoundWordManager& foundWords,
                  platform::PlayerStore& playerStore);
  using Inject = platform::di::Args<platform::SignalBus&, LevelManager&, LevelSave&,
                                    LevelMap::LevelDataHandler&, coins::ResourceManager&,
                                    words::FoundWordManager&, platform::PlayerStore&>;

  // The remote switch; read at each word, so an activation reaches the level being played.
  static bool Enabled();

  // `word` in the tiles' upper case. Stores it, pays it if due, then announces BonusWordFound.
  void Keep(std::string_view word);
  // Whether keeping `lower` now would pay.
  bool WouldPay(const std::string& lower) const;

 private:
  platform::SignalBus& signalBus;
  LevelManager& levelManager;
  LevelSave& levelSave;
  LevelMap::LevelDataHandler& levelDataHandler;
  coins::ResourceManager& resourceManager;
  words::FoundWordManager& foundWords;
  platform::NamedStore& paid;
};

}  // namespace play
