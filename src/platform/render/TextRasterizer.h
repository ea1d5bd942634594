#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Bitmap.h"

namespace platform {

enum class FontWeight { Regular, Bold };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 32;  // pixels
  FontWeight weight = FontWeight::Regular;
  TextAlign align = TextAlign::Center;
  // Lines wider than this wrap at spaces (0: no wrapping, negative: the label's rect width);
  // an explicit newline always breaks.
  int wrapWidth = 0;
  float lineSpacing = 1.0f;
  // Limits in pixels (0: none). A line wider than maxWidth is shortened to end in "…"; when the
  // lines don't fit maxHeight, the last one that does ends in "…". The first line always shows.
  int maxWidth = 0;
  int maxHeight = 0;
  bool operator==(const TextStyle&) const = default;
};

// What Render would draw: its size, and whether the limits shortened the text.
struct TextExtent {
  Vec2 size;
  bool cut = false;
};

// Where one grapheme of a label shows in the bitmap that Render makes. `begin` and `end` count
// code points of the label, so graphemes are in logical order whatever the direction. The boxes
// of a line cover it from edge to edge and the lines cover the bitmap, so drawing every box
// draws every pixel once.
struct TextCluster {
  std::size_t begin = 0, end = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// Turns a UTF-8 label into white-on-transparent pixels (the graphic tints it). Mixed Persian and
// Latin text is split into directional runs, each shaped in its own direction, and laid out in
// visual order; the paragraph direction follows the first strong character. Text is cut at whole
// graphemes, at a word where one fits, and never where Persian letters join if it can be helped.
class ITextRasterizer {
 public:
  virtual ~ITextRasterizer() = default;
  virtual Bitmap Render(const std::string& utf8, const TextStyle& style) = 0;
  virtual TextExtent Measure(const std::string& utf8, const TextStyle& style) = 0;
  // The graphemes of what Render draws, in logical order; empty when the limits shortened the text,
  // or when the rasterizer can't tell.
  virtual std::vector<TextCluster> Clusters(const std::string& /*utf8*/,
                                            const TextStyle& /*style*/) {
    return {};
  }
};

}  // namespace platform
