/*
 * Shows a shared bitmap as a quad over the node's rect; SetPixels only stores it, and the texture
 * is swapped at the next mesh rebuild.
 */
#include "platform/web/PagePicture.h"

#include "platform/core/RectTransform.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/RenderContext.h"

namespace platform::web {

void PagePicture::SetPixels(std::shared_ptr<const Bitmap> pixels) {
  pixels_ = std::move(pixels);
  SetVerticesDirty();
}

TextureId PagePicture::Texture(RenderContext&) {
  return texture_;
}

void PagePicture::PopulateMesh(Mesh& mesh, RenderContext& context) {
  if (texture_) context.DestroyTexture(texture_);
  // Without a bitmap the id is 0, yet the quad is still added.
  texture_ = pixels_ ? context.CreateTexture(*pixels_) : 0;
  textureOwner_ = &context;
  if (const RectTransform* rect = rectTransform()) mesh.AddRect(rect->LocalRect(), Color{});
}

void PagePicture::OnDestroy() {
  if (texture_ && textureOwner_) textureOwner_->DestroyTexture(texture_);
  texture_ = 0;
}

}  // namespace platform::web
