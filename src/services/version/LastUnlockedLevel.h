#pragma once

#include <cstdint>
#include <functional>

namespace services {

// The highest level the player has opened, as the map keeps it. The map lives above the
// services, so the composition hands the reading over.
struct LastUnlockedLevel {
  std::function<std::uint32_t()> read;
};

}  // namespace services
