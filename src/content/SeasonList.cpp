#include "content/SeasonList.h"

#include "platform/json/Json.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"

namespace {
struct SeasonListAsset {
  int seasonCount = 0;
  int levelInSeasonCount = 0;
};
QW_JSON_RECORD(SeasonListAsset, seasonCount, levelInSeasonCount)
}  // namespace

SeasonList SeasonList::Load(const platform::Resources& resources, platform::IKeyValueStore& store) {
  const auto path = resources.Locate("SeasonList");
  return SeasonList(ParseAsset(resources.LoadText("SeasonList"),
                               path ? path->string() : std::string("SeasonList")),
                    store);
}

SeasonList::SeasonData SeasonList::ParseAsset(std::string_view text, const std::string& source) {
  const auto asset = platform::json::Parse<SeasonListAsset>(text, source);
  if (asset.seasonCount < 1 || asset.levelInSeasonCount < 1)
    throw platform::json::JsonError(source +
                                    ": seasonCount and levelInSeasonCount must be at least 1");
  SeasonData data;
  data.seasonTemplate = {asset.levelInSeasonCount, false};
  data.seasonReversTemplate = {asset.levelInSeasonCount, true};
  data.seasonCount = asset.seasonCount;
  data.levelInSeasonCount = asset.levelInSeasonCount;
  return data;
}

const std::vector<SeasonTemplate>& SeasonList::SeasonTemplateList() {
  list_.clear();
  const int stored = store_->GetInt("seasonCount", 0);
  seasonCount_ = stored != 0 ? stored : seasonData.seasonCount;
  for (int i = 0; i < seasonCount_; ++i)
    list_.push_back(i % 2 == 0 ? seasonData.seasonTemplate : seasonData.seasonReversTemplate);
  return list_;
}

int SeasonList::GetLevelCount() {
  return static_cast<int>(SeasonTemplateList().size()) * seasonData.levelInSeasonCount;
}
