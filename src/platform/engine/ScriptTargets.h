#pragma once

#include <optional>
#include <string>

#include "platform/math/Vec.h"

namespace platform {

// Points of the game's own a script may name (e.g. "tile:H"), asked of the active scene's
// scope before nodes are searched. Screen pixels, or nothing when the name is not the game's.
class IScriptTargets {
 public:
  virtual ~IScriptTargets() = default;
  virtual std::optional<Vec2> Resolve(const std::string& name) = 0;
};

}  // namespace platform
