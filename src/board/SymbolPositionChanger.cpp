/*
 * Places the tiles in a circle once the spawner reports the whole board, because both the radius
 * and the angle between tiles depend on their number.
 */
#include "board/SymbolPositionChanger.h"

#include <cmath>

#include "board/SymbolPlace.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/signals/SignalBus.h"

namespace board {

SymbolPositionChanger::SymbolPositionChanger(platform::SignalBus& bus) {
  bus.Subscribe<GameEvents::SpawnSymbolComplete, &SymbolPositionChanger::ChangePositionToRadial>(
      this);
}

// Three letters give the base radius of 150; five give 1.21 * 16 + 150, cut to 169. Fewer than
// three fall below the base.
std::int32_t SymbolPositionChanger::ReturnResponsiveRadius(int n) const {
  const int k = n - 3;
  return static_cast<std::int32_t>(std::pow(1.1, k) * (8 * k) + radius);
}

void SymbolPositionChanger::ChangePositionToRadial(const GameEvents::SpawnSymbolComplete& data) {
  const int n = static_cast<int>(data.SymbolPlaces.size());
  if (n == 0) return;
  const std::int32_t r = ReturnResponsiveRadius(n);
  // A board drawn smaller (on a screen shorter than the reference) keeps its tiles on its own,
  // smaller circle.
  const platform::Transform* board =
      data.SymbolPlaces.front() ? data.SymbolPlaces.front()->transform().parent() : nullptr;
  const float boardScale = board ? board->LocalScale().x : 1.0f;
  // SetPosition takes world coordinates, so the board's scale is applied by hand. Radius 169 on a
  // 1080-pixel-wide screen at scale 1 gives 253.5.
  const float s = static_cast<float>(r * platform::Screen::Width()) / 720.0f * boardScale;
  const float step = 2.0f * platform::kPi / static_cast<float>(n);
  float angle = 1.5707964f;
  for (SymbolPlace* tile : data.SymbolPlaces) {
    if (tile) tile->transform().SetPosition({s * std::cos(angle), s * std::sin(angle), 0});
    // Advances past a null tile too, leaving its place empty.
    angle += step;
  }
}

}  // namespace board
