#include "play/BonusWordKeeper.h"

#include <algorithm>
#include <vector>

#include "coins/ResourceManager.h"
#include "content/LevelMapDataHandler.h"
#include "events/PlayEvents.h"
#include "events/WordEvents.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "platform/text/Ascii.h"
#include "play/LevelManager.h"
#include "play/LevelSave.h"
#include "services/remoteconfig/Keys.h"
#include "services/remoteconfig/ValueGetter.h"
#include "words/FoundWordManager.h"

namespace play {

BonusWordKeeper::BonusWordKeeper(platform::SignalBus& signalBus, LevelManager& levelManager,
                                 LevelSave& levelSave, LevelMap::LevelDataHandler& levelDataHandler,
                                 coins::ResourceManager& resourceManager,
                                 words::FoundWordManager& foundWords,
                                 platform::PlayerStore& playerStore)
    : signalBus(signalBus),
      levelManager(levelManager),
      levelSave(levelSave),
      levelDataHandler(levelDataHandler),
      resourceManager(resourceManager),
      foundWords(foundWords),
      paid(playerStore.Named(kStoreName)) {}

bool BonusWordKeeper::Enabled() {
  return !RemoteConfig::ValueGetter::GetBool(RemoteConfig::Keys::kBonusWordsOff);
}

// A word already in the collection from a row never came in as a bonus. One that came in as a
// bonus without its coins (the process ended between the collection's file and the step) is
// still owed them.
bool BonusWordKeeper::WouldPay(const std::string& lower) const {
  if (paid.Has(lower)) return false;
  const auto& words = foundWords.GetFromFile();
  const auto known = std::find_if(words.begin(), words.end(),
                                  [&](const events::Word& w) { return w.name == lower; });
  return known == words.end() || known->bonus;
}

// The collection's file first, then one step with the level's record, the coins and the paid
// entry: a process ending in between leaves the word collected and still owed its coins.
void BonusWordKeeper::Keep(std::string_view word) {
  const std::string lower = platform::ascii::Lower(word);
  const int level = levelDataHandler.Data().LevelNumber;
  const bool pays = WouldPay(lower);
  {
    auto step = levelSave.BeginStep();
    signalBus.Fire(GameEvents::NewWordFound{::events::Word{lower, level, false, true}});
    levelManager.AddBonusWord(word);
    if (pays) {
      paid.Set(lower, std::to_string(level));
      paid.Save();
      resourceManager.ChangeCoin(kCoins, true, kCoinName);
    }
  }
  signalBus.Fire(
      GameEvents::BonusWordFound{std::vector<char>(word.begin(), word.end()), pays ? kCoins : 0});
}

}  // namespace play
