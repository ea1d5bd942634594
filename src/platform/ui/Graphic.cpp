#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"

namespace platform {

const Mesh& Graphic::GetMesh(RenderContext& context) {
  const RectTransform* rect = rectTransform();
  const Rect now = rect ? rect->LocalRect() : Rect{};
  if (dirty_ || !(now == lastRect_)) {
    mesh_.Clear();
    PopulateMesh(mesh_, context);
    lastRect_ = now;
    dirty_ = false;
  }
  return mesh_;
}

TextureId Graphic::Texture(RenderContext&) { return 0; }

}  // namespace platform
