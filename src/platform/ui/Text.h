#pragma once

#include <string>
#include <vector>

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

  // Per-grapheme opacity in logical order (see GraphemeStarts), for reveals letter by letter;
  // graphemes past the end show fully, an empty list ends the reveal. Changing it redraws no
  // text. Where the rasterizer can't place graphemes (a cut label, no font backend) the label
  // shows at their mean opacity.
  void SetGraphemeAlphas(std::vector<float> alphas);
  const std::vector<float>& graphemeAlphas() const { return graphemeAlphas_; }

  // Size of the rendered text in local units (after best fit), valid after a draw or Measure().
  Vec2 RenderedSize() const { return renderedSize_; }
  // As last drawn: whether the text was shortened to end in "…", the font size after best fit
  // (local units) and where the text sits in the node's local space.
  bool Shortened() const { return drawn_.cut; }
  float DrawnFontSize() const { return drawn_.fontSize; }
  Rect DrawnRect() const { return drawn_.rect; }

  TextureId Texture(RenderContext& context) override;

 protected:
  void PopulateMesh(Mesh& mesh, RenderContext& context) override;
  void OnDestroy() override;

 private:
  // What the last rasterization gave, so a change of opacity only rebuilds the quads.
  struct Drawn {
    Rect rect{};  // where the bitmap sits in local units
    bool cut = false;
    float fontSize = 0;
    Vec2 pixels{};  // bitmap size
    float scale = 0;
    Rect localRect{};
    std::vector<TextCluster> clusters;
    std::vector<std::size_t> graphemeStarts;
  };
  void AddQuads(Mesh& mesh) const;
  // A label of digits alone drawn from its set's shared strip; false when it takes the usual
  // way (other text, a reveal, or a size that needs best fit or "…").
  bool DrawDigits(Mesh& mesh, RenderContext& context, const Rect& r, float scale,
                  const TextStyle& style);
  // Where a text of `size` sits in `r`, snapped to whole screen pixels.
  Vec2 Place(Vec2 size, const Rect& r, float scale, TextAlign align) const;

  std::string text_;
  TextStyle style_;
  Vec2 renderedSize_{};
  TextureId texture_ = 0;
  bool sharedTexture_ = false;  // a digit strip's, not this label's to destroy
  RenderContext* textureOwner_ = nullptr;
  std::vector<float> graphemeAlphas_;
  Drawn drawn_;
  bool alphasOnly_ = false;
};

}  // namespace platform
