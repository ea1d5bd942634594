/*
 * Turns a sprite, the fill settings and the node's rect into mesh vertices. Setters store a value
 * and mark the vertices dirty; PopulateMesh does the geometry, first narrowing the rect to the
 * sprite's proportions if asked, then emitting nine-slice quads, a partial fill or a single quad.
 * Positions have y up while v runs down the bitmap, so texture coordinates are flipped against
 * positions throughout.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RenderContext.h"

namespace platform {

void Image::SetSprite(SpritePtr sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetType(Type type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so asking for 1.5 on a full image marks nothing dirty.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool keep) {
  // The field is public, but writing it directly does not mark the vertices dirty; this setter
  // does.
  preserveAspect = keep;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (sprite_ && rectTransform()) rectTransform()->SetSize(sprite_->Size());
}

TextureId Image::Texture(RenderContext& context) {
  return sprite_ ? context.TextureFor(*sprite_) : 0;
}

namespace {

// Point where a ray from the centre at `angle` leaves the rect.
Vec2 RayToEdge(const Rect& r, float angle) {
  const Vec2 c = r.Center();
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float hx = r.width / 2, hy = r.height / 2;
  // Distances along the ray to the vertical and horizontal sides; the nearer one wins. A ray
  // parallel to a side never meets it, so 1e30 keeps it out of the min and avoids dividing by
  // zero.
  const float tx = dx != 0 ? hx / std::fabs(dx) : 1e30f;
  const float ty = dy != 0 ? hy / std::fabs(dy) : 1e30f;
  const float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

Vec2 UvAt(const Rect& r, Vec2 p) {
  return {r.width ? (p.x - r.x) / r.width : 0, r.height ? 1 - (p.y - r.y) / r.height : 0};
}

}  // namespace

void Image::PopulateMesh(Mesh& mesh, RenderContext&) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->LocalRect();
  const Color white{};

  if (preserveAspect && sprite_ && sprite_->Size().x > 0 && sprite_->Size().y > 0) {
    const Vec2 s = sprite_->Size();
    const float aspect = s.x / s.y;
    // A 200x100 rect with a square sprite gives 2 > 1: the width drops to 100 and x moves by 50 to
    // stay centred.
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r.x += (r.width - w) / 2;
      r.width = w;
    } else {
      const float h = r.width / aspect;
      r.y += (r.height - h) / 2;
      r.height = h;
    }
  }

  if (type_ == Type::Sliced && sprite_ && sprite_->HasBorder()) {
    const Vec2 s = sprite_->Size();
    // Borders shrink together when the rect is smaller than both borders.
    const float kx =
        std::min(1.0f, r.width / std::max(1.0f, sprite_->borderLeft + sprite_->borderRight));
    // Borders of 30 + 30 in a rect 40 high give 2/3, so each takes 20 and the middle row vanishes.
    // The max with 1 avoids dividing by zero when both borders are 0.
    const float ky =
        std::min(1.0f, r.height / std::max(1.0f, sprite_->borderBottom + sprite_->borderTop));
    const float xs[4] = {r.x, r.x + sprite_->borderLeft * kx, r.xMax() - sprite_->borderRight * kx,
                         r.xMax()};
    const float ys[4] = {r.y, r.y + sprite_->borderBottom * ky, r.yMax() - sprite_->borderTop * ky,
                         r.yMax()};
    // Texture cuts use the full borders even when kx or ky shrink them on screen, so corners are
    // squeezed, not cropped.
    const float us[4] = {0, sprite_->borderLeft / s.x, 1 - sprite_->borderRight / s.x, 1};
    const float vs[4] = {1, 1 - sprite_->borderBottom / s.y, sprite_->borderTop / s.y, 0};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        mesh.AddQuad({xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]},
                     white, {us[i], vs[j + 1]}, {us[i + 1], vs[j]});
      }
    return;
  }

  if (type_ == Type::Filled && fillAmount_ < 1.0f) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal) {
      Rect f = r;
      f.width *= fillAmount_;
      // The uv range is cut like the rect, so the sprite is cropped instead of squashed.
      mesh.AddRect(f, white, {0, 0}, {fillAmount_, 1});
    } else if (fillMethod_ == FillMethod::Vertical) {
      Rect f = r;
      f.height *= fillAmount_;
      // The bottom of the bitmap has the largest v: a fill of 0.25 shows v from 0.75 to 1.
      mesh.AddRect(f, white, {0, 1 - fillAmount_}, {1, 1});
    } else {
      // Clockwise from the top.
      const Vec2 c = r.Center();
      // 64 segments make a full turn, so half a fill takes 32; tiny fills still get 2.
      const int steps = std::max(2, static_cast<int>(std::ceil(64 * fillAmount_)));
      const int center = mesh.AddVertex(c, white, UvAt(r, c));
      int prev = -1;
      for (int i = 0; i <= steps; ++i) {
        // Starts straight up and decreases, which is clockwise with y up; a fill of 0.25 ends at
        // angle 0, pointing right.
        const float a = kPi / 2 - 2 * kPi * fillAmount_ * static_cast<float>(i) / steps;
        const Vec2 p = RayToEdge(r, a);
        const int v = mesh.AddVertex(p, white, UvAt(r, p));
        if (prev >= 0) mesh.AddTriangle(center, prev, v);
        prev = v;
      }
    }
    return;
  }

  mesh.AddRect(r, white);
}

}  // namespace platform
