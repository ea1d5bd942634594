/*
 * Turns draw lists into SDL_RenderGeometry calls, either for a window or for an offscreen surface
 * whose pixels it maps itself. CreateTexture uploads bitmaps and hands out ids, and Render passes
 * a list to Draw, which looks those ids up again and sets the viewport, clip and texture for each
 * command. When SDL draws in software, Draw first measures textured triangles and cuts up the
 * large ones. The viewport field ties the parts together: UpdateViewport writes it, Draw positions
 * the picture with it and ReadPixels copies that area back. In window mode ReadPixels draws the
 * last list a second time, so it depends on the textures still being there.
 */
#include "platform/sdl/SdlRenderer.h"

#include <sys/mman.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace platform::sdl {

namespace {

// SDL keeps one current error text, so this has to run before another SDL call can replace the
// message that explains the failure.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Values outside 0 to 1 are clamped first, so the cast can't wrap around; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

void SetDrawColor(SDL_Renderer* r, Color c) {
  const SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, s.a);
}

// SDL's software renderer maps textures in 32-bit fixed point: once four times a triangle's
// doubled area times its texture's larger side passes 2^31, it reads outside the texture. A
// label texture on a big quad gets there, so such triangles are drawn in safe pieces.
constexpr double kSafeProduct = 1u << 30;
// Each split halves the area, so 40 levels shrink it by a factor of 2^40. The cap bounds the
// recursion, and a piece still too large at that depth is left out.
constexpr int kMaxSplits = 40;

// The length of the cross product of two edges, worked in double because large coordinates would
// lose digits in float. The absolute value makes the winding irrelevant: legs of 100 and 50 give
// 5000 either way round.
double DoubledArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                  static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
}

// The limit is half of 2^31, which leaves a factor of two for rounding. With a texture 1024 texels
// on its larger side, a right triangle with legs of 512 gives 4 * 262144 * 1024 = 2^30 and just
// passes.
bool SafeForSoftware(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texels) {
  return 4.0 * DoubledArea(a, b, c) * texels <= kSafeProduct;
}

// Position, colour and texture coordinate are all averaged, so the halves show the same picture as
// the whole. The result doesn't depend on the order of a and b, so two triangles sharing an edge
// split it at the same point and leave no gap. Colours round up: 0 and 255 give 128.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
           mid(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// Halves the triangle across its longest side until every piece is safe; pieces that fall
// outside `bounds` (the visible area) are dropped, so a huge triangle costs a few pieces.
void Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texels,
           const SDL_FRect& bounds, int depth, std::vector<SDL_Vertex>& out) {
  const float xs[] = {a.position.x, b.position.x, c.position.x};
  const float ys[] = {a.position.y, b.position.y, c.position.y};
  // A NaN would slip through the comparisons below and an infinite corner would never shrink, so
  // such a triangle would be halved at every level down to the depth limit.
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return;
  // Compares bounding boxes, so a triangle that merely comes near a corner of the area may be
  // kept; one that shows is not dropped.
  if (*std::max_element(xs, xs + 3) < bounds.x ||
      *std::min_element(xs, xs + 3) > bounds.x + bounds.w ||
      *std::max_element(ys, ys + 3) < bounds.y ||
      *std::min_element(ys, ys + 3) > bounds.y + bounds.h)
    return;
  if (SafeForSoftware(a, b, c, texels)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  if (depth >= kMaxSplits) return;
  auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    const double dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
    return dx * dx + dy * dy;
  };
  // Squared lengths order the sides just as well and spare the square roots. On a tie ab goes
  // first, then bc.
  const double ab = length(a, b), bc = length(b, c), ca = length(c, a);
  if (ab >= bc && ab >= ca) {
    // Both halves share m and keep the winding of the parent. Cutting the longest side stops the
    // pieces from turning into ever thinner slivers.
    const SDL_Vertex m = Midpoint(a, b);
    Split(a, m, c, texels, bounds, depth + 1, out);
    Split(m, b, c, texels, bounds, depth + 1, out);
  } else if (bc >= ca) {
    const SDL_Vertex m = Midpoint(b, c);
    Split(b, m, a, texels, bounds, depth + 1, out);
    Split(m, c, a, texels, bounds, depth + 1, out);
  } else {
    const SDL_Vertex m = Midpoint(c, a);
    Split(c, m, b, texels, bounds, depth + 1, out);
    Split(m, a, b, texels, bounds, depth + 1, out);
  }
}

