/*
 * Sizes, lays out, draws and hit-tests a tree of UI nodes. Fit sets the viewport, scale and root
 * rect that the rest relies on, so it has to run first whenever the viewport changes.
 * BuildDrawList and Raycast then walk the tree from the root, both using Place to work out each
 * node's matrix and rect from its parent's, which keeps what is drawn and what is hit in
 * agreement. Inactive nodes are skipped with their whole subtree.
 */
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
  // Only the width sets the scale; the height follows. A 1080 x 2400 viewport gives 1.5 and a root
  // of 720 x 1600 units. A width of zero falls back to 1, which keeps the divisions below valid.
  scale_ = viewport.x > 0 ? viewport.x / kReferenceResolution.x : 1.0f;
  GameObject& root = gameObject();
  RectTransform& rect = root.EnsureRectTransform();
  rect.rootSize_ = {viewport.x / scale_, viewport.y / scale_};
  rect.SetPivot({0.5f, 0.5f});
  root.transform().SetLocalScale({scale_, scale_, 1});
  root.transform().SetLocalRotation(0);
  // Relies on viewport_ set above. With the origin at 0.5, 0.5 the centre is world 0, 0; with the
  // origin at the top-left of a 1080 x 1920 viewport it is 540, -960.
  const Vec2 centreWorld = ScreenToWorld({viewport.x / 2, viewport.y / 2});
  rect.SetAnchoredPosition(centreWorld);
}

// For a 1080 x 1920 viewport with a centred origin, world 100, 200 lands on screen 640, 760: y is
// subtracted because it points up in the world and down on screen. ScreenToWorld is the exact
// inverse, so change both together.
Vec2 Canvas::WorldToScreen(Vec2 world) const {
  return {worldOriginOnScreen.x * viewport_.x + world.x,
          worldOriginOnScreen.y * viewport_.y - world.y};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  return {screen.x - worldOriginOnScreen.x * viewport_.x,
          worldOriginOnScreen.y * viewport_.y - screen.y};
}

namespace {

void Layout(GameObject& node) {
  if (!node.activeSelf()) return;
  for (std::size_t i = 0; i < node.components().size(); ++i) {
    Component* c = node.components()[i].get();
    if (ILayoutController* layout = c->AsLayoutController(); layout && c->Enabled())
      layout->SetLayout();
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Layout(*node.Child(i));
}

// No clip yet means unlimited, so the result is b. Rects that don't overlap give a size of 0
// rather than a negative one: spans 0-100 and 150-200 give x0 = 150, x1 = 100 and width 0.
std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const ClipRect& b) {
  if (!a) return b;
  const int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const int x1 = std::min(a->x + a->width, b.x + b.width);
  const int y1 = std::min(a->y + a->height, b.y + b.height);
  return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

ClipRect ScreenBounds(const Canvas& canvas, const Affine& m, const Rect& r) {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 corner :
       {Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.y}}) {
    const Vec2 s = canvas.WorldToScreen(m.Apply(corner));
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
    if (c->Enabled() && c->IsClipper()) return true;
  return false;
}

// Where a node stands, worked out from its parent's so a walk never climbs back up the tree.
struct Placement {
  Affine matrix;
  Rect rect;  // local rect; empty for nodes without a rect transform
  bool hasRect = false;
};

Placement Place(const GameObject& node, const Placement& parent, bool isRoot) {
  Placement out;
  const RectTransform* rt = node.rectTransform();
  // A node is anchored only when it and its parent both have rects. The root, and nodes under a
  // parent without a rect, use their own matrix and rect alone.
  if (rt && parent.hasRect && !isRoot) {
    out.matrix = parent.matrix * node.transform().LocalMatrixAt(rt->PivotIn(parent.rect));
    out.rect = rt->LocalRectIn({parent.rect.width, parent.rect.height});
  } else {
    out.matrix = parent.matrix * node.transform().LocalMatrix();
    if (rt) out.rect = rt->LocalRect();
  }
  out.hasRect = rt != nullptr;
  return out;
}

struct DrawWalker {
  const Canvas& canvas;
  DrawList& list;
  RenderContext& context;

