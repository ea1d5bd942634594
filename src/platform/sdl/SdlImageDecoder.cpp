/*
 * Turns encoded pictures into RGBA bitmaps and bitmaps into PNG through SDL_image. DecodeImage
 * reads the size from the header, checks it, and only then passes the bytes to the decoder for
 * that format; Finish and SurfaceToBitmap copy the result into a tightly packed Bitmap. For
 * saving, WrapBitmap lends the pixels to a surface, which EncodePng writes to memory through the
 * Buffer callbacks and SavePng writes to a path. Bytes that cannot be decoded throw ResourceError
 * with the picture's name.
 */
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/sdl/ImageSize.h"

namespace platform::sdl {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RwDeleter {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwDeleter>;

[[noreturn]] void FailDecode(std::string_view name, const std::string& problem) {
  throw ResourceError("Image '" + std::string(name) + "': " + problem);
}

RwPtr OpenBytes(const std::string& bytes, std::string_view name) {
  if (bytes.empty()) FailDecode(name, "no data");
  // The stream reads straight from bytes without a copy, so bytes must outlive it.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) FailDecode(name, SDL_GetError());
  return RwPtr(rw);
}

// Takes ownership of raw; null means that the decoder failed.
Bitmap Finish(SDL_Surface* raw, std::string_view name) {
  SurfacePtr surface(raw);
  if (!surface) FailDecode(name, std::string("cannot decode (") + IMG_GetError() + ")");
  if (surface->w <= 0 || surface->h <= 0) FailDecode(name, "the picture has no pixels");
  return SurfaceToBitmap(surface.get());
}

// Wraps pixels without copying; SDL only reads them while saving.
SurfacePtr WrapBitmap(const Bitmap& bitmap) {
  if (bitmap.empty()) throw std::invalid_argument("cannot save an empty bitmap as PNG");
  // The surface borrows the bitmap's pixels and does not free them, so the bitmap must outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(std::string("cannot wrap bitmap: ") + SDL_GetError());
  return SurfacePtr(s);
}

// A growable in-memory file, since SDL2 only offers fixed-size memory streams.
struct GrowingBuffer {
  std::string data;
  std::size_t position = 0;
};

Sint64 BufferSize(SDL_RWops* rw) {
  // data1 holds the GrowingBuffer that EncodePng attached; the other callbacks reach it the same
  // way.
  return static_cast<Sint64>(static_cast<GrowingBuffer*>(rw->hidden.unknown.data1)->data.size());
}

Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  auto* b = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(b->position);
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(b->data.size());
  // A target past the end is allowed; a later write fills the gap with zeros when it resizes.
  const Sint64 target = base + offset;
  if (target < 0) return SDL_SetError("seek before the start of the buffer");
  b->position = static_cast<std::size_t>(target);
  return target;
}

size_t BufferRead(SDL_RWops* rw, void* ptr, size_t size, size_t count) {
  auto* b = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
  if (size == 0 || b->position >= b->data.size()) return 0;
  // Only whole items are read: with 10 bytes left and a size of 4, two items or 8 bytes are
  // copied.
  const size_t n = std::min(count, (b->data.size() - b->position) / size);
  std::memcpy(ptr, b->data.data() + b->position, n * size);
  b->position += n * size;
  return n;
}

size_t BufferWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t count) {
  auto* b = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
  const size_t bytes = size * count;
  // Grows only when the write passes the end. Writing 4 bytes at position 8 of 100 overwrites them
  // and keeps the length.
  if (b->data.size() < b->position + bytes) b->data.resize(b->position + bytes);
  std::memcpy(b->data.data() + b->position, ptr, bytes);
  b->position += bytes;
  return count;
}

int BufferClose(SDL_RWops* rw) {
  // Frees the stream alone; the buffer belongs to EncodePng.
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

Bitmap SurfaceToBitmap(SDL_Surface* surface) {
  // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness. The surface passed in
  // stays the caller's.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw std::runtime_error(std::string("cannot convert surface: ") + SDL_GetError());
  Bitmap out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  const bool lock = SDL_MUSTLOCK(rgba.get());
  if (lock) SDL_LockSurface(rgba.get());
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t row = static_cast<std::size_t>(out.width) * 4;
  // Copied row by row because a surface's pitch may be larger than width * 4.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.Pixel(0, y), src + static_cast<std::size_t>(y) * rgba->pitch, row);
  if (lock) SDL_UnlockSurface(rgba.get());
  return out;
}

Bitmap DecodeImage(const std::string& bytes, std::string_view name) {
  return DecodeImage(bytes, name, 0, 0);
}

Bitmap DecodeImage(const std::string& bytes, std::string_view name, int width, int height) {
  RwPtr rw = OpenBytes(bytes, name);
  // The size is checked before the decoder allocates for it, and the decoder of the kind the
  // header was read as does the work, so no other reading of the bytes can claim more.
  const ImageSize size = ReadImageSize(bytes);
  // The requested size counts for SVG only; the other formats ignore it.
  const bool sized = size.format == ImageFormat::Svg && (width > 0 || height > 0);
  // An SVG that states no size can still be drawn when both sides are requested. With one side
  // missing its own size is needed for the proportions, and being known it is not 0 in the
  // divisions below.
  if (!size.known() && !(sized && width > 0 && height > 0)) FailDecode(name, size.problem);
  std::int64_t w = size.width, h = size.height;
  // The missing side is rounded up: a 100 x 50 picture at width 33 gives (1650 + 99) / 100 = 17.
  if (sized) {
    // A side left at 0 keeps the picture's own proportions.
    w = width > 0
            ? width
            : (static_cast<std::int64_t>(height) * size.width + size.height - 1) / size.height;
    h = height > 0 ? height
                   : (static_cast<std::int64_t>(width) * size.height + size.width - 1) / size.width;
  }
  // w and h serve this check alone; the SVG loader gets the requested sides, with 0 still standing
  // for the one to work out.
  if (const std::string problem = CheckImageSize(w, h); !problem.empty()) FailDecode(name, problem);
  switch (size.format) {
    case ImageFormat::Png:
      return Finish(IMG_LoadPNG_RW(rw.get()), name);
    case ImageFormat::Jpeg:
      return Finish(IMG_LoadJPG_RW(rw.get()), name);
    // Only SVG gets here, since an unknown format has a problem set and was refused above.
    default:
      return Finish(sized ? IMG_LoadSizedSVG_RW(rw.get(), width, height) : IMG_LoadSVG_RW(rw.get()),
                    name);
  }
}

std::string EncodePng(const Bitmap& bitmap) {
  SurfacePtr surface = WrapBitmap(bitmap);
  GrowingBuffer buffer;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) throw std::runtime_error(std::string("cannot encode PNG: ") + SDL_GetError());
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = BufferSize;
  rw->seek = BufferSeek;
  rw->read = BufferRead;
  rw->write = BufferWrite;
  rw->close = BufferClose;
  rw->hidden.unknown.data1 = &buffer;
  // The 1 makes SDL_image close the stream, which frees rw through BufferClose. The buffer itself
  // lives on here and is then moved out.
  if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0)
    throw std::runtime_error(std::string("cannot encode PNG: ") + IMG_GetError());
  return std::move(buffer.data);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  SurfacePtr surface = WrapBitmap(bitmap);
  if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0)
    throw std::runtime_error("cannot save PNG " + path.string() + ": " + IMG_GetError());
}

}  // namespace platform::sdl