// A bitmap over the renderer's limit, scaled down to fit it (texture coordinates are relative,
// so the picture still fills its quad).
Bitmap ShrinkToFit(const Bitmap& bitmap, int limit) {
  // One scale for both sides keeps the proportions: 8192 x 3000 with a limit of 4096 becomes 4096
  // x 1500. A side that would round down to nothing, as in 8192 x 1, stays at one pixel.
  const double scale = static_cast<double>(limit) / std::max(bitmap.width, bitmap.height);
  Bitmap out;
  out.width = std::clamp(static_cast<int>(bitmap.width * scale), 1, limit);
  out.height = std::clamp(static_cast<int>(bitmap.height * scale), 1, limit);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  // Both surfaces borrow the pixel vectors instead of copying them. The stretch therefore writes
  // straight into `out`, and freeing the surfaces leaves the vectors alone; the source is only
  // read, which is what permits the const_cast.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.pixels.data(), out.width, out.height, 32,
                                                       out.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool scaled = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
  // Freed before the result is checked, so the throw below leaks nothing; SDL accepts a null
  // surface here.
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  if (!scaled)
    Fail("cannot scale a " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) +
         " bitmap down to the texture limit");
  return out;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("offscreen renderer needs a positive size, got " +
                                std::to_string(width) + " x " + std::to_string(height));
  // The pixels are pages the system hands out as they are first drawn: a headless run that
  // takes no screenshot never holds its frame in memory.
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // Anonymous pages start zeroed, so the surface is transparent black until the first draw.
  void* pixels = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) Fail("cannot map offscreen pixels");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    ::munmap(pixels, bytes);
    Fail("cannot create offscreen surface");
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    // Copied before the clean-up, since freeing the surface may change SDL's error text.
    const std::string error = SDL_GetError();
    SDL_FreeSurface(surface);
    ::munmap(pixels, bytes);
    throw std::runtime_error("cannot create software renderer: " + error);
  }
  auto out = std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, surface, renderer));
  // The destructor unmaps this many bytes, because a surface made from existing pixels doesn't
  // free them.
  out->mappedBytes_ = bytes;
  return out;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  // SDL reads the hint while it creates a renderer, so it has to be set before the calls below;
  // "0" means presenting doesn't wait for the display.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    log::Warning("No accelerated renderer (", SDL_GetError(), "), using the software one");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) Fail("cannot create renderer for the window");
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, nullptr, renderer));
}

// Takes over the surface and the renderer but only borrows the window. If SDL can't describe the
// renderer, the defaults stay: the software texture limit, and no splitting of triangles.
SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The smaller of the two limits serves for both sides of a texture; zero means the renderer
    // names none, and the default remains.
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    if (side > 0) maxTexture_ = side;
  }
  UpdateViewport();
}

// The order matters: textures belong to the renderer, and the renderer draws into the surface. The
// pixel address is read before the surface holding it goes, and the mapping is released last.
SdlRenderer::~SdlRenderer() {
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture.texture);
  SDL_DestroyRenderer(renderer_);
  if (!surface_) return;
  void* pixels = surface_->pixels;
  SDL_FreeSurface(surface_);
  if (mappedBytes_) ::munmap(pixels, mappedBytes_);
}

// Asks SDL instead of returning the stored viewport, because UpdateViewport changes the field at
// once while SDL keeps the old area until the next Draw.
ClipRect SdlRenderer::TouchArea() const {
  SDL_Rect r{};
  SDL_RenderGetViewport(renderer_, &r);
  return {r.x, r.y, r.w, r.h};
}

// A 1920 x 1080 output is too wide: the width becomes 607.5, rounded to 608, at x = 656. A 1080 x
// 2400 one is too tall: the height becomes 1920 at y = 240. An output without area gives an empty
// rectangle.
ClipRect SdlRenderer::FitViewport(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  // Compare 9:16 in integers so exact fits stay exact.
  if (static_cast<long long>(outputWidth) * 16 > static_cast<long long>(outputHeight) * 9) {
    const int w = static_cast<int>(std::lround(outputHeight * 9.0 / 16.0));
    return {(outputWidth - w) / 2, 0, w, outputHeight};
  }
  const int h = static_cast<int>(std::lround(outputWidth * 16.0 / 9.0));
  return {0, (outputHeight - h) / 2, outputWidth, h};
}

