#pragma once

#include "content/SeasonList.h"
#include "platform/core/Component.h"
#include "platform/engine/Instantiate.h"

namespace map {
class Season;
}  // namespace map
namespace platform {
class GameObject;
class ScrollRect;
namespace di {
class Container;
}
}  // namespace platform

namespace map {

// Composition of the map page: what the scene placed (the visible area, the scroll view, the
// holders of the sticky titles and of the roads, the two season block templates) and the
// classes that fill and move it.
class PageSwiperInstaller : public platform::Component {
 public:
  platform::GameObject* viewPort = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  platform::GameObject* seasonHeaderHolder = nullptr;
  platform::GameObject* linesHolder = nullptr;
  // Season blocks: plain and mirrored, each `seasonHeight` units tall.
  platform::Template seasonTemplate;
  platform::Template seasonReversTemplate;
  float seasonHeight = 0;
  // Room below season 1, so its first levels can come to the middle of the view.
  float bottomPadding = 0;
  // Room above the last season, so its last levels can come down to the middle of the view.
  float topPadding = 0;

  void InstallBindings(platform::di::Container& container);
  Season& CreatSeasonBlock(const content::SeasonTemplate& t);

 private:
  platform::Instantiator seasons;
};

}  // namespace map
