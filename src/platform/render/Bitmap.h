#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Straight (non-premultiplied) RGBA8 pixels, rows top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* Pixel(int x, int y) {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
  const std::uint8_t* Pixel(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

}  // namespace platform