void SdlRenderer::UpdateViewport() {
  if (surface_) {
    viewport_ = {0, 0, surface_->w, surface_->h};
    return;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) Fail("cannot get the window's pixel size");
  viewport_ = FitViewport(w, h);
}

// Asked afresh on each call, so it follows a window moved to another screen. Offscreen mode and a
// window without area give 1, which also avoids dividing by zero.
Vec2 SdlRenderer::PixelScale() const {
  if (!window_) return {1, 1};
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  if (ww <= 0 || wh <= 0 || pw <= 0 || ph <= 0) return {1, 1};
  return {static_cast<float>(pw) / ww, static_cast<float>(ph) / wh};
}

Vec2 SdlRenderer::ViewportSize() const {
  return {static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
}

namespace {
// The pixels without their alpha, or nothing at the first pixel not wholly opaque (text and
// most pictures stop at once).
std::unique_ptr<std::uint8_t[]> WithoutAlpha(const Bitmap& bitmap) {
  const std::size_t count = bitmap.pixels.size() / 4;
  if (count == 0 || bitmap.pixels[3] != 255) return nullptr;
  // Left unset: every byte is written below (make_unique_for_overwrite is not in every library).
  std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[count * 3]);
  const std::uint8_t* from = bitmap.pixels.data();
  std::uint8_t* to = out.get();
  // An opaque first pixel doesn't settle it, so the copy and the check share one pass; a
  // translucent pixel further on throws the copy away.
  for (std::size_t i = 0; i < count; ++i, from += 4, to += 3) {
    if (from[3] != 255) return nullptr;
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
  }
  return out;
}
}  // namespace

TextureId SdlRenderer::CreateTexture(const Bitmap& original) {
  // The upload reads width * height * 4 bytes without knowing the vector's length, so a mismatch
  // has to be caught here.
  if (original.empty() ||
      original.pixels.size() != static_cast<std::size_t>(original.width) * original.height * 4)
    throw std::invalid_argument("CreateTexture: bitmap " + std::to_string(original.width) + " x " +
                                std::to_string(original.height) + " has no pixels or a wrong size");
  Bitmap shrunk;
  if (original.width > maxTexture_ || original.height > maxTexture_) {
    log::Warning("A ", original.width, " x ", original.height, " bitmap is over the renderer's ",
                 maxTexture_, " pixel limit; drawing it scaled down");
    shrunk = ShrinkToFit(original, maxTexture_);
  }
  const Bitmap& bitmap = shrunk.empty() ? original : shrunk;
  // A large opaque picture (the map's backdrops) keeps three bytes a pixel instead of four.
  const std::unique_ptr<std::uint8_t[]> opaque =
      bitmap.pixels.size() >= kOpaqueCheckBytes ? WithoutAlpha(bitmap) : nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32,
                        SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture)
    Fail("cannot create " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) +
         " texture");
  // The row length must match the format chosen above: three bytes a pixel without alpha, four
  // with it.
  if (SDL_UpdateTexture(texture, nullptr, opaque ? opaque.get() : bitmap.pixels.data(),
                        bitmap.width * (opaque ? 3 : 4)) != 0) {
    SDL_DestroyTexture(texture);
    Fail("cannot upload texture");
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Ids start at 1 because Draw takes 0 for untextured, and they aren't reused, so a list holding
  // a destroyed id finds nothing instead of a newer picture.
  const TextureId id = nextTexture_++;
  // Keeps the larger side after any shrinking, as the software test needs the texels the texture
  // really has.
  textures_.emplace(id, Texture{texture, std::max(bitmap.width, bitmap.height)});
  return id;
}

void SdlRenderer::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

