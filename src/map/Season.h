#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"
#include "platform/render/Sprite.h"

namespace content {
class LevelMapData;
}  // namespace content
namespace map {
class LevelButton;
class SeasonHeader;
}  // namespace map
namespace words {
class SoundManager;
}  // namespace words
namespace LevelMap {
class LevelDataHandler;
}
namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace map {

// The root of a season block: its title, its level buttons along the road, the marker on the
// level to play, the divider from the season below and, past the shipped seasons, the panel
// saying more are coming.
class Season : public platform::Component, public platform::di::Injected<Season> {
 public:
  static constexpr int FirstSeasonCount = 100;

  SeasonHeader* seasonHeader = nullptr;
  std::vector<LevelButton*> levelButtons;  // by level number
  platform::GameObject* levelButtonParticle = nullptr;
  platform::GameObject* separateLine = nullptr;
  platform::GameObject* downloadPanel = nullptr;
  platform::GameObject* downloadIcon = nullptr;
  // The block's backdrop changes from season to season: the picture of a season number.
  platform::Image* background = nullptr;
  std::function<platform::SpritePtr(int seasonNumber)> backgroundFor;

  using Inject =
      platform::di::Args<LevelMap::LevelDataHandler&, content::LevelMapData&, words::SoundManager*>;
  void Construct(LevelMap::LevelDataHandler& levelDataHandler, content::LevelMapData& levelMapData,
                 words::SoundManager* soundManager);

  void Initialize(int firstLevelNumber, int seasonNumber, platform::GameObject& seasonHeaderHolder,
                  platform::GameObject& linesHolder, bool otherLevelButtonEnabled);
  const std::vector<LevelButton*>& GetLevelButtons() const { return levelButtons; }
  int LevelsCount() const { return static_cast<int>(levelButtons.size()); }
  int SeasonNumber() const { return seasonNumber; }
  int FirstLevelNumber() const { return firstLevelNumber; }
  LevelButton* SelectedLevelButton = nullptr;

 private:
  void OnLevelButtonClick(int levelNumber);

  LevelMap::LevelDataHandler* levelDataHandler = nullptr;
  content::LevelMapData* levelMapData = nullptr;
  words::SoundManager* soundManager = nullptr;
  int seasonNumber = 0;
  int firstLevelNumber = 0;
  bool otherLevelButtonEnabled = true;
};

}  // namespace map

extern template class platform::di::Injected<map::Season>;
