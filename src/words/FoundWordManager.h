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

namespace events {

QW_JSON_RECORD(Word, name, level, isFavorite, bonus)

}  // namespace events

namespace words {

// Every word the player has found, in the order first found.
struct FoundWords {
  std::vector<events::Word> words;
};
QW_JSON_RECORD(FoundWords, words)

}  // namespace words

namespace platform {
class PlayerStore;
class SignalBus;
}  // namespace platform

namespace words {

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
  const std::vector<events::Word>& GetFromFile() const { return foundWords.words; }
  bool CheckIsExist(const events::Word& word) const;

  void SetToFile(const GameEvents::NewWordFound& obj);
  void AddToFavorite(const GameEvents::ClickOnStar& data);
  void Save();

 private:
  void KeepReadablePart(const std::string& stored, const std::string& problem);
  // The file's list as it is now, followed by this run's words it lacks; memory alone when the
  // file does not read. Read only when the file is another version than the one last read or
  // written here.
  void CatchUpWithFile();
  void AppendRecord(const events::Word& word);
  // The file's text for the list as it is, made from the last one where it can be.
  std::string Encoded();

  FoundWords foundWords;
  // The text last written, without its closing "]}", for the first `writtenRecords` words, and
  // the Base64 of its first `encodedBytes` bytes (a multiple of three, so it starts the
  // encoding of any text that starts with them): a found word encodes only its own record.
  std::string written;
  std::string encoded;
  std::size_t encodedBytes = 0;
  std::size_t writtenRecords = kNoneWritten;
  static constexpr std::size_t kNoneWritten = static_cast<std::size_t>(-1);
  std::optional<platform::FileStamp> known;  // a version of the file the list holds all of
  platform::SignalBus& signalBus;
  platform::PlayerStore& playerStore;
  bool held = false;  // the file holds what this run could not copy aside
};

}  // namespace words
