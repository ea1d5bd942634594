/*
 * Keeps the player's level progress in memory and mirrors it to a key-value store. Load fills the
 * three values and remembers what the store held; Save compares against that memory and writes the
 * differences. Changing the selection touches memory alone, while unlocking or correcting a
 * selection goes through Save at once.
 */
#include "content/LevelMapData.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "content/LevelDeserializer.h"
#include "content/LevelMapDataHandler.h"

#include "platform/di/Container.h"
#include "platform/engine/Prefs.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"

namespace content {

namespace {
// The store keeps 32-bit signed integers; the unsigned values travel as their bit pattern.
std::uint32_t ReadUnsigned(const platform::IKeyValueStore& store, const char* key) {
  // A missing key reads as 1, so a new player starts with level 1 open and selected.
  return static_cast<std::uint32_t>(store.GetInt(key, 1));
}
void WriteUnsigned(platform::IKeyValueStore& store, const char* key, std::uint32_t value) {
  // For example, 4294967295 is stored as -1, and ReadUnsigned turns it back into 4294967295.
  store.SetInt(key, static_cast<std::int32_t>(value));
}
}  // namespace

LevelMapData::LevelMapData(platform::IKeyValueStore& store, platform::SceneManager& scenes)
    : store(store), scenes(scenes) {
  Load();
}

void LevelMapData::Load() {
  lastUnlockedLevelNumber = ReadUnsigned(store, LastUnlockedLevelNumberKey);
  selectedLevelNumber = ReadUnsigned(store, SelectedLevelNumberKey);
  selectedLevelSeasonNumber = ReadUnsigned(store, SelectedLevelSeasonNumberKey);
  // These copies must follow every read, or Save would compare with outdated values.
  storedLastUnlocked = lastUnlockedLevelNumber;
  storedSelected = selectedLevelNumber;
  storedSeason = selectedLevelSeasonNumber;
}

void LevelMapData::Save() {
  const auto put = [this](const char* key, std::uint32_t value, std::uint32_t& stored) {
    if (value == stored) return;
    WriteUnsigned(store, key, value);
    // Brings the copy up to date, so a second Save without changes sets nothing.
    stored = value;
  };
  put(LastUnlockedLevelNumberKey, lastUnlockedLevelNumber, storedLastUnlocked);
  put(SelectedLevelNumberKey, selectedLevelNumber, storedSelected);
  put(SelectedLevelSeasonNumberKey, selectedLevelSeasonNumber, storedSeason);
  store.Save();
}

void LevelMapData::UnlockNextLevel() {
  ++lastUnlockedLevelNumber;
  Save();
}

std::uint32_t LevelMapData::GetLastLevel() {
  // Sees what the store holds, not a change an instance has yet to save.
  return ReadUnsigned(platform::Prefs::Store(), LastUnlockedLevelNumberKey);
}

bool LevelMapData::IsLevelLock(std::int64_t levelNumber) const {
  // Both sides are compared as signed 64-bit, so a negative level number does not wrap. With 5
  // unlocked, level 5 is open and level 6 is locked.
  return static_cast<std::int64_t>(lastUnlockedLevelNumber) < levelNumber;
}

bool LevelMapData::IsLevelSelected(std::int64_t levelNumber) const {
  return static_cast<std::int64_t>(selectedLevelNumber) == levelNumber;
}

void LevelMapData::ChangeSelectedLevel(std::uint32_t levelNumber, std::uint32_t seasonNumber) {
  selectedLevelNumber = levelNumber;
  selectedLevelSeasonNumber = seasonNumber;
}

void LevelMapData::KeepSelectionInList(const platform::Resources& resources,
                                       SeasonList& seasonList) {
  std::uint32_t levelCount = 0;
  try {
    levelCount = static_cast<std::uint32_t>(
        Brisola::LevelDeserializer(resources).GetLevelList().levelModels.size());
  } catch (const std::exception&) {
    return;
  }
  // An empty list has no level to move to, and clamp needs its upper bound to be no less than 1.
  if (levelCount == 0) return;
  // With 10 levels, a stored 12 becomes 10, 0 becomes 1 and 7 stays.
  const std::uint32_t kept = std::clamp<std::uint32_t>(selectedLevelNumber, 1, levelCount);
  if (kept == selectedLevelNumber) return;
  platform::log::Warning("the selected level ", selectedLevelNumber, " is not in the ", levelCount,
                         " levels of the list; level ", kept, " is selected instead");
  const int level = static_cast<int>(kept);
  // The season is worked out again from the corrected level, so the stored pair stays consistent.
  ChangeSelectedLevel(kept,
                      static_cast<std::uint32_t>(
                          LevelMap::LevelDataHandler::LevelData(level, seasonList).SeasonNumber));
  Save();
}

void LevelMapData::SetLastLevelUnlock(std::uint32_t lastLevel) {
  lastUnlockedLevelNumber = lastLevel;
  // Must come before the reload, since an instance built for the new scene reads its values from
  // the store.
  Save();
  scenes.ReloadActive();
}

}  // namespace content
