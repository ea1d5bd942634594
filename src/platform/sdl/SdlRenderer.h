#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform::sdl {

// IRenderer on SDL_Renderer. Window mode draws the game 9:16 in the middle of the window with dark
// bars around it; offscreen mode draws with the software renderer into a surface the size of
// the viewport and needs no display.
class SdlRenderer : public IRenderer {
 public:
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
  // The window must outlive the renderer.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  Vec2 ViewportSize() const override;
  int MaxTextureSize() const override { return maxTexture_; }
  bool TexturesKeepTheirPixels() const override { return true; }
  // Bitmaps this large or larger are looked at for a fully opaque picture.
  static constexpr std::size_t kOpaqueCheckBytes = 256 * 1024;
  TextureId CreateTexture(const Bitmap& bitmap) override;
  void DestroyTexture(TextureId texture) override;
  void Render(const DrawList& list, Color clear) override;
  Bitmap ReadPixels() override;

  // Window mode: refits the viewport to the window's current pixel size.
  void UpdateViewport();
  // The game viewport in output pixels.
  ClipRect Viewport() const { return viewport_; }
  // Output pixels per window coordinate (above 1 on high-DPI screens).
  Vec2 PixelScale() const;
  // The viewport SDL's renderer has set now, in output pixels: SDL gives touch positions as
  // fractions of it (the game's viewport once a frame was drawn, the whole output before).
  ClipRect TouchArea() const;
  // Largest centred 9:16 rectangle inside an output of the given size.
  static ClipRect FitViewport(int outputWidth, int outputHeight);

  static constexpr Color kLetterbox = Color::Hex(0x0B0B12);
  // The software renderer names no limit of its own.
  static constexpr int kSoftwareMaxTexture = 16384;

 private:
  SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
  void Draw(const DrawList& list, Color clear);

  SDL_Window* window_;
  SDL_Surface* surface_;         // offscreen mode only
  std::size_t mappedBytes_ = 0;  // its pixels, mapped by Offscreen
  SDL_Renderer* renderer_;
  ClipRect viewport_;
  struct Texture {
    SDL_Texture* texture;
    int largestSide;
  };
  std::unordered_map<TextureId, Texture> textures_;
  int maxTexture_ = kSoftwareMaxTexture;
  bool software_ = false;
  TextureId nextTexture_ = 1;
  // A presented frame can't be read back, so window mode keeps the frame to draw it again.
  DrawList lastList_;
  Color lastClear_{0, 0, 0, 1};
};

}  // namespace platform::sdl
