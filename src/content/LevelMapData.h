#pragma once

#include <cstdint>

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"

namespace content {
class SeasonList;
}  // namespace content
namespace platform {
namespace di {
class Container;
}
class IKeyValueStore;
class Resources;
class SceneManager;
}  // namespace platform

namespace content {

// The player's way through the levels: the highest open level and the level chosen last, kept in
// the persistent store. Each scene has its own instance, loaded when built and saved when the
// scene ends; the highest open level is saved at once whenever it changes.
class LevelMapData : public platform::di::IDisposable {
 public:
  static constexpr const char* LastUnlockedLevelNumberKey = "LastUnlockedLevelNumber";
  static constexpr const char* SelectedLevelNumberKey = "SelectedLevelNumber";
  static constexpr const char* SelectedLevelSeasonNumberKey = "selectedLevelSeasonNumber";

  LevelMapData(platform::IKeyValueStore& store, platform::SceneManager& scenes);
  using Inject = platform::di::Args<platform::IKeyValueStore&, platform::SceneManager&>;

  void Load();
  void Save();
  void Dispose() override { Save(); }

  void UnlockNextLevel();
  // Read straight from the store, without an instance.
  static std::uint32_t GetLastLevel();
  std::uint32_t LastLevelUnlocked() const { return lastUnlockedLevelNumber; }
  bool IsLevelLock(std::int64_t levelNumber) const;
  bool IsLevelSelected(std::int64_t levelNumber) const;
  std::uint32_t SelectedLevelNumber() const { return selectedLevelNumber; }
  std::uint32_t SelectedLevelSeasonNumber() const { return selectedLevelSeasonNumber; }
  // In memory only until the next Save().
  void ChangeSelectedLevel(std::uint32_t levelNumber, std::uint32_t seasonNumber);
  // A stored selection is only a claim: one past the level list (a damaged store, a list that
  // shrank) moves to its last level, level 0 to the first. Saves and logs when it moves. A list
  // that does not read leaves it alone: opening the level reports that.
  void KeepSelectionInList(const platform::Resources& resources, SeasonList& seasonList);
  // Saves and reloads the active scene, so the map shows the new state.
  void SetLastLevelUnlock(std::uint32_t lastLevel);

  std::uint32_t lastUnlockedLevelNumber = 1;
  std::uint32_t selectedLevelNumber = 1;
  std::uint32_t selectedLevelSeasonNumber = 1;

 private:
  platform::IKeyValueStore& store;
  platform::SceneManager& scenes;
  // What the store held when last read or written: Save() writes only the fields that differ,
  // so an instance that merely looked never puts back a value another run has moved on.
  std::uint32_t storedLastUnlocked = 1;
  std::uint32_t storedSelected = 1;
  std::uint32_t storedSeason = 1;
};

}  // namespace content