void SdlRenderer::Draw(const DrawList& list, Color clear) {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Without blending, the clear colour replaces what was there, its alpha included, instead of
  // mixing with the last frame.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!surface_) {
    SetDrawColor(renderer_, kLetterbox);
    SDL_RenderClear(renderer_);
  }
  const SDL_Rect viewport{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  // From here on vertices and clips count from the viewport's corner, and the null rectangle below
  // fills just the viewport, leaving the bars as cleared.
  SDL_RenderSetViewport(renderer_, &viewport);
  SetDrawColor(renderer_, clear);
  SDL_RenderFillRect(renderer_, nullptr);
  // Untextured geometry blends by the draw mode, textured by each texture's.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  static_assert(sizeof(int) == sizeof(decltype(list.indices)::value_type));
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(list.vertices.size());
  for (const Vertex& v : list.vertices)
    vertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  std::vector<SDL_Vertex> pieces;

  for (const DrawCommand& cmd : list.commands) {
    if (cmd.indexCount == 0) continue;
    // Added in size_t, so a huge first index plus count can't wrap round to a small number and
    // pass.
    if (static_cast<std::size_t>(cmd.firstIndex) + cmd.indexCount > list.indices.size())
      throw std::out_of_range("draw command indexes past the end of the draw list");
    SDL_Texture* texture = nullptr;
    int texels = 0;
    if (cmd.texture) {
      auto it = textures_.find(cmd.texture);
      // Skipped with a warning, not an exception: ReadPixels may redraw a list whose textures were
      // destroyed after it was shown.
      if (it == textures_.end()) {
        log::Warning("Draw list uses destroyed texture ", cmd.texture);
        continue;
      }
      texture = it->second.texture;
      texels = it->second.largestSide;
    }
    if (cmd.clip) {
      if (cmd.clip->width <= 0 || cmd.clip->height <= 0) continue;
      // Relative to the viewport, as the vertices are.
      const SDL_Rect clip{cmd.clip->x, cmd.clip->y, cmd.clip->width, cmd.clip->height};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const int* indices = list.indices.data() + cmd.firstIndex;
    // Software drawing of a texture: every triangle has to be safe, or the command is split.
    bool safe = true;
    if (software_ && texture) {
      // The checks below read the vertices directly, so every index is tested before the first is
      // used.
      for (std::uint32_t i = 0; i < cmd.indexCount; ++i)
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size())
          throw std::out_of_range("draw command indexes a vertex past the end of the draw list");
      for (std::uint32_t i = 0; safe && i + 2 < cmd.indexCount; i += 3)
        safe = SafeForSoftware(vertices[indices[i]], vertices[indices[i + 1]],
                               vertices[indices[i + 2]], texels);
    }
    if (safe) {
      if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                             indices, static_cast<int>(cmd.indexCount)) != 0)
        Fail("SDL_RenderGeometry");
      continue;
    }
    // In viewport coordinates, like the vertices. A clip narrows the area, so Split can drop more
    // pieces.
    SDL_FRect bounds{0, 0, static_cast<float>(viewport_.width),
                     static_cast<float>(viewport_.height)};
    if (cmd.clip)
      bounds = {static_cast<float>(cmd.clip->x), static_cast<float>(cmd.clip->y),
                static_cast<float>(cmd.clip->width), static_cast<float>(cmd.clip->height)};
    pieces.clear();
    for (std::uint32_t i = 0; i + 2 < cmd.indexCount; i += 3)
      Split(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels,
            bounds, 0, pieces);
    // One call a piece: given several, SDL takes some neighbouring pairs for rectangles.
    for (std::size_t i = 0; i + 2 < pieces.size(); i += 3)
      if (SDL_RenderGeometry(renderer_, texture, pieces.data() + i, 3, nullptr, 0) != 0)
        Fail("SDL_RenderGeometry");
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::Render(const DrawList& list, Color clear) {
  Draw(list, clear);
  if (surface_) {
    // SDL batches its commands; flushing makes sure the surface holds the finished frame when it
    // is read.
    SDL_RenderFlush(renderer_);
    return;
  }
  SDL_RenderPresent(renderer_);
  lastList_.vertices = list.vertices;
  lastList_.indices = list.indices;
  lastList_.commands = list.commands;
  lastClear_ = clear;
}

// The redraw in window mode is not presented, so the screen doesn't change. Before the first
// Render it yields plain opaque black. The bars are left out, and a viewport without area gives an
// empty bitmap.
Bitmap SdlRenderer::ReadPixels() {
  if (!surface_) Draw(lastList_, lastClear_);
  Bitmap out;
  out.width = viewport_.width;
  out.height = viewport_.height;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  if (out.empty()) return out;
  const SDL_Rect rect{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, out.pixels.data(),
                           out.width * 4) != 0)
    Fail("cannot read back the frame");
  return out;
}

}  // namespace platform::sdl
