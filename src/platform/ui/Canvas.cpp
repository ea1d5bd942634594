#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RenderContext.h"

namespace platform {

void Canvas::Fit(Vec2 viewport) {
  viewport_ = viewport;
  scale_ = viewport.x > 0 ? viewport.x / kReferenceResolution.x : 1.0f;
  GameObject& root = gameObject();
  RectTransform& rect = root.EnsureRectTransform();
  rect.rootSize_ = {viewport.x / scale_, viewport.y / scale_};
  rect.SetPivot({0.5f, 0.5f});
  root.transform().SetLocalScale({scale_, scale_, 1});
  root.transform().SetLocalRotation(0);
  const Vec2 centreWorld = ScreenToWorld({viewport.x / 2, viewport.y / 2});
  rect.SetAnchoredPosition(centreWorld);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
  return {worldOriginOnScreen.x * viewport_.x + world.x, worldOriginOnScreen.y * viewport_.y - world.y};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  return {screen.x - worldOriginOnScreen.x * viewport_.x, worldOriginOnScreen.y * viewport_.y - screen.y};
}

namespace {

void Layout(GameObject& node) {
  if (!node.activeSelf()) return;
  for (std::size_t i = 0; i < node.components().size(); ++i) {
    Component* c = node.components()[i].get();
    if (auto* layout = dynamic_cast<ILayoutController*>(c); layout && c->Enabled()) layout->SetLayout();
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Layout(*node.Child(i));
}

std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const ClipRect& b) {
  if (!a) return b;
  const int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const int x1 = std::min(a->x + a->width, b.x + b.width);
  const int y1 = std::min(a->y + a->height, b.y + b.height);
  return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

ClipRect ScreenBounds(const Canvas& canvas, const RectTransform& rect) {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 corner : rect.WorldCorners()) {
    const Vec2 s = canvas.WorldToScreen(corner);
    minX = std::min(minX, s.x);
    minY = std::min(minY, s.y);
    maxX = std::max(maxX, s.x);
    maxY = std::max(maxY, s.y);
  }
  const int x = static_cast<int>(std::floor(minX)), y = static_cast<int>(std::floor(minY));
  return {x, y, static_cast<int>(std::ceil(maxX)) - x, static_cast<int>(std::ceil(maxY)) - y};
}

bool IsClipper(const GameObject& node) {
  for (const auto& c : node.components())
    if (c->Enabled() && dynamic_cast<const IClipper*>(c.get())) return true;
  return false;
}

struct DrawWalker {
  const Canvas& canvas;
  DrawList& list;
  RenderContext& context;
  std::vector<Vertex> scratch;

  void Walk(GameObject& node, const Affine& parentMatrix, std::optional<ClipRect> clip) {
    if (!node.activeSelf()) return;
    const Affine m = parentMatrix * node.transform().LocalMatrix();
    if (node.rectTransform() && IsClipper(node)) {
      clip = Intersect(clip, ScreenBounds(canvas, *node.rectTransform()));
      if (clip->width <= 0 || clip->height <= 0) return;
    }
    for (std::size_t i = 0; i < node.components().size(); ++i) {
      auto* g = dynamic_cast<Graphic*>(node.components()[i].get());
      if (!g || !g->Enabled()) continue;
      const Mesh& mesh = g->GetMesh(context);
      const Color tint = g->color();
      if (mesh.indices.empty() || tint.a <= 0) continue;
      scratch.clear();
      for (const MeshVertex& v : mesh.vertices) {
        const Vec2 screen = canvas.WorldToScreen(m.Apply(v.position));
        scratch.push_back({screen,
                           {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a},
                           v.uv});
      }
      list.AddMesh(g->Texture(context), clip, scratch, mesh.indices);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(*node.Child(i), m, clip);
  }
};

struct RayWalker {
  const Canvas& canvas;
  Vec2 screen;
  Vec2 world;
  Graphic* hit = nullptr;

  void Walk(GameObject& node, bool clippedOut) {
    if (!node.activeSelf()) return;
    if (node.rectTransform() && IsClipper(node) && !node.rectTransform()->ContainsWorldPoint(world))
      clippedOut = true;
    if (!clippedOut) {
      for (const auto& c : node.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->Enabled() && g->raycastTarget && node.rectTransform() &&
            node.rectTransform()->ContainsWorldPoint(world))
          hit = g;  // later in draw order wins
      }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(*node.Child(i), clippedOut);
  }
};

}  // namespace

void Canvas::UpdateLayout() { Layout(gameObject()); }

void Canvas::BuildDrawList(DrawList& list, RenderContext& context) {
  DrawWalker walker{*this, list, context, {}};
  GameObject& root = gameObject();
  const Affine parent = root.parent() ? root.parent()->transform().LocalToWorld() : Affine{};
  walker.Walk(root, parent, std::nullopt);
}

std::optional<Canvas::Hit> Canvas::Raycast(Vec2 screen) const {
  RayWalker walker{*this, screen, ScreenToWorld(screen)};
  walker.Walk(gameObject(), false);
  if (!walker.hit) return std::nullopt;
  return Hit{walker.hit, walker.world};
}

}  // namespace platform
