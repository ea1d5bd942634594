/*
 * Holds the player's level progress in memory as three unsigned numbers and mirrors them in a
 * key-value store. The constructor loads them, and Save writes all three together. Unlocking saves
 * at once, while changing the selection leaves it to the next Save.
 */
#include "menus/LevelMapData.h"

#include <memory>

#include "platform/di/Container.h"
#include "platform/engine/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"

namespace {
// The store keeps 32-bit signed integers; the unsigned values travel as their bit pattern.
std::uint32_t ReadUnsigned(const platform::IKeyValueStore& store, const char* key) {
  // The fallback is 1, so with nothing stored level 1 is both unlocked and selected. A stored -1
  // comes back as 4294967295.
  return static_cast<std::uint32_t>(store.GetInt(key, 1));
}
void WriteUnsigned(platform::IKeyValueStore& store, const char* key, std::uint32_t value) {
  store.SetInt(key, static_cast<std::int32_t>(value));
}
}  // namespace

LevelMapData::LevelMapData(platform::IKeyValueStore& store, platform::SceneManager& scenes)
    : store_(store), scenes_(scenes) {
  Load();
}

void LevelMapData::Bind(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<LevelMapData>();
}

void LevelMapData::Load() {
  lastUnlockedLevelNumber = ReadUnsigned(store_, LastUnlockedLevelNumberKey);
  selectedLevelNumber = ReadUnsigned(store_, SelectedLevelNumberKey);
  selectedLevelSeasonNumber = ReadUnsigned(store_, SelectedLevelSeasonNumberKey);
}

void LevelMapData::Save() {
  WriteUnsigned(store_, LastUnlockedLevelNumberKey, lastUnlockedLevelNumber);
  WriteUnsigned(store_, SelectedLevelNumberKey, selectedLevelNumber);
  WriteUnsigned(store_, SelectedLevelSeasonNumberKey, selectedLevelSeasonNumber);
  store_.Save();
}

void LevelMapData::UnlockNextLevel() {
  ++lastUnlockedLevelNumber;
  Save();
}

std::uint32_t LevelMapData::GetLastLevel() {
  // Reads the global preferences afresh instead of the member.
  return ReadUnsigned(platform::Prefs::Store(), LastUnlockedLevelNumberKey);
}

bool LevelMapData::IsLevelLock(std::int64_t levelNumber) const {
  // Both sides are 64-bit, so a negative number compares correctly. With 5 unlocked, level 5 is
  // open and 6 is locked.
  return static_cast<std::int64_t>(lastUnlockedLevelNumber) < levelNumber;
}

bool LevelMapData::IsLevelSelected(std::int64_t levelNumber) const {
  return static_cast<std::int64_t>(selectedLevelNumber) == levelNumber;
}

void LevelMapData::ChangeSelectedLevel(std::uint32_t levelNumber, std::uint32_t seasonNumber) {
  selectedLevelNumber = levelNumber;
  selectedLevelSeasonNumber = seasonNumber;
}

void LevelMapData::SetLastLevelUnlock(std::uint32_t lastLevel) {
  lastUnlockedLevelNumber = lastLevel;
  // Saved before the reload, so whatever reads the store in the reloaded scene finds the new
  // value.
  Save();
  scenes_.ReloadActive();
}
