#pragma once

#include <optional>
#include <string>

#include "platform/math/Vec.h"

namespace platform {
class Engine;
}

// Scripts' name for a letter tile of the open level: "tile:H" is the centre of the first tile
// that shows H, "tile:L2" of the second L. Screen pixels, or nothing for another name or where
// no such tile is.
std::optional<platform::Vec2> TileTarget(platform::Engine& engine, const std::string& name);