  // The clip is passed by value, so a clipper narrows it for its own graphics and descendants but
  // not for its siblings.
  void Walk(GameObject& node, const Placement& parent, bool isRoot, std::optional<ClipRect> clip) {
    if (!node.activeSelf()) return;
    const Placement here = Place(node, parent, isRoot);
    if (here.hasRect && IsClipper(node)) {
      clip = Intersect(clip, ScreenBounds(canvas, here.matrix, here.rect));
      // Nothing below an empty clip can show, so the whole subtree is dropped.
      if (clip->width <= 0 || clip->height <= 0) return;
    }
    // The same mapping as WorldToScreen, with the origin worked out once per node instead of once
    // per vertex.
    const Vec2 origin{canvas.worldOriginOnScreen.x * canvas.viewport().x,
                      canvas.worldOriginOnScreen.y * canvas.viewport().y};
    const Affine& m = here.matrix;
    for (std::size_t i = 0; i < node.components().size(); ++i) {
      Graphic* g = node.components()[i]->AsGraphic();
      if (!g || !g->Enabled()) continue;
      const Color tint = g->color();
      // A transparent graphic skips only itself; children are still drawn, since tints are not
      // inherited.
      if (tint.a <= 0) continue;
      const Mesh& mesh = g->GetMesh(context, here.rect);
      if (mesh.indices.empty()) continue;
      // Room is requested for exactly mesh.vertices.size() vertices, and the loop below must fill
      // them all.
      Vertex* out = list.AppendMesh(g->Texture(context), clip, mesh.vertices.size(), mesh.indices);
      for (const MeshVertex& v : mesh.vertices) {
        const Vec2 w = m.Apply(v.position);
        *out++ = {{origin.x + w.x, origin.y - w.y},
                  {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a},
                  v.uv};
      }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(*node.Child(i), here, false, clip);
  }
};

struct RayWalker {
  Vec2 world;
  Graphic* hit = nullptr;

  void Walk(GameObject& node, const Placement& parent, bool isRoot, bool clippedOut) {
    if (!node.activeSelf()) return;
    const Placement here = Place(node, parent, isRoot);
    // The point is brought into the node's space, so the rect test also holds for rotated and
    // scaled nodes.
    const Vec2 local = here.matrix.Inverse().Apply(world);
    const bool inside = here.hasRect && here.rect.Contains(local);
    if (here.hasRect && IsClipper(node) && !inside) clippedOut = true;
    if (!clippedOut && inside) {
      for (const auto& c : node.components()) {
        Graphic* g = c->AsGraphic();
        // Later in draw order wins.
        if (g && g->Enabled() && g->raycastTarget && g->RaycastHits(local, here.rect)) hit = g;
      }
    }
    // Children are visited even when the point is outside this node, because they may reach beyond
    // its rect; only a clipper rules them out.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
      Walk(*node.Child(i), here, false, clippedOut);
  }
};

// Carries the transforms of nodes above the canvas into the walk. hasRect stays false, as the root
// has no parent rect to anchor to.
Placement RootParent(const GameObject& root) {
  Placement p;
  if (root.parent()) p.matrix = root.parent()->transform().LocalToWorld();
  return p;
}

}  // namespace

void Canvas::UpdateLayout() {
  Layout(gameObject());
}

void Canvas::BuildDrawList(DrawList& list, RenderContext& context) {
  DrawWalker walker{*this, list, context};
  GameObject& root = gameObject();
  walker.Walk(root, RootParent(root), true, std::nullopt);
}

std::optional<Canvas::Hit> Canvas::Raycast(Vec2 screen) const {
  RayWalker walker{ScreenToWorld(screen)};
  walker.Walk(gameObject(), RootParent(gameObject()), true, false);
  if (!walker.hit) return std::nullopt;
  return Hit{walker.hit, walker.world};
}

}  // namespace platform
