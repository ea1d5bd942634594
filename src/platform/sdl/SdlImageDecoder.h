#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/Bitmap.h"
#include "platform/resources/ImageEncoder.h"
#include "platform/resources/Resources.h"

struct SDL_Surface;

namespace platform::sdl {

// PNG, JPEG or SVG bytes to straight RGBA8; an SVG comes out at its own size. Bytes that are not
// such a picture, or that claim more than kMaxImagePixels (ImageSize.h), throw ResourceError
// naming `name` before anything is decoded.
Bitmap DecodeImage(const std::string& bytes, std::string_view name);
// Renders an SVG at width x height (0 for one side keeps the aspect ratio); other formats decode
// at their own size.
Bitmap DecodeImage(const std::string& bytes, std::string_view name, int width, int height);

std::string EncodePng(const Bitmap& bitmap);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

// Any SDL surface format to straight RGBA8 (colour keys become alpha).
Bitmap SurfaceToBitmap(SDL_Surface* surface);

class SdlImageDecoder : public IImageDecoder {
 public:
  Bitmap Decode(const std::string& bytes, std::string_view name) override {
    return DecodeImage(bytes, name);
  }
};

class SdlImageEncoder : public IImageEncoder {
 public:
  std::string EncodePng(const Bitmap& bitmap) override { return sdl::EncodePng(bitmap); }
};

}  // namespace platform::sdl
