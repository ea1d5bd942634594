/*
 * Rebuilds a graphic's cached mesh only when it is dirty or its rect has changed, and tests points
 * against the inset rect or ellipse.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

const Mesh& Graphic::GetMesh(RenderContext& context) {
  const RectTransform* rect = rectTransform();
  return GetMesh(context, rect ? rect->LocalRect() : Rect{});
}

const Mesh& Graphic::GetMesh(RenderContext& context, const Rect& now) {
  if (dirty_ || !(now == lastRect_)) {
    mesh_.Clear();
    PopulateMesh(mesh_, context);
    lastRect_ = now;
    // Cleared last, so marking the graphic dirty inside PopulateMesh causes no second rebuild.
    dirty_ = false;
  }
  return mesh_;
}

// Repeats GetMesh's rebuild test without building; change both together.
bool Graphic::MeshOutdated() const {
  const RectTransform* rect = rectTransform();
  return dirty_ || !(lastRect_ == (rect ? rect->LocalRect() : Rect{}));
}

bool Graphic::RaycastHits(Vec2 local, const Rect& rect) const {
  const float halfWidth = rect.width / 2 - raycastInset;
  const float halfHeight = rect.height / 2 - raycastInset;
  const Vec2 d = local - rect.Center();
  if (raycastShape == RaycastShape::Rect)
    return std::abs(d.x) <= halfWidth && std::abs(d.y) <= halfHeight;
  // Guards the divisions: width 100 with inset 50 leaves halfWidth 0, so nothing hits.
  if (halfWidth <= 0 || halfHeight <= 0) return false;
  const float u = d.x / halfWidth, v = d.y / halfHeight;
  return u * u + v * v <= 1;
}

TextureId Graphic::Texture(RenderContext&) {
  return 0;
}

}  // namespace platform
