#pragma once

#include <vector>

#include "content/SeasonList.h"
#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/ui/UiEvent.h"

namespace content {
class LevelMapData;
}  // namespace content
namespace map {
class LevelButton;
class PageSwiperInstaller;
class Season;
}  // namespace map
namespace services {
class EventTracker;
}  // namespace services
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class GameObject;
class ScrollRect;
}  // namespace platform

namespace map {

// Lays out one block per season on the scroll content, season 1 at the bottom, and builds the
// blocks near the view only: a map of thousands of levels costs what a screenful costs. The
// seasons of the play button and of the last-played button are built at once and kept, so the
// events, the snap targets and the play marker never depend on where the view is.
class SeasonSpawner : public platform::di::IInitializable, public platform::di::ILateTickable {
 public:
  struct SpawnSetting {
    ::content::SeasonTemplate SeasonTemplate;
    int SeasonNumber = 0;
    int FirstLevelNumber = 0;
  };

  SeasonSpawner(content::LevelMapData& levelList, content::SeasonList& seasonList,
                platform::ScrollRect& scrollRect, LevelMap::LevelDataHandler& levelDataHandler,
                platform::GameObject& seasonHeaderHolder, platform::GameObject& linesHolder,
                services::EventTracker* eventTracker, PageSwiperInstaller& swiperInstaller);
  using Inject = platform::di::Args<content::LevelMapData&, content::SeasonList&,
                                    platform::ScrollRect&, LevelMap::LevelDataHandler&,
                                    platform::di::Id<"seasonHeaderHolder", platform::GameObject&>,
                                    platform::di::Id<"linesHolder", platform::GameObject&>,
                                    services::EventTracker*, PageSwiperInstaller&>;

  void Initialize() override;
  // Builds the blocks that came near the view and lets far ones go, once the frame's scrolling
  // and tweens are done.
  void LateTick() override { UpdateWindow(); }
  void UpdateWindow();

  int SeasonCount() const { return seasonList->SeasonCount(); }
  int GetLastUnlockSeasonNumber();
  // The season holding `levelNumber` (the last season for one beyond the map), 0 for none.
  int SeasonOfLevel(long long levelNumber) const;
  // The block of a season (1-based) when it is built, else null.
  Season* SpawnedSeason(int seasonNumber) const;
  // A built button by its level number, else null.
  LevelButton* FindButton(long long levelNumber) const;
  std::vector<int> BuiltSeasonNumbers() const;
  const std::vector<SpawnSetting>& Settings() const { return settings; }
  // Height of one block in content units, and the content's scroll offset of a season's top.
  float SeasonHeight() const;
  float SeasonTop(int seasonNumber) const;

  LevelButton* SelectedLevelButton = nullptr;
  platform::UiEvent<LevelButton*> OnSelectedLevelButtonInitialize;
  platform::UiEvent<LevelButton*> OnLastLevelButtonInitialize;

 private:
  Season& Spawn(const SpawnSetting& setting);
  void Release(int seasonNumber);

  content::LevelMapData* levelList;
  content::SeasonList* seasonList;
  platform::ScrollRect* scrollRect;
  LevelMap::LevelDataHandler* levelDataHandler;
  platform::GameObject* seasonHeaderHolder;
  platform::GameObject* linesHolder;
  services::EventTracker* eventTracker;
  PageSwiperInstaller* swiperInstaller;
  // Season order (index = season number - 1); a block that is not built is null.
  std::vector<SpawnSetting> settings;
  std::vector<Season*> spawnedSeasons;
  std::vector<int> keptSeasons;
};

}  // namespace map
