#pragma once

#include <cstdint>

#include "events/BoardEvents.h"
#include "platform/di/Inject.h"

namespace platform {
class SignalBus;
}

namespace board {

// Stands the tiles evenly on a circle around the world origin, tile 0 at the top, the rest
// counter-clockwise; the circle grows with the number of letters and the screen width, and
// shrinks with a board drawn at a smaller scale.
class SymbolPositionChanger {
 public:
  explicit SymbolPositionChanger(platform::SignalBus& signalBus);
  using Inject = platform::di::Args<platform::SignalBus&>;

  std::int32_t radius = 150;

  void ChangePositionToRadial(const GameEvents::SpawnSymbolComplete& data);
  // In reference pixels of a 720-pixel-wide screen.
  std::int32_t ReturnResponsiveRadius(int count) const;
};

}  // namespace board
