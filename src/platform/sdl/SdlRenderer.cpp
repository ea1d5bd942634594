#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/log/Log.h"

namespace platform::sdl {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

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

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("offscreen renderer needs a positive size, got " +
                                std::to_string(width) + " x " + std::to_string(height));
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) Fail("cannot create offscreen surface");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    const std::string error = SDL_GetError();
    SDL_FreeSurface(surface);
    throw std::runtime_error("cannot create software renderer: " + error);
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, surface, renderer));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    log::Warning("No accelerated renderer (", SDL_GetError(), "), using the software one");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) Fail("cannot create renderer for the window");
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, nullptr, renderer));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
  UpdateViewport();
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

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

TextureId SdlRenderer::CreateTexture(const Bitmap& bitmap) {
  if (bitmap.empty() ||
      bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4)
    throw std::invalid_argument("CreateTexture: bitmap " + std::to_string(bitmap.width) + " x " +
                                std::to_string(bitmap.height) + " has no pixels or a wrong size");
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture)
    Fail("cannot create " + std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) +
         " texture");
  if (SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    SDL_DestroyTexture(texture);
    Fail("cannot upload texture");
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const TextureId id = nextTexture_++;
  textures_.emplace(id, texture);
  return id;
}

void SdlRenderer::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

void SdlRenderer::Draw(const DrawList& list, Color clear) {
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!surface_) {
    SetDrawColor(renderer_, kLetterbox);
    SDL_RenderClear(renderer_);
  }
  const SDL_Rect viewport{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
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

  for (const DrawCommand& cmd : list.commands) {
    if (cmd.indexCount == 0) continue;
    if (static_cast<std::size_t>(cmd.firstIndex) + cmd.indexCount > list.indices.size())
      throw std::out_of_range("draw command indexes past the end of the draw list");
    SDL_Texture* texture = nullptr;
    if (cmd.texture) {
      auto it = textures_.find(cmd.texture);
      if (it == textures_.end()) {
        log::Warning("Draw list uses destroyed texture ", cmd.texture);
        continue;
      }
      texture = it->second;
    }
    if (cmd.clip) {
      if (cmd.clip->width <= 0 || cmd.clip->height <= 0) continue;
      // Relative to the viewport, as the vertices are.
      const SDL_Rect clip{cmd.clip->x, cmd.clip->y, cmd.clip->width, cmd.clip->height};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           list.indices.data() + cmd.firstIndex,
                           static_cast<int>(cmd.indexCount)) != 0)
      Fail("SDL_RenderGeometry");
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::Render(const DrawList& list, Color clear) {
  Draw(list, clear);
  if (surface_) {
    SDL_RenderFlush(renderer_);
    return;
  }
  SDL_RenderPresent(renderer_);
  lastList_.vertices = list.vertices;
  lastList_.indices = list.indices;
  lastList_.commands = list.commands;
  lastClear_ = clear;
}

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
