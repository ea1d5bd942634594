#include "platform/ui/RoundedRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

void RoundedRect::SetCornerRadius(float radius) {
  radius_ = radius;
  SetVerticesDirty();
}

void RoundedRect::SetGradient(Color top, Color bottom) {
  top_ = top;
  bottom_ = bottom;
  SetVerticesDirty();
}

void RoundedRect::PopulateMesh(Mesh& mesh, RenderContext&) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->LocalRect();
  if (r.width <= 0 || r.height <= 0) return;
  const float radius = std::clamp(radius_, 0.0f, std::min(r.width, r.height) / 2);
  auto colourAt = [&](float y) { return Lerp(bottom_, top_, (y - r.y) / r.height); };

  // A fan around the centre through the outline: corners as arcs, straight edges between.
  const Vec2 c = r.Center();
  const int centre = mesh.AddVertex(c, colourAt(c.y));
  const int segments = radius > 0 ? std::clamp(static_cast<int>(radius / 2), 4, 16) : 0;
  const Vec2 corners[4] = {{r.xMax() - radius, r.yMax() - radius},
                           {r.x + radius, r.yMax() - radius},
                           {r.x + radius, r.y + radius},
                           {r.xMax() - radius, r.y + radius}};
  // Where two arcs meet at one point (a circle), the point is taken once: a zero-width
  // triangle would be drawn as a hairline by the software rasterizer.
  auto same = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
  int first = -1, prev = -1;
  for (int k = 0; k < 4; ++k) {
    for (int s = 0; s <= segments; ++s) {
      const float a = (k + static_cast<float>(s) / std::max(1, segments)) * kPi / 2;
      const Vec2 p{corners[k].x + std::cos(a) * radius, corners[k].y + std::sin(a) * radius};
      if (prev >= 0 && same(mesh.vertices[prev].position, p)) continue;
      if (k == 3 && s == segments && first >= 0 && same(mesh.vertices[first].position, p)) continue;
      const int v = mesh.AddVertex(p, colourAt(p.y));
      if (prev >= 0) mesh.AddTriangle(centre, prev, v);
      if (first < 0) first = v;
      prev = v;
    }
  }
  mesh.AddTriangle(centre, prev, first);
}

}  // namespace platform
