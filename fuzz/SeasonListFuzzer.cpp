// The season list asset (resources/SeasonList.json) with the season count a player's store may
// hold, and the map arithmetic over it. Input: 4 bytes of stored count, 4 bytes of level
// number, then the asset's text.
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "MemoryStore.h"
#include "content/LevelMapDataHandler.h"
#include "content/SeasonList.h"
#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "platform/store/Files.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Copies the bytes because the input may not be aligned for an int. The caller must provide four
// readable bytes; they are taken in the machine's own order, so 3, 0, 0, 0 is 3 on a little-endian
// one.
std::int32_t Int(const std::uint8_t* bytes) {
  std::int32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = fuzz::Scratch("season-list");
  static const platform::Resources resources = [] {
    std::filesystem::create_directories(folder);
    return platform::Resources(folder, nullptr);
  }();
  // Exactly eight bytes is enough and gives an empty asset.
  if (size < 8) return 0;
  fuzz::MemoryStore store;
  // A count of zero leaves the key absent, which is how an input stands for a player with no
  // stored count. Negative counts are stored.
  if (const std::int32_t stored = Int(data)) store.SetInt("seasonCount", stored);
  const int levelNumber = Int(data + 4);
  platform::WriteFileAtomically(folder / "SeasonList.json", fuzz::Text(data + 8, size - 8));

  try {
    content::SeasonList list = content::SeasonList::Load(resources, store);
    const int levels = list.GetLevelCount();
    QW_FUZZ_CHECK(levels >= 0);
    // The level number may be any 32-bit value, negative or past the last level, and the season
    // must still lie between 0 and the number of templates.
    const LevelMap::LevelDataHandler::LevelData level(levelNumber, list);
    QW_FUZZ_CHECK(level.SeasonNumber >= 0 &&
                  level.SeasonNumber <= static_cast<int>(list.SeasonTemplateList().size()));
    // The position within a season is bounded only for levels that exist: with 20 levels in a
    // season it must be 1 to 20.
    if (levelNumber >= 1 && levelNumber <= levels) {
      QW_FUZZ_CHECK(level.LevelNumberInSeason >= 1);
      QW_FUZZ_CHECK(level.LevelNumberInSeason <= list.seasonData.levelInSeasonCount);
    }
  } catch (const platform::json::JsonError& error) {
    QW_FUZZ_CHECK(fuzz::NamesSource(error, "SeasonList"));
  }
  return 0;
}
