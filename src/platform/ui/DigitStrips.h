#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "platform/render/DrawList.h"
#include "platform/render/TextRasterizer.h"

namespace platform {

class RenderContext;

// The ten digits of a set, each drawn alone, side by side in one texture.
struct DigitStrip {
  TextureId texture = 0;
  int width = 0, height = 0;  // pixels
  std::array<int, 10> x{}, advance{};
};

// Strips by digit set and style, so a label of digits alone (a level number) is put together
// from one shared texture: no layout, no rasterising and no texture of its own. The map's snap
// passes a hundred new numbers in a few frames.
class DigitStrips {
 public:
  static constexpr int kMaxStrips = 32;

  // '0'..'9' when `zero` is U+0030, '۰'..'۹' when it is U+06F0, at the style's font size and
  // weight (screen pixels). Null without text or a renderer, when the digits cannot be drawn
  // alike, or past kMaxStrips.
  const DigitStrip* Get(RenderContext& context, char32_t zero, const TextStyle& style);

 private:
  using Key = std::tuple<char32_t, float, FontWeight>;
  std::map<Key, std::unique_ptr<DigitStrip>> strips_;  // null: cannot be made
};

}  // namespace platform
