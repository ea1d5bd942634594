#pragma once

namespace platform::di {
class Container;
}

namespace map {

// The map's bindings.
namespace MapInstaller {

// Project scope, after the coins and the review: DailyHabit, one for the whole run, so today's
// gift is paid as the project starts.
void BindDailyHabit(platform::di::Container& container);
// Project scope, after the level data: LevelLoadFailure, made with the scope so it watches the
// first level load too.
void BindLevelLoadFailure(platform::di::Container& container);

// Menu scene, first: the LevelMapInstaller (bound, for the map's pieces to hear the season
// end) with the scene's map progress and the menu music.
void BindMenu(platform::di::Container& container);

}  // namespace MapInstaller

}  // namespace map
