/*
 * Gathers the map's present state into one JSON object by asking the container for the map's
 * classes. It only reads: the spawner gives the seasons and the play button, the snapper the
 * scroll offset, and the page swiper its button and celebration.
 */
#include "map/MapState.h"

#include <nlohmann/json.hpp>

#include "map/LevelButton.h"
#include "map/PageSwiper.h"
#include "map/PageSwiperInstaller.h"
#include "map/ScrollSnapper.h"
#include "map/SeasonSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

namespace map {

using platform::Vec2;

nlohmann::json MapState(platform::di::Container& c) {
  auto* spawner = c.TryResolve<SeasonSpawner>();
  auto* snapper = c.TryResolve<ScrollSnapper>();
  if (!spawner || !snapper) return nullptr;
  nlohmann::json state;
  const LevelButton* play = spawner->SelectedLevelButton;
  state["playButtonLevel"] = play ? play->GetLevelNumber() : 0;
  if (play) {
    // Without a play button or a canvas above it, playButtonScreen and playButtonVisible are left
    // out, so readers must allow for missing keys.
    if (const auto* canvas = play->gameObject().GetComponentInParent<platform::Canvas>()) {
      const Vec2 screen = canvas->WorldToScreen(play->transform().Position().xy());
      // Dividing by the scale turns screen pixels into reference pixels: x 960 at scale 2 gives
      // 480. A scale of 0 or less counts as 1.
      const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
      state["playButtonScreen"] = {screen.x / scale, screen.y / scale};
      const platform::RectTransform* view =
          c.Resolve<platform::ScrollRect>().viewport()->rectTransform();
      // Only the button's position is tested, not its whole area, so a button partly cut off by
      // the edge can still count as visible.
      const Vec2 local =
          view->gameObject().transform().InverseTransformPoint(play->transform().Position().xy());
      state["playButtonVisible"] = view->LocalRect().Contains(local);
    }
  }
  state["scrollY"] = snapper->ContentY();
  state["snapping"] = snapper->IsSnapping();
  state["seasonCount"] = spawner->SeasonCount();
  state["builtSeasons"] = spawner->BuiltSeasonNumbers();
  if (auto* page = c.TryResolve<PageSwiperInstaller>()) {
    if (auto* swiper = page->gameObject().GetComponent<PageSwiper>()) {
      state["snapButton"] = swiper->SnapButtonShown();
      state["celebrated"] =
          swiper->Celebrated() && play ? spawner->SeasonOfLevel(play->GetLevelNumber()) : 0;
    }
  }
  return state;
}

}  // namespace map
