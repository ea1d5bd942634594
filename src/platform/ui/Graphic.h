#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Mesh.h"

namespace platform {

class RenderContext;

// The part of a graphic's rect that a pointer ray hits.
enum class RaycastShape {
  Rect,
  Ellipse,  // inscribed in the rect: the disc of a square, whatever the graphic draws
};

// Anything the canvas draws. It builds a mesh in local space when marked dirty; the colour
// (alpha included) tints the whole mesh, so fades never rebuild geometry.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Whether pointer raycasts may hit this graphic, and where: the shape within its rect, moved
  // in by raycastInset on every side (local units, so it follows the node's size and scale).
  bool raycastTarget = true;
  RaycastShape raycastShape = RaycastShape::Rect;
  float raycastInset = 0;
  // Whether a ray at `local` (the node's local space) hits, given the node's local rect.
  virtual bool RaycastHits(Vec2 local, const Rect& rect) const;

  // Draw side: rebuilds the cached mesh when needed and returns it with its texture.
  const Mesh& GetMesh(RenderContext& context);
  const Mesh& GetMesh(RenderContext& context, const Rect& localRect);
  virtual TextureId Texture(RenderContext& context);
  void SetVerticesDirty() { dirty_ = true; }
  // Whether GetMesh would rebuild the mesh for the node's rect as it is now.
  bool MeshOutdated() const;

 protected:
  // Build the mesh in local space with white vertices; the colour is applied at draw time.
  virtual void PopulateMesh(Mesh& mesh, RenderContext& context) = 0;
  void OnRectChanged() override { SetVerticesDirty(); }

 private:
  Color color_{};
  Mesh mesh_;
  Rect lastRect_{};
  bool dirty_ = true;
};

}  // namespace platform
