/*
 * Works out how many seasons and levels the map has. The asset's two counts are parsed and
 * bounded, then kept with a plain and a mirrored template; a count in the key-value store can
 * replace the number of seasons. The season list and the count beside it are set only when the
 * list is rebuilt, so SeasonCount() returns 0 until the templates or the level count have been
 * asked for.
 */
#include "content/SeasonList.h"

#include "content/LevelRules.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"

namespace content {

namespace {
struct SeasonListAsset {
  int seasonCount = 0;
  int levelInSeasonCount = 0;
};
QW_JSON_RECORD(SeasonListAsset, seasonCount, levelInSeasonCount)
}  // namespace

SeasonList SeasonList::Load(const platform::Resources& resources, platform::IKeyValueStore& store) {
  // The path serves only the error messages; without one they name the asset instead.
  const auto path = resources.Locate("SeasonList");
  return SeasonList(ParseAsset(resources.LoadText("SeasonList", content::kMaxSeasonListBytes),
                               path ? path->string() : std::string("SeasonList")),
                    store);
}

SeasonList::SeasonData SeasonList::ParseAsset(std::string_view text, const std::string& source) {
  const auto asset = platform::json::Parse<SeasonListAsset>(text, source);
  if (asset.seasonCount < 1 || asset.levelInSeasonCount < 1)
    throw platform::json::JsonError(source +
                                    ": seasonCount and levelInSeasonCount must be at least 1");
  if (asset.seasonCount > content::kMaxSeasons)
    throw platform::json::JsonError(source + ": seasonCount " + std::to_string(asset.seasonCount) +
                                    " is more than the " + std::to_string(content::kMaxSeasons) +
                                    " seasons a map holds");
  if (asset.levelInSeasonCount > content::kMaxLevelsInSeason)
    throw platform::json::JsonError(
        source + ": levelInSeasonCount " + std::to_string(asset.levelInSeasonCount) +
        " is more than the " + std::to_string(content::kMaxLevelsInSeason) +
        " levels a season holds");
  SeasonData data;
  data.seasonTemplate = {asset.levelInSeasonCount, false};
  data.seasonReversTemplate = {asset.levelInSeasonCount, true};
  data.seasonCount = asset.seasonCount;
  data.levelInSeasonCount = asset.levelInSeasonCount;
  return data;
}

// The returned reference is to a member that the next call clears and refills, so iterators and
// element references must not be kept across calls.
const std::vector<SeasonTemplate>& SeasonList::SeasonTemplateList() {
  list.clear();
  const int stored = store->GetInt(kStoredCountKey, 0);
  // 0 stands for nothing stored and selects the asset's count.
  seasonCount = stored != 0 ? stored : seasonData.seasonCount;
  // The game never writes the key, so a count no map could hold is set aside, not obeyed: the
  // player keeps the shipped seasons.
  if (stored < 0 || stored > content::kMaxSeasons) {
    // The list is rebuilt at every read, so the last refused value is remembered to log it once; a
    // different bad value is logged again.
    if (stored != reportedStoredCount)
      platform::log::Error("the stored \"", kStoredCountKey, "\" ", stored, " is outside 1 to ",
                           content::kMaxSeasons, "; the ", seasonData.seasonCount,
                           " seasons of the season list are used");
    reportedStoredCount = stored;
    seasonCount = seasonData.seasonCount;
  }
  for (int i = 0; i < seasonCount; ++i)
    list.push_back(i % 2 == 0 ? seasonData.seasonTemplate : seasonData.seasonReversTemplate);
  return list;
}

int SeasonList::GetLevelCount() {
  // Rebuilds the list first, so a newly stored count is included: 50 seasons of 10 levels give
  // 500.
  return static_cast<int>(SeasonTemplateList().size()) * seasonData.levelInSeasonCount;
}

}  // namespace content
