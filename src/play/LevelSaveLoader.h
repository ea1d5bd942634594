#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "play/LevelSaveData.h"

namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class NamedStore;
}

// Reads and writes the stored progress of the level that is current when the loader is made.
// The key is fixed then, so wiping a won level wipes its own entry even after the level number
// has moved on.
class LevelSaveLoader {
 public:
  static constexpr const char* FileName = "LevelProgress";

  // `databaseFile` holds the "LevelProgress" store (and may hold others).
  LevelSaveLoader(const LevelMap::LevelDataHandler& levelDataHandler,
                  const std::filesystem::path& databaseFile);
  ~LevelSaveLoader();

  // SHA-1 of the decimal level number, its 20 bytes read as UTF-8 with U+FFFD for every bad
  // sequence. The key may hold U+0000, so it is kept by length everywhere.
  static std::string LevelKey(int levelNumber);

  bool HaveLevelSave() const;
  // A damaged entry is logged, kept aside in the data folder and read as a new record, so the
  // level stays playable.
  LevelSaveData GetSave() const;
  void Save(const LevelSaveData& levelSave);
  void ClearSave();

  const std::string& Key() const { return levelHash; }

 private:
  int levelNumber;
  std::string levelHash;
  std::filesystem::path folder;
  std::unique_ptr<platform::NamedStore> store;
};
