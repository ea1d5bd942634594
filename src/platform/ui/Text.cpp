/*
 * Turns a string into one textured quad. Setters only mark the mesh dirty; PopulateMesh then
 * measures the text in local units, shrinks it if asked, rasterizes it at screen scale and places
 * the bitmap in the rect. The texture belongs to this component and lives until the next rebuild
 * or OnDestroy.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RenderContext.h"

namespace platform {

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetStyle(const TextStyle& style) {
  if (style_ == style) return;
  style_ = style;
  SetVerticesDirty();
}

void Text::SetFontSize(float size) {
  // Edits a copy and goes through SetStyle, so an unchanged value causes no rebuild.
  TextStyle s = style_;
  s.size = size;
  SetStyle(s);
}

void Text::SetWeight(FontWeight weight) {
  TextStyle s = style_;
  s.weight = weight;
  SetStyle(s);
}

void Text::SetAlign(TextAlign align) {
  TextStyle s = style_;
  s.align = align;
  SetStyle(s);
}

TextureId Text::Texture(RenderContext&) {
  return texture_;
}

namespace {
// Scale of the canvas root: text is rasterized at screen resolution, not reference pixels.
float CanvasScale(const GameObject& node) {
  const GameObject* root = &node;
  while (root->parent()) root = root->parent();
  const float s = root->transform().LocalScale().x;
  // Callers divide by the scale, so zero or a negative value becomes 1.
  return s > 0 ? s : 1.0f;
}
}  // namespace

void Text::PopulateMesh(Mesh& mesh, RenderContext& context) {
  // Released before the early return, so a label whose text was emptied does not keep its old
  // picture.
  if (texture_) {
    context.DestroyTexture(texture_);
    texture_ = 0;
  }
  renderedSize_ = {};
  const RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  const Rect r = rt->LocalRect();
  const float scale = CanvasScale(gameObject());

  TextStyle style = style_;
  // A negative wrap width in the style means "wrap at the rect's width".
  if (style_.wrapWidth < 0) style.wrapWidth = static_cast<int>(r.width);
  const bool limited = overflow == Overflow::Ellipsis;
  if (limited) {
    // The upper bound keeps the cast within int range.
    auto side = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1e7f)); };
    style.maxWidth = side(r.width);
    style.maxHeight = side(r.height);
  }
  auto tooBig = [&r](const TextExtent& e) {
    return e.cut || e.size.x > r.width || e.size.y > r.height;
  };
  TextExtent extent = context.MeasureText(text_, style);
  if (bestFit) {
    while (style.size > minFontSize && tooBig(extent)) {
      // Steps down by 2 and lands on the minimum: 19 with a minimum of 12 tries 17, 15, 13, 12.
      style.size = std::max(minFontSize, style.size - 2);
      extent = context.MeasureText(text_, style);
    }
  }
  Vec2 size = extent.size;

  Bitmap pixels;
  if (context.HasText()) {
    TextStyle screenStyle = style;
    // At scale 1.5 a 20 unit font is rasterized at 30, and the bitmap size is divided by 1.5 again
    // below.
    screenStyle.size = style.size * scale;
    screenStyle.wrapWidth = static_cast<int>(std::lround(style.wrapWidth * scale));
    // Text that fits is drawn without limits, so rounding at screen size never cuts it.
    screenStyle.maxWidth = limited && extent.cut ? static_cast<int>(style.maxWidth * scale) : 0;
    screenStyle.maxHeight = limited && extent.cut ? static_cast<int>(style.maxHeight * scale) : 0;
    pixels = context.RenderText(text_, screenStyle);
    size = {pixels.width / scale, pixels.height / scale};
  }
  renderedSize_ = size;

  float x = r.x;
  if (style.align == TextAlign::Center) x = r.x + (r.width - size.x) / 2;
  if (style.align == TextAlign::Right) x = r.xMax() - size.x;
  float y = r.y + (r.height - size.y) / 2;
  if (verticalAlign == VerticalAlign::Top) y = r.yMax() - size.y;
  if (verticalAlign == VerticalAlign::Bottom) y = r.y;
  // Snap to whole screen pixels so glyphs stay sharp.
  x = std::round(x * scale) / scale;
  // At scale 1.5, 10.3 becomes 15.45 pixels, rounds to 15 and returns as 10.
  y = std::round(y * scale) / scale;

  texture_ = context.CreateTexture(pixels);
  // Kept because OnDestroy receives no context to release the texture with.
  textureOwner_ = &context;
  mesh.AddRect({x, y, size.x, size.y}, Color{});
}

void Text::OnDestroy() {
  if (texture_ && textureOwner_) textureOwner_->DestroyTexture(texture_);
  texture_ = 0;
}

}  // namespace platform
