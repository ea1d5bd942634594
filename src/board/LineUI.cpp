/*
 * Builds the mesh of a line from a shared list of points. SetLine keeps the pointer and marks the
 * mesh dirty; when the mesh is populated, each segment gets its angle from DirectionAngle, and
 * Normal turns that angle into the offset for both edges.
 */
#include "board/LineUI.h"

#include <algorithm>
#include <cmath>

namespace LineUI {

void LineUI::SetLine(std::shared_ptr<const std::vector<platform::Vec2>> points) {
  screenPositions = std::move(points);
  SetVerticesDirty();
}

float LineUI::DirectionAngle(platform::Vec2 d) {
  const float lengths = std::sqrt(d.x * d.x + d.y * d.y);  // |x axis| is 1
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  const float cosine = std::clamp(d.x / lengths, -1.0f, 1.0f);
  const float unsignedAngle = std::acos(cosine) * 57.29578f;
  return d.y > 0 ? unsignedAngle : -unsignedAngle;
}

namespace {
// The up vector turned by `degrees` about z.
platform::Vec2 Normal(float degrees) {
  const float r = degrees * 0.017453292f;
  return {-std::sin(r), std::cos(r)};
}
}  // namespace

void LineUI::OnPopulateMesh(platform::Mesh& vh) const {
  vh.Clear();
  if (!screenPositions || screenPositions->size() < 2) return;
  const std::vector<platform::Vec2>& points = *screenPositions;
  const platform::Color white{};
  auto pair = [&](platform::Vec2 p, platform::Vec2 n) {
    vh.AddVertex(p - n * thickness, white);
    vh.AddVertex(p + n * thickness, white);
  };
  float previous = 0;
  for (std::size_t k = 1; k < points.size(); ++k) {
    const platform::Vec2 p = points[k - 1], q = points[k];
    const float angle = DirectionAngle(q - p);
    // The step is not wrapped: a turn across +-180 degrees goes the long way round.
    if (k > 1 && roundCount > 0) {
      // The fan starts at the old angle and stops one step short of the new one, which the
      // segment's own pair supplies: from 0 to 90 with roundCount 3 it adds 0, 30 and 60.
      const float step = (angle - previous) / static_cast<float>(roundCount);
      for (int i = 0; i < roundCount; ++i) pair(p, Normal(previous + static_cast<float>(i) * step));
    }
    const platform::Vec2 n = Normal(angle);
    pair(p, n);
    pair(q, n);
    previous = angle;
  }
  const int count = static_cast<int>(vh.vertices.size());
  // Each pair is joined to the next, across joints too, which fills the wedge at a bend.
  for (int i = 0; i < count - 2; i += 2) {
    vh.AddTriangle(i, i + 1, i + 3);
    vh.AddTriangle(i + 3, i + 2, i);
  }
}

}  // namespace LineUI
