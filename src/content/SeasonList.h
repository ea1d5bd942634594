#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IKeyValueStore;
class Resources;
}  // namespace platform

namespace content {

// One season block of the map as far as the level arithmetic cares: how many level buttons it
// holds. The map's artwork for it is built by the scene material.
struct SeasonTemplate {
  int levelButtonCount = 0;
  bool mirrored = false;
};

// The season list asset: the shipped season count, levels per season and the two templates
// (plain and mirrored) that alternate on the map.
class SeasonList {
 public:
  struct SeasonData {
    SeasonTemplate seasonTemplate;
    SeasonTemplate seasonReversTemplate;
    int seasonCount = 0;
    int levelInSeasonCount = 0;
  };

  SeasonList(SeasonData data, platform::IKeyValueStore& store) : seasonData(data), store(&store) {}
  // Reads the asset "SeasonList" ({"seasonCount":50,"levelInSeasonCount":10}); each template has
  // levelInSeasonCount buttons.
  static SeasonList Load(const platform::Resources& resources, platform::IKeyValueStore& store);
  // The asset's text; errors name `source` and the key, counts beyond content::kMaxSeasons
  // and kMaxLevelsInSeason among them.
  static SeasonData ParseAsset(std::string_view text, const std::string& source);

  static constexpr const char* kStoredCountKey = "seasonCount";

  // Rebuilt at every read: a stored non-zero "seasonCount" replaces the asset's count unless it
  // is negative or beyond content::kMaxSeasons (logged once, then ignored); even seasons
  // (counting from 0) use the plain template, odd ones the mirrored one.
  const std::vector<SeasonTemplate>& SeasonTemplateList();
  const std::vector<SeasonTemplate>& GetSeasonsTemplates() { return SeasonTemplateList(); }
  int SeasonCount() const { return seasonCount; }
  int GetLevelCount();

  SeasonData seasonData;

 private:
  platform::IKeyValueStore* store;
  std::vector<SeasonTemplate> list;
  int seasonCount = 0;
  int reportedStoredCount = 0;
};

}  // namespace content
