/*
 * Turns a string into a textured mesh. Setters only mark the mesh dirty; PopulateMesh then picks
 * one of three ways: new quads over the existing bitmap when only opacities changed, a shared
 * digit strip, or measuring, fitting and rasterizing afresh. Each full draw records its result in
 * drawn_, which AddQuads and the next redraw read. Texture only returns what PopulateMesh left, so
 * the mesh has to be built first.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/text/TextBreaks.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RenderContext.h"

namespace platform {

namespace {
// Scale of the canvas root: text is rasterized at screen resolution, not reference pixels.
float CanvasScale(const GameObject& node) {
  const GameObject* root = &node;
  while (root->parent()) root = root->parent();
  const float s = root->transform().LocalScale().x;
  // Sizes are later divided by this scale, so zero or less becomes 1.
  return s > 0 ? s : 1.0f;
}

// The zero of the one digit set the text is written in (Latin or Persian), or 0.
char32_t DigitZero(const std::u32string& text) {
  if (text.empty()) return 0;
  // A first character outside Latin digits selects the Persian range, and the loop then rejects it
  // unless it belongs there. "12a" and a mix of both sets give 0.
  const char32_t zero = text[0] >= U'0' && text[0] <= U'9' ? U'0' : U'\u06F0';
  for (char32_t c : text)
    if (c < zero || c > zero + 9) return 0;
  return zero;
}
}  // namespace

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  alphasOnly_ = false;
  SetVerticesDirty();
}

void Text::SetGraphemeAlphas(std::vector<float> alphas) {
  if (graphemeAlphas_ == alphas) return;
  graphemeAlphas_ = std::move(alphas);
  alphasOnly_ = texture_ != 0 && !sharedTexture_;
  SetVerticesDirty();
}

void Text::SetStyle(const TextStyle& style) {
  // The single-property setters below come through here too, so setting a value again costs no new
  // rasterization.
  if (style_ == style) return;
  style_ = style;
  alphasOnly_ = false;
  SetVerticesDirty();
}

void Text::SetFontSize(float size) {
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

void Text::AddQuads(Mesh& mesh) const {
  const Rect& r = drawn_.rect;
  if (graphemeAlphas_.empty()) {
    mesh.AddRect(r, Color{});
    return;
  }
  auto alphaAt = [this](std::size_t codePoint) {
    const auto& starts = drawn_.graphemeStarts;
    // Finds the grapheme holding a code point: with starts 0, 2, 3, code point 1 gives g = 1,
    // hence the first opacity.
    const auto g = static_cast<std::size_t>(
        std::upper_bound(starts.begin(), starts.end(), codePoint) - starts.begin());
    return g > 0 && g <= graphemeAlphas_.size() ? graphemeAlphas_[g - 1] : 1.0f;
  };
  // With no clusters to tell letters apart, one quad covers the whole label: opacities 1, 0.5 and
  // 0 give 0.5.
  if (drawn_.clusters.empty() || drawn_.pixels.x <= 0 || drawn_.pixels.y <= 0) {
    float sum = 0;
    for (float a : graphemeAlphas_) sum += a;
    mesh.AddRect(r, Color{}.WithAlpha(sum / static_cast<float>(graphemeAlphas_.size())));
    return;
  }
  const Vec2 px = drawn_.pixels;
  for (const TextCluster& c : drawn_.clusters) {
    if (c.width <= 0 || c.height <= 0) continue;
    // Bitmap rows run down, local y runs up.
    const Rect quad{r.x + c.x / px.x * r.width, r.yMax() - (c.y + c.height) / px.y * r.height,
                    c.width / px.x * r.width, c.height / px.y * r.height};
    // A cluster spanning several graphemes takes the opacity found at its begin.
    mesh.AddRect(quad, Color{}.WithAlpha(alphaAt(c.begin)), {c.x / px.x, c.y / px.y},
                 {(c.x + c.width) / px.x, (c.y + c.height) / px.y});
  }
}

void Text::PopulateMesh(Mesh& mesh, RenderContext& context) {
  const RectTransform* rect = rectTransform();
  // Wrapping, fitting and pixel size depend on the rect and the canvas scale, so the old bitmap
  // serves only while both are unchanged.
  if (alphasOnly_ && texture_ && rect && rect->LocalRect() == drawn_.localRect &&
      CanvasScale(gameObject()) == drawn_.scale) {
    alphasOnly_ = false;
    AddQuads(mesh);
    return;
  }
  alphasOnly_ = false;
  // Released before the early return below, so a label that became empty keeps no texture. A
  // strip's texture is just let go.
  if (texture_ && !sharedTexture_) context.DestroyTexture(texture_);
  texture_ = 0;
  sharedTexture_ = false;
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
    // Clamped before the cast because converting a float beyond int's range is undefined. A
    // negative side becomes 0, which sets no limit.
    auto side = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1e7f)); };
    style.maxWidth = side(r.width);
    style.maxHeight = side(r.height);
  }
  if (graphemeAlphas_.empty() && DrawDigits(mesh, context, r, scale, style)) return;
  auto tooBig = [&r](const TextExtent& e) {
    return e.cut || e.size.x > r.width || e.size.y > r.height;
  };
  TextExtent extent = context.MeasureText(text_, style);
  if (bestFit && style.size > minFontSize && tooBig(extent)) {
    // The sizes tried are the style's less 2 px steps, down to the smallest allowed; the
    // text's natural size says roughly which step fits, and a few measurements settle it.
    const float largest = style.size;
    auto step = [&](int k) {
      return std::max(minFontSize, largest - 2.0f * static_cast<float>(k));
    };
    TextStyle natural = style;
    natural.maxWidth = natural.maxHeight = 0;
    // A cut measurement describes the shortened text, so the ratio needs one taken without limits.
    const Vec2 whole = extent.cut ? context.MeasureText(text_, natural).size : extent.size;
    const float ratio =
        std::min(whole.x > 0 ? r.width / whole.x : 1.0f, whole.y > 0 ? r.height / whole.y : 1.0f);
    // Going from 40 down to 12 with text 200 wide in a rect of 150 and height to spare, the ratio
    // is 0.75, so 30 is the guess: k = ceil(10 / 2) = 5. The last step is 14.
    int k =
        std::max(1, static_cast<int>(std::ceil((largest - largest * std::max(0.0f, ratio)) / 2)));
    const int last = static_cast<int>(std::ceil((largest - minFontSize) / 2));
    k = std::min(k, last);
    style.size = step(k);
    extent = context.MeasureText(text_, style);
    if (tooBig(extent)) {
      while (k < last && tooBig(extent)) {
        style.size = step(++k);
        extent = context.MeasureText(text_, style);
      }
    } else {
      // The guess fits, so larger sizes are tried until one doesn't. Step 0 is left out: the full
      // size was already found too big.
      while (k > 1) {
        TextStyle larger = style;
        larger.size = step(k - 1);
        const TextExtent tried = context.MeasureText(text_, larger);
        if (tooBig(tried)) break;
        --k;
        style = larger;
        extent = tried;
      }
    }
  }
  Vec2 size = extent.size;

  Bitmap pixels;
  drawn_ = {};
  if (context.HasText()) {
    TextStyle screenStyle = style;
    screenStyle.size = style.size * scale;
    screenStyle.wrapWidth = static_cast<int>(std::lround(style.wrapWidth * scale));
    // Text that fits is drawn without limits, so rounding at screen size never cuts it.
    screenStyle.maxWidth = limited && extent.cut ? static_cast<int>(style.maxWidth * scale) : 0;
    screenStyle.maxHeight = limited && extent.cut ? static_cast<int>(style.maxHeight * scale) : 0;
    pixels = context.RenderText(text_, screenStyle);
    if (!graphemeAlphas_.empty()) drawn_.clusters = context.TextClusters(text_, screenStyle);
    // Taken from the real bitmap rather than the measurement, so one bitmap pixel covers one
    // screen pixel. Without a font backend the measured size stands.
    size = {pixels.width / scale, pixels.height / scale};
  }
  renderedSize_ = size;
  const Vec2 at = Place(size, r, scale, style.align);
  texture_ = context.CreateTexture(pixels);
  // OnDestroy is handed no context and frees the texture through this pointer, so the context must
  // live as long as the texture.
  textureOwner_ = &context;
  drawn_.rect = {at.x, at.y, size.x, size.y};
  drawn_.pixels = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
  drawn_.scale = scale;
  drawn_.localRect = r;
  drawn_.cut = limited && extent.cut;
  drawn_.fontSize = style.size;
  if (!graphemeAlphas_.empty()) drawn_.graphemeStarts = GraphemeStarts(Utf8Decode(text_));
  AddQuads(mesh);
}

// Local y runs up, so Top subtracts the height from yMax. At scale 1.5 an x of 10.2 is 15.3 screen
// pixels, rounded to 15 and returned as 10.
Vec2 Text::Place(Vec2 size, const Rect& r, float scale, TextAlign align) const {
  float x = r.x;
  if (align == TextAlign::Center) x = r.x + (r.width - size.x) / 2;
  if (align == TextAlign::Right) x = r.xMax() - size.x;
  float y = r.y + (r.height - size.y) / 2;
  if (verticalAlign == VerticalAlign::Top) y = r.yMax() - size.y;
  if (verticalAlign == VerticalAlign::Bottom) y = r.y;
  // Snap to whole screen pixels so glyphs stay sharp.
  return {std::round(x * scale) / scale, std::round(y * scale) / scale};
}

bool Text::DrawDigits(Mesh& mesh, RenderContext& context, const Rect& r, float scale,
                      const TextStyle& style) {
  // Counted in bytes: 64 Latin digits, or 32 Persian ones at two bytes each.
  if (text_.size() > 64) return false;
  const std::u32string digits = Utf8Decode(text_);
  const char32_t zero = DigitZero(digits);
  if (!zero) return false;
  TextStyle screenStyle = style;
  screenStyle.size = style.size * scale;
  const DigitStrip* strip = context.digitStrips().Get(context, zero, screenStyle);
  if (!strip) return false;
  int width = 0;
  for (char32_t c : digits) width += strip->advance[c - zero];
  const Vec2 size{static_cast<float>(width) / scale, static_cast<float>(strip->height) / scale};
  // Every refusal comes before the label's members or the mesh are touched, so PopulateMesh can
  // carry on the usual way.
  if (overflow == Overflow::Ellipsis && size.x > r.width) return false;
  if (bestFit && style.size > minFontSize && (size.x > r.width || size.y > r.height)) return false;
  renderedSize_ = size;
  const Vec2 at = Place(size, r, scale, style.align);
  texture_ = strip->texture;
  sharedTexture_ = true;
  drawn_ = {};
  drawn_.rect = {at.x, at.y, size.x, size.y};
  drawn_.pixels = {static_cast<float>(width), static_cast<float>(strip->height)};
  drawn_.scale = scale;
  drawn_.localRect = r;
  drawn_.fontSize = style.size;
  const auto stripWidth = static_cast<float>(strip->width);
  float x = at.x;
  for (char32_t c : digits) {
    const int d = static_cast<int>(c - zero);
    // Quads are in local units and texture coordinates in strip pixels: an advance of 18 at scale
    // 2 makes a quad 9 wide.
    const float w = static_cast<float>(strip->advance[d]) / scale;
    mesh.AddRect({x, at.y, w, size.y}, Color{}, {static_cast<float>(strip->x[d]) / stripWidth, 0},
                 {static_cast<float>(strip->x[d] + strip->advance[d]) / stripWidth, 1});
    x += w;
  }
  return true;
}

void Text::OnDestroy() {
  // A strip's texture may still be drawn by other labels, so only an own one is destroyed.
  if (texture_ && textureOwner_ && !sharedTexture_) textureOwner_->DestroyTexture(texture_);
  texture_ = 0;
}

}  // namespace platform
