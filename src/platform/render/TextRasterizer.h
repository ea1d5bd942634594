#pragma once

#include <string>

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
  bool operator==(const TextStyle&) const = default;
};

// Turns a UTF-8 label into white-on-transparent pixels (the graphic tints it). Mixed Persian and
// Latin text is split into directional runs, each shaped in its own direction, and laid out in
// visual order; the paragraph direction follows the first strong character.
class ITextRasterizer {
 public:
  virtual ~ITextRasterizer() = default;
  virtual Bitmap Render(const std::string& utf8, const TextStyle& style) = 0;
  virtual Vec2 Measure(const std::string& utf8, const TextStyle& style) = 0;
};

}  // namespace platform
