#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform::di {
class Container;
}

namespace map {

// What scripts and tests read of the map: the play button's level and where it is on screen
// (reference pixels from the top-left), the scroll offset, the built seasons, the snap button.
// Null before the map is built.
nlohmann::json MapState(platform::di::Container& container);

}  // namespace map
