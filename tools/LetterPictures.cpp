/*
 * Draws the letters A to Z with one shared text rasterizer, finds where each glyph's visible
 * pixels lie, and centres that ink on a transparent square saved as a PNG. A letter is rendered a
 * second time when the first measurement shows it too large. The first failure stops the run,
 * leaving the pictures already written.
 */
#include "tools/LetterPictures.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/store/Files.h"
#include "tools/ToolError.h"

namespace tools {

namespace {

struct InkBox {
  int x0, y0, x1, y1;  // x1, y1 exclusive
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

// The box starts inverted, minimum at the far edge and maximum at 0, so a glyph without ink yields
// no positive width, which RenderLetter tests. Faint antialiased pixels count as ink too.
InkBox FindInk(const platform::Bitmap& glyph) {
  InkBox box{glyph.width, glyph.height, 0, 0};
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x)
      if (glyph.Pixel(x, y)[3]) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x + 1);
        box.y1 = std::max(box.y1, y + 1);
      }
  return box;
}

}  // namespace

platform::Bitmap RenderLetter(platform::sdl::SdlTextRasterizer& text, char letter,
                              const LetterStyle& style) {
  platform::TextStyle textStyle;
  textStyle.size = style.fontSize;
  textStyle.weight = platform::FontWeight::Bold;
  platform::Bitmap glyph = text.Render(std::string(1, letter), textStyle);
  InkBox ink = FindInk(glyph);
  if (ink.width() <= 0) throw ToolError(std::string("the font draws nothing for ") + letter);
  // Wide letters (M, W) shrink to fit; the rest keep one size so they look alike on the board.
  const float limit = style.maxInk * static_cast<float>(style.size);
  const float fit =
      std::min(limit / static_cast<float>(ink.width()), limit / static_cast<float>(ink.height()));
  // At size 160 and maxInk 0.8 the limit is 128, so ink 160 wide gives fit 0.8 and font size 120.
  // The new glyph has its own box, hence the second FindInk.
  if (fit < 1) {
    textStyle.size = std::floor(style.fontSize * fit);
    glyph = text.Render(std::string(1, letter), textStyle);
    ink = FindInk(glyph);
  }

  platform::Bitmap out;
  out.width = out.height = style.size;
  out.pixels.assign(static_cast<std::size_t>(style.size) * style.size * 4, 0);
  // Colour goes into transparent pixels too, so blending neighbours when the picture is scaled
  // does not darken the letter's edge.
  for (std::size_t i = 0; i < out.pixels.size(); i += 4)
    std::copy(style.ink, style.ink + 3, out.pixels.begin() + static_cast<std::ptrdiff_t>(i));
  // Subtracting ink.x0 cancels the glyph's own margin: ink from 10 to 90 in a 160 square gets left
  // 30 and lands on 40 to 120.
  const int left = (style.size - ink.width()) / 2 - ink.x0;
  const int top = (style.size - ink.height()) / 2 - ink.y0;
  for (int y = ink.y0; y < ink.y1; ++y)
    for (int x = ink.x0; x < ink.x1; ++x) {
      const int tx = x + left, ty = y + top;
      if (tx < 0 || ty < 0 || tx >= out.width || ty >= out.height) continue;
      out.Pixel(tx, ty)[3] = glyph.Pixel(x, y)[3];
    }
  return out;
}

void WriteLetterPictures(const std::filesystem::path& folder, const LetterStyle& style) {
  platform::sdl::SdlTextRasterizer text;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw ToolError(folder.string() + ": cannot create the folder: " + ec.message());
  for (char c = 'A'; c <= 'Z'; ++c) {
    const std::filesystem::path file = folder / (std::string(1, c) + ".png");
    try {
      platform::WriteFileAtomically(file, platform::sdl::EncodePng(RenderLetter(text, c, style)));
    } catch (const std::exception& e) {
      throw ToolError(file.string() + ": " + e.what());
    }
  }
}

}  // namespace tools
