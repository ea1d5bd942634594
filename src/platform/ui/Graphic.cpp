#include "platform/ui/Graphic.h"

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
    dirty_ = false;
  }
  return mesh_;
}

TextureId Graphic::Texture(RenderContext&) {
  return 0;
}

}  // namespace platform
