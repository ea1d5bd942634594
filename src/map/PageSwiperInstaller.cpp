/*
 * Binds the map page's scene objects and classes, and builds season blocks on request.
 * InstallBindings must come first, because it gives CreatSeasonBlock the instantiator it works
 * with.
 */
#include "map/PageSwiperInstaller.h"

#include <stdexcept>

#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "map/ScrollSnapper.h"
#include "map/Season.h"
#include "map/SeasonSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/ScrollRect.h"
#include "services/analytics/EventTracker.h"

namespace map {

void PageSwiperInstaller::InstallBindings(platform::di::Container& c) {
  seasons = platform::Instantiator(c);
  c.BindInterfacesAndSelfTo<SeasonSpawner>().AsSingle().NonLazy();
  // The ids tell the two holders apart from viewPort, which is bound as a plain GameObject below.
  // The scene must have set all four pointers, as they are dereferenced here.
  c.BindInstance<platform::GameObject>(*seasonHeaderHolder).WithId("seasonHeaderHolder");
  c.BindInstance<platform::GameObject>(*linesHolder).WithId("linesHolder");
  // MapState reaches the PageSwiper through this binding, as a component on the same object.
  c.BindInstance<PageSwiperInstaller>(*this);
  c.BindInterfacesAndSelfTo<ScrollSnapper>().AsSingle();
  c.BindInstance<platform::GameObject>(*viewPort);
  c.BindInstance<platform::ScrollRect>(*scrollRect);
}

// Builds one block under the scroll content, from the mirrored template if t asks for it. A
// missing template, content or instantiator throws, as does a template whose root has no Season.
Season& PageSwiperInstaller::CreatSeasonBlock(const content::SeasonTemplate& t) {
  const platform::Template& build = t.mirrored ? seasonReversTemplate : seasonTemplate;
  platform::GameObject* content = scrollRect ? scrollRect->content() : nullptr;
  if (!build || !content || !seasons)
    throw std::logic_error("the map page has no season template or no scroll content");
  platform::GameObject& block = seasons.Instantiate(build, "Season", *content);
  Season* season = block.GetComponent<Season>();
  if (!season) throw std::logic_error("a season block template without a Season at its root");
  return *season;
}

}  // namespace map
