/*
 * Renders ten consecutive characters into one shared texture on first request and caches it by
 * start character, size and weight. A failed attempt is cached as null, so it is not retried.
 */
#include "platform/ui/DigitStrips.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/text/Utf8.h"
#include "platform/ui/RenderContext.h"

namespace platform {

const DigitStrip* DigitStrips::Get(RenderContext& context, char32_t zero, const TextStyle& style) {
  // Returns before touching the map, so a missing renderer is not cached as a failure.
  if (!context.HasText() || !context.renderer()) return nullptr;
  const Key key{zero, style.size, style.weight};
  if (auto it = strips_.find(key); it != strips_.end()) return it->second.get();
  // Null entries count towards the limit too; strips already made are still returned above.
  if (strips_.size() >= kMaxStrips) return nullptr;
  TextStyle alone;
  alone.size = style.size;
  alone.weight = style.weight;
  std::array<Bitmap, 10> digits;
  auto strip = std::make_unique<DigitStrip>();
  for (int d = 0; d < 10; ++d) {
    digits[d] = context.RenderText(Utf8Encode(std::u32string(1, zero + d)), alone);
    // Widths 5 and 7 give x 0 and 5, with strip width 12.
    strip->x[d] = strip->width;
    strip->advance[d] = digits[d].width;
    strip->width += digits[d].width;
    // A face whose digits differ in line height would not line up: such labels go the usual way.
    if (digits[d].empty() || (d > 0 && digits[d].height != digits[0].height)) strip.reset();
    if (!strip) break;
  }
  if (strip) {
    strip->height = digits[0].height;
    Bitmap all;
    all.width = strip->width;
    all.height = strip->height;
    all.pixels.resize(static_cast<std::size_t>(all.width) * all.height * 4);
    // Copied row by row because the strip's rows are longer than a digit's.
    for (int d = 0; d < 10; ++d)
      for (int y = 0; y < all.height; ++y)
        std::memcpy(all.Pixel(strip->x[d], y), digits[d].Pixel(0, y),
                    static_cast<std::size_t>(digits[d].width) * 4);
    strip->texture = context.CreateTexture(all);
    if (!strip->texture) strip.reset();
  }
  return strips_.emplace(key, std::move(strip)).first->second.get();
}

}  // namespace platform
