#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "content/LevelModels.h"
#include "content/LevelSaveData.h"

namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class NamedStore;
class PlayerStore;
}  // namespace platform

namespace play {

// Reads and writes the stored progress of the level that is current when the loader is made.
// The key is fixed then, so wiping a won level wipes its own entry even after the level number
// has moved on.
class LevelSaveLoader {
 public:
  static constexpr const char* FileName = "LevelProgress";

  // A damaged record is set aside in `dataFolder`; so is one that `level`, when given, cannot
  // have made (the level then starts fresh).
  LevelSaveLoader(const LevelMap::LevelDataHandler& levelDataHandler, platform::PlayerStore& store,
                  std::filesystem::path dataFolder, const Brisola::LevelModel* level = nullptr);

  // SHA-1 of the decimal level number, its 20 bytes read as UTF-8 with U+FFFD for every bad
  // sequence. The key may hold U+0000, so it is kept by length everywhere.
  static std::string LevelKey(int levelNumber);

  bool HaveLevelSave() const;
  // A damaged entry is logged and kept aside in the data folder, and what can still be read of
  // it is returned, so the level stays playable.
  content::LevelSaveData GetSave() const;
  void Save(const content::LevelSaveData& levelSave);
  void ClearSave();

  const std::string& Key() const { return levelHash; }
  // For steps that must store the record together with other values.
  platform::PlayerStore& PlayerStore() { return playerStore; }

 private:
  int levelNumber;
  std::string levelHash;
  std::filesystem::path folder;
  platform::PlayerStore& playerStore;
  platform::NamedStore& store;
  std::optional<Brisola::LevelModel> level;
  mutable bool held = false;  // a damaged entry that could not be copied aside

  // Copies a damaged entry's text aside and logs why; false (and the entry held) when no copy
  // could be made.
  bool KeepAside(const std::string& text, const std::string& why) const;
};

}  // namespace play
