#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/Word.h"
#include "events/WordEvents.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/json/Json.h"
#include "platform/store/Files.h"

QW_JSON_RECORD(Word, name, level, isFavorite, bonus)

// Every word the player has found, in the order first found.
struct FoundWords {
  std::vector<Word> words;
};
QW_JSON_RECORD(FoundWords, words)

namespace platform {
class PlayerStore;
class SignalBus;
}  // namespace platform

// The player's collection of found words and favourites, kept whole in memory and written to
// one file after every change. Each change is made to what the file holds at that moment (with
// anything of this run's it lacks), so a second run on the folder loses no word of the first.
// One record per exact name; records are never removed.
class FoundWordManager : public platform::di::IInitializable {
 public:
  static constexpr const char* FileName = "/FoundWords.txt";
  static constexpr const char* FolderName = "/FoundWords/";

  // Damage and failed writes are reported to the player's store, which tells the player.
  FoundWordManager(platform::SignalBus& signalBus, platform::PlayerStore& playerStore)
      : signalBus(signalBus), playerStore(playerStore) {}
  using Inject = platform::di::Args<platform::SignalBus&, platform::PlayerStore&>;

  void Initialize() override;
  // No file gives an empty list. A file that does not read whole is first copied aside
  // (FoundWords-damaged-<time>.txt beside it), then its complete records are kept and written
  // back; while no copy could be made, the file is never overwritten.
  void LoadFile();
  // Read only.
  const std::vector<Word>& GetFromFile() const { return foundWords.words; }
  bool CheckIsExist(const Word& word) const;

  void SetToFile(const GameEvents::NewWordFound& obj);
  void AddToFavorite(const GameEvents::ClickOnStar& data);
  void Save();

 private:
  void KeepReadablePart(const std::string& stored, const std::string& problem);
  // The file's list as it is now, followed by this run's words it lacks; memory alone when the
  // file does not read. Read only when the file is another version than the one last read or
  // written here.
  void CatchUpWithFile();

  FoundWords foundWords;
  std::optional<platform::FileStamp> known;  // a version of the file the list holds all of
  platform::SignalBus& signalBus;
  platform::PlayerStore& playerStore;
  bool held = false;  // the file holds what this run could not copy aside
};
