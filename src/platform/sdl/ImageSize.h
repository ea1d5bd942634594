#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::sdl {

// Pictures larger than this are refused before any pixel is decoded (64 MB of RGBA; the
// renderer's textures stop at 16384 a side).
inline constexpr std::int64_t kMaxImagePixels = 4096 * 4096;
inline constexpr std::int64_t kMaxImageSide = 16384;

enum class ImageFormat { Unknown, Png, Jpeg, Svg };

// The size a picture claims in its header: PNG's IHDR, JPEG's frame header, or the width and
// height (else the viewBox) of an SVG's root element in pixels at 96 per inch. `problem` says
// why there is none (a picture of another kind, a header cut short, a size in units it cannot
// tell, e.g. em or %).
struct ImageSize {
  ImageFormat format = ImageFormat::Unknown;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::string problem;
  bool known() const { return problem.empty(); }
};

ImageSize ReadImageSize(std::string_view bytes);

// Empty when a picture of width x height may be decoded, else the reason it may not.
std::string CheckImageSize(std::int64_t width, std::int64_t height);

}  // namespace platform::sdl
