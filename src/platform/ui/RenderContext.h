#pragma once

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/DigitStrips.h"

namespace platform {

// What graphics need from the backend while they build meshes: textures and text pixels.
// Either service may be missing (unit tests without a renderer); graphics then draw nothing
// textured but still lay out.
class RenderContext {
 public:
  RenderContext(IRenderer* renderer, ITextRasterizer* text) : renderer_(renderer), text_(text) {}

  TextureId TextureFor(const Sprite& sprite) {
    if (!sprite.texture && renderer_ && sprite.bitmap && !sprite.bitmap->empty()) {
      sprite.texture = renderer_->CreateTexture(*sprite.bitmap);
      if (sprite.texture && sprite.releasePixelsOnceUploaded &&
          renderer_->TexturesKeepTheirPixels()) {
        auto size = std::make_shared<Bitmap>();
        size->width = sprite.bitmap->width;
        size->height = sprite.bitmap->height;
        sprite.bitmap = std::move(size);
      }
    }
    return sprite.texture;
  }
  TextureId CreateTexture(const Bitmap& bitmap) {
    return renderer_ && !bitmap.empty() ? renderer_->CreateTexture(bitmap) : 0;
  }
  void DestroyTexture(TextureId id) {
    if (renderer_ && id) renderer_->DestroyTexture(id);
  }
  Bitmap RenderText(const std::string& text, const TextStyle& style) {
    return text_ ? text_->Render(text, WithinTextureLimit(style)) : Bitmap{};
  }
  TextExtent MeasureText(const std::string& text, const TextStyle& style) {
    if (text_) return text_->Measure(text, WithinTextureLimit(style));
    // Rough fallback so layout still has a size without a font backend.
    return {{static_cast<float>(text.size()) * style.size * 0.5f, style.size * 1.3f}};
  }
  std::vector<TextCluster> TextClusters(const std::string& text, const TextStyle& style) {
    return text_ ? text_->Clusters(text, WithinTextureLimit(style)) : std::vector<TextCluster>{};
  }
  bool HasText() const { return text_ != nullptr; }
  IRenderer* renderer() const { return renderer_; }
  DigitStrips& digitStrips() { return digitStrips_; }

 private:
  // No label asks for a texture the renderer can't make.
  TextStyle WithinTextureLimit(TextStyle style) const {
    if (!renderer_) return style;
    const int limit = renderer_->MaxTextureSize();
    if (style.maxWidth <= 0 || style.maxWidth > limit) style.maxWidth = limit;
    if (style.maxHeight <= 0 || style.maxHeight > limit) style.maxHeight = limit;
    return style;
  }

  IRenderer* renderer_;
  ITextRasterizer* text_;
  DigitStrips digitStrips_;
};

}  // namespace platform
