#pragma once

#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

namespace platform {

class GameObject;
class Graphic;
class RenderContext;

// Root of a UI tree. Scales its reference resolution (720 wide) to the viewport width, maps its
// world (pixels, y up) to viewport pixels (y down), lays out, draws and raycasts its subtree.
// A canvas on a node inside another canvas draws and takes presses in its own sorting order
// (a popup over everything), placed and laid out by the canvas above it.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceResolution{720, 1280};

  // Higher orders draw later (on top) and are hit first.
  int sortingOrder = 0;
  // Where the world origin sits on screen, as a fraction of the viewport (0,0 top-left).
  Vec2 worldOriginOnScreen{0.5f, 0.5f};

  // Sizes the root rect to the viewport and sets its scale. Called by the engine every frame.
  void Fit(Vec2 viewport);
  float ScaleFactor() const { return scale_; }
  Vec2 viewport() const { return viewport_; }
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;

  // Runs every active layout controller of the subtree, parents first.
  void UpdateLayout();
  // Labels lying off the screen are left for later and made a few a frame (with those of the
  // subtrees given to PrepareHidden), so a page beside the one shown costs the frame nothing.
  void BuildDrawList(DrawList& list, RenderContext& context);

  // Lays out and rasterises the labels under `node` while it is hidden, a few each frame, so the
  // frame that shows it has them made. A label changed after that is made again when shown.
  void PrepareHidden(GameObject& node);
  static constexpr int kLabelsPreparedPerFrame = 2;
  // Makes the textures of these pictures with the next draw: a large one takes milliseconds,
  // which a frame that later shows it for the first time (a fast scroll) would otherwise spend.
  void UploadWithNextDraw(std::vector<SpritePtr> sprites);

  struct Hit {
    Graphic* graphic = nullptr;
    Vec2 world;
  };
  // Topmost raycast-target graphic under the screen point, honouring clipping.
  std::optional<Hit> Raycast(Vec2 screen) const;

  bool Nested() const;
  // The enabled canvases on inner nodes, in the order they were enabled.
  static const std::vector<Canvas*>& NestedCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PrepareSome(RenderContext& context);

  float scale_ = 1;
  Vec2 viewport_{kReferenceResolution};
  std::vector<WeakRef<GameObject>> preparing_;
  // Labels a draw left for later because they lie off the screen.
  std::vector<std::pair<WeakRef<GameObject>, const GameObject*>> later_;
  std::unordered_set<const GameObject*> laterQueued_;
  std::vector<SpritePtr> uploading_;
};

}  // namespace platform
