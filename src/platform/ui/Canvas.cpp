/*
 * Lays out, draws and hit-tests a tree of UI nodes. Fit sizes the root from the viewport,
 * UpdateLayout runs the layout controllers, BuildDrawList turns the tree into meshes, and Raycast
 * walks it in the same order to find the topmost graphic under a point. Both walks hand placement
 * and clipping down from parent to child and stop at inner canvases, which start their own walk
 * from ParentPlacement. Labels the draw walk skips as out of sight are queued, and PrepareSome
 * makes a few of them per frame.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RenderContext.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

const GameObject& RootOf(const GameObject& node) {
  const GameObject* root = &node;
  while (root->parent()) root = root->parent();
  return *root;
}
}  // namespace

bool Canvas::Nested() const {
  return gameObject().parent() != nullptr;
}

const std::vector<Canvas*>& Canvas::NestedCanvases() {
  return Registry();
}

void Canvas::OnEnable() {
  if (Nested()) Registry().push_back(this);
}

// Doesn't ask Nested(), so a canvas that lost its parent after OnEnable is still taken out. For
// one that was not registered the erase does nothing.
void Canvas::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// The scale comes from the width alone, so the root keeps the reference width and its height
// varies. With a reference width of 1000, a 500 by 800 viewport gives scale 0.5 and a root of 1000
// by 1600.
void Canvas::Fit(Vec2 viewport) {
  viewport_ = viewport;
  scale_ = viewport.x > 0 ? viewport.x / kReferenceResolution.x : 1.0f;
  // An inner canvas copies the root's origin so both map world to screen alike. It is a copy, so a
  // later change on the root arrives with the next Fit.
  if (Nested()) {
    if (const auto* root = RootOf(gameObject()).GetComponent<Canvas>())
      worldOriginOnScreen = root->worldOriginOnScreen;
    return;
  }
  GameObject& root = gameObject();
  RectTransform& rect = root.EnsureRectTransform();
  rect.rootSize_ = {viewport.x / scale_, viewport.y / scale_};
  rect.SetPivot({0.5f, 0.5f});
  root.transform().SetLocalScale({scale_, scale_, 1});
  root.transform().SetLocalRotation(0);
  // ScreenToWorld reads viewport_, so that must be set by now. An origin of {0, 1} in an 800 by
  // 600 viewport puts the centre at world {400, 300}.
  const Vec2 centreWorld = ScreenToWorld({viewport.x / 2, viewport.y / 2});
  rect.SetAnchoredPosition(centreWorld);
}

// The origin is a fraction of the viewport, and one world unit is one pixel. World y points up and
// screen y down, hence the minus.
Vec2 Canvas::WorldToScreen(Vec2 world) const {
  return {worldOriginOnScreen.x * viewport_.x + world.x,
          worldOriginOnScreen.y * viewport_.y - world.y};
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
  return {screen.x - worldOriginOnScreen.x * viewport_.x,
          worldOriginOnScreen.y * viewport_.y - screen.y};
}

namespace {

// A node is laid out before its children, so they see the rects it has set. Indices are used
// because SetLayout may add components, which would invalidate iterators.
void Layout(GameObject& node) {
  if (!node.activeSelf()) return;
  for (std::size_t i = 0; i < node.components().size(); ++i) {
    Component* c = node.components()[i].get();
    if (ILayoutController* layout = c->AsLayoutController(); layout && c->Enabled())
      layout->SetLayout();
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Layout(*node.Child(i));
}

// No clip in `a` means unclipped. Rects that don't meet give a zero size, which callers test for:
// spans 0 to 100 and 150 to 200 give x 150 and width max(0, -50) = 0.
std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const ClipRect& b) {
  if (!a) return b;
  const int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const int x1 = std::min(a->x + a->width, b.x + b.width);
  const int y1 = std::min(a->y + a->height, b.y + b.height);
  return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// All four corners are needed because the matrix may rotate the rect. Edges round outwards, so
// 10.2 to 19.5 becomes x 10, width 10.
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

// An inner canvas draws its subtree itself, in its own order.
bool OwnCanvas(const GameObject& node) {
  const auto* canvas = node.GetComponent<Canvas>();
  return canvas && canvas->Enabled();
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
  // Pivot and size depend on the parent's rect, so they are taken from the placement just
  // computed. The root, and nodes whose parent has no rect, rely on their own transform.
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

// A label not yet made whose rect, widened by its font size, lies wholly off the screen or
// outside its mask: a page beside the one shown, rows scrolled away. Labels that may run past
// their rect are always made.
bool MadeLater(const Text& text, const Canvas& canvas, const Placement& here,
               const std::optional<ClipRect>& clip) {
  if (text.overflow != Text::Overflow::Ellipsis || !text.MeshOutdated() || !here.hasRect)
    return false;
  const float margin = text.style().size;
  const Rect wide{here.rect.x - margin, here.rect.y - margin, here.rect.width + 2 * margin,
                  here.rect.height + 2 * margin};
  const ClipRect bounds = ScreenBounds(canvas, here.matrix, wide);
  const Vec2 viewport = canvas.viewport();
  ClipRect seen{0, 0, static_cast<int>(std::ceil(viewport.x)),
                static_cast<int>(std::ceil(viewport.y))};
  // A mask may reach past the screen, so both limits count.
  if (clip) seen = *Intersect(seen, *clip);
  return bounds.x >= seen.x + seen.width || bounds.x + bounds.width <= seen.x ||
         bounds.y >= seen.y + seen.height || bounds.y + bounds.height <= seen.y;
}

struct DrawWalker {
  const Canvas& canvas;
  DrawList& list;
  RenderContext& context;
  // The weak reference tells whether the node still lives. The raw pointer is only the key to
  // remove from `queued`, needed even after the node is gone.
  std::vector<std::pair<WeakRef<GameObject>, const GameObject*>>& later;
  std::unordered_set<const GameObject*>& queued;

  void Walk(GameObject& node, const Placement& parent, bool isRoot, std::optional<ClipRect> clip) {
    // The canvas's own node is exempt, or the walk would end where it starts.
    if (!node.activeSelf() || (&node != &canvas.gameObject() && OwnCanvas(node))) return;
    const Placement here = Place(node, parent, isRoot);
    if (here.hasRect && IsClipper(node)) {
      // `clip` is this call's own copy, so narrowing it affects this node and its subtree but not
      // its siblings.
      clip = Intersect(clip, ScreenBounds(canvas, here.matrix, here.rect));
      if (clip->width <= 0 || clip->height <= 0) return;
    }
    // The fixed part of WorldToScreen, worked out once for the vertex loop below. The two must
    // agree, or drawing and hit tests drift apart.
    const Vec2 origin{canvas.worldOriginOnScreen.x * canvas.viewport().x,
                      canvas.worldOriginOnScreen.y * canvas.viewport().y};
    const Affine& m = here.matrix;
    for (std::size_t i = 0; i < node.components().size(); ++i) {
      Graphic* g = node.components()[i]->AsGraphic();
      if (!g || !g->Enabled()) continue;
      const Color tint = g->color();
      // Only this graphic is skipped. Tint isn't passed down, so the children are still drawn.
      if (tint.a <= 0) continue;
      if (const auto* text = dynamic_cast<const Text*>(g);
          text && MadeLater(*text, canvas, here, clip)) {
        // One entry per node is enough, however many labels it has or frames it waits, since
        // PrepareSome makes all its outdated labels together.
        if (queued.insert(&node).second) later.emplace_back(&node, &node);
        continue;
      }
      const Mesh& mesh = g->GetMesh(context, here.rect);
      if (mesh.indices.empty()) continue;
      Vertex* out = list.AppendMesh(g->Texture(context), clip, mesh.vertices.size(), mesh.indices);
      for (const MeshVertex& v : mesh.vertices) {
        const Vec2 w = m.Apply(v.position);
        *out++ = {{origin.x + w.x, origin.y - w.y},
                  {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a},
                  v.uv};
      }
    }
    // Children come after the node's own graphics and so lie on top. RayWalker depends on this
    // order.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(*node.Child(i), here, false, clip);
  }
};

struct RayWalker {
  const GameObject* self;
  Vec2 world;
  Graphic* hit = nullptr;

  void Walk(GameObject& node, const Placement& parent, bool isRoot, bool clippedOut) {
    if (!node.activeSelf() || (&node != self && OwnCanvas(node))) return;
    const Placement here = Place(node, parent, isRoot);
    // Testing in local space lets a rotated or scaled node use a plain rect check.
    const Vec2 local = here.matrix.Inverse().Apply(world);
    const bool inside = here.hasRect && here.rect.Contains(local);
    if (here.hasRect && IsClipper(node) && !inside) clippedOut = true;
    // A miss doesn't end the walk, because a child may stick out of its parent's rect.
    if (!clippedOut && inside) {
      for (const auto& c : node.components()) {
        Graphic* g = c->AsGraphic();
        // Later in draw order wins.
        if (g && g->Enabled() && g->raycastTarget && g->RaycastHits(local, here.rect)) hit = g;
      }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
      Walk(*node.Child(i), here, false, clippedOut);
  }
};

// hasRect stays false, so Place falls back to the root's own rect.
Placement RootParent(const GameObject& root) {
  Placement p;
  if (root.parent()) p.matrix = root.parent()->transform().LocalToWorld();
  return p;
}

// The placement of an inner canvas's parent, walked down from the tree's root, with the clip
// the masks above it make.
Placement ParentPlacement(const Canvas& canvas, const GameObject& node,
                          std::optional<ClipRect>* clip) {
  // `node` must have a parent, or chain.back() would read an empty vector; both callers check
  // Nested() first. The chain is gathered upwards and read in reverse, root first.
  std::vector<const GameObject*> chain;
  for (const GameObject* n = node.parent(); n; n = n->parent()) chain.push_back(n);
  Placement here = RootParent(*chain.back());
  bool isRoot = true;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    here = Place(**it, here, isRoot);
    isRoot = false;
    if (clip && here.hasRect && IsClipper(**it))
      *clip = Intersect(*clip, ScreenBounds(canvas, here.matrix, here.rect));
  }
  return here;
}

}  // namespace

void Canvas::UpdateLayout() {
  // An inner canvas is laid out with the tree it sits in.
  if (!Nested()) Layout(gameObject());
}

void Canvas::BuildDrawList(DrawList& list, RenderContext& context) {
  for (const SpritePtr& sprite : uploading_) context.TextureFor(*sprite);
  uploading_.clear();
  // Runs before the walk, so labels made here can be drawn at once, while those the walk skips
  // wait for a later call.
  PrepareSome(context);
  DrawWalker walker{*this, list, context, later_, laterQueued_};
  GameObject& root = gameObject();
  if (!Nested()) {
    walker.Walk(root, RootParent(root), true, std::nullopt);
    return;
  }
  std::optional<ClipRect> clip;
  const Placement parent = ParentPlacement(*this, root, &clip);
  if (clip && (clip->width <= 0 || clip->height <= 0)) return;
  // Not the root here, so the node is placed against its parent's rect.
  walker.Walk(root, parent, false, clip);
}

void Canvas::UploadWithNextDraw(std::vector<SpritePtr> sprites) {
  for (SpritePtr& sprite : sprites)
    if (sprite) uploading_.push_back(std::move(sprite));
}

void Canvas::PrepareHidden(GameObject& node) {
  preparing_.emplace_back(&node);
}

// One budget serves both queues. Hidden subtrees come first, and labels left off the screen get a
// turn only once `preparing_` is empty.
void Canvas::PrepareSome(RenderContext& context) {
  int left = kLabelsPreparedPerFrame;
  while (!preparing_.empty() && left > 0) {
    GameObject* node = preparing_.front().get();
    // Shown already: the draw makes what is left.
    if (!node || node->activeInHierarchy()) {
      preparing_.erase(preparing_.begin());
      continue;
    }
    bool outdated = false;
    for (Text* text : node->GetComponentsInChildren<Text>(true)) {
      if (!text->Enabled() || !text->MeshOutdated()) continue;
      // With 2 left and 3 outdated labels, two are made and the third sets `outdated`. The node
      // then stays at the front, and the next call goes on from there.
      if (left == 0) {
        outdated = true;
        break;
      }
      text->GetMesh(context);
      --left;
    }
    if (!outdated) preparing_.erase(preparing_.begin());
  }
  // Labels left off the screen, in the order they were met.
  while (!later_.empty() && left > 0) {
    GameObject* node = later_.front().first.get();
    // The key goes before the checks below, so a node dropped here can be queued again by a later
    // draw.
    laterQueued_.erase(later_.front().second);
    later_.erase(later_.begin());
    if (!node || !node->activeInHierarchy()) continue;
    for (const auto& c : node->components()) {
      auto* text = dynamic_cast<Text*>(c.get());
      if (text && text->Enabled() && text->MeshOutdated()) {
        text->GetMesh(context);
        // A node with several labels may push this below zero, which the loop's `left > 0` test
        // allows for.
        --left;
      }
    }
  }
}

std::optional<Canvas::Hit> Canvas::Raycast(Vec2 screen) const {
  RayWalker walker{&gameObject(), ScreenToWorld(screen)};
  if (Nested()) {
    // A mask above the inner canvas still hides what it holds.
    std::optional<ClipRect> clip;
    // The masks above are tested here in screen pixels, so the walk starts with nothing clipped.
    // The right and bottom edges are outside: x 10 with width 20 takes 10 up to but not including
    // 30.
    const Placement parent = ParentPlacement(*this, gameObject(), &clip);
    if (clip && !(screen.x >= clip->x && screen.x < clip->x + clip->width && screen.y >= clip->y &&
                  screen.y < clip->y + clip->height))
      return std::nullopt;
    walker.Walk(gameObject(), parent, false, false);
  } else {
    walker.Walk(gameObject(), RootParent(gameObject()), true, false);
  }
  if (!walker.hit) return std::nullopt;
  return Hit{walker.hit, walker.world};
}

}  // namespace platform
