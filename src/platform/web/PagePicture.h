#pragma once

#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/ui/Graphic.h"

namespace platform::web {

// A page's latest picture filling the node's rect. It keeps one texture, replaced with each new
// picture (a new sprite per snapshot would leave every old texture behind); before the first
// picture it draws its colour.
class PagePicture : public Graphic {
 public:
  void SetPixels(std::shared_ptr<const Bitmap> pixels);
  const std::shared_ptr<const Bitmap>& pixels() const { return pixels_; }
  TextureId Texture(RenderContext& context) override;

 protected:
  void PopulateMesh(Mesh& mesh, RenderContext& context) override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const Bitmap> pixels_;
  TextureId texture_ = 0;
  RenderContext* textureOwner_ = nullptr;
};

}  // namespace platform::web
