#pragma once

#include <string>
#include <vector>

#include "events/GameEvents.h"
#include "events/Word.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/json/Json.h"

QW_JSON_RECORD(Word, name, level, isFavorite)

// Every word the player has found, in the order first found.
struct FoundWords {
  std::vector<Word> words;
};
QW_JSON_RECORD(FoundWords, words)

namespace platform {
class SignalBus;
}

// The player's collection of found words and favourites, kept whole in memory and rewritten
// whole to one file after every change. One record per exact name; records are never removed.
class FoundWordManager : public platform::di::IInitializable {
 public:
  static constexpr const char* FileName = "/FoundWords.txt";
  static constexpr const char* FolderName = "/FoundWords/";

  explicit FoundWordManager(platform::SignalBus& signalBus) : signalBus(signalBus) {}
  using Inject = platform::di::Args<platform::SignalBus&>;

  void Initialize() override;
  // A missing or unreadable file gives an empty list; the next change writes a fresh one.
  void LoadFile();
  // Read only.
  const std::vector<Word>& GetFromFile() const { return foundWords.words; }
  bool CheckIsExist(const Word& word) const;

  void SetToFile(const GameEvents::NewWordFound& obj);
  void AddToFavorite(const GameEvents::ClickOnStar& data);
  void Save();

 private:
  FoundWords foundWords;
  platform::SignalBus& signalBus;
};
