#pragma once

#include <string>

#include "platform/render/TextRasterizer.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A label. Persian runs read right to left with digits and Latin words kept in their own order;
// the rasterizer does the shaping, this component places the result inside its rect.
class Text : public Graphic {
 public:
  enum class VerticalAlign { Top, Middle, Bottom };

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);
  void SetWeight(FontWeight weight);
  void SetAlign(TextAlign align);
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Shrinks the font until the label fits its rect (never below minFontSize).
  bool bestFit = false;
  float minFontSize = 12;
  // Text that still doesn't fit its rect: Ellipsis shortens it to end in "…" inside the rect (a
  // side of zero size sets no limit), Visible lets it run past the edges. A label that fits is
  // drawn the same either way.
  enum class Overflow { Ellipsis, Visible };
  Overflow overflow = Overflow::Ellipsis;

  // Size of the rendered text in local units (after best fit), valid after a draw or Measure().
  Vec2 RenderedSize() const { return renderedSize_; }

  TextureId Texture(RenderContext& context) override;

 protected:
  void PopulateMesh(Mesh& mesh, RenderContext& context) override;
  void OnDestroy() override;

 private:
  std::string text_;
  TextStyle style_;
  Vec2 renderedSize_{};
  TextureId texture_ = 0;
  RenderContext* textureOwner_ = nullptr;
};

}  // namespace platform
