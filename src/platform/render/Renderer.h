#pragma once

#include <string>

#include "platform/math/Vec.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace platform {

// Draws a frame's draw list into the game viewport. The SDL backend draws into the window;
// the headless backend draws with SDL's software renderer into an offscreen surface.
class IRenderer {
 public:
  virtual ~IRenderer() = default;
  // Size of the game viewport in pixels (9:16 inside the window).
  virtual Vec2 ViewportSize() const = 0;
  // The largest side a texture may have; a bigger bitmap is scaled down to it.
  virtual int MaxTextureSize() const = 0;
  virtual TextureId CreateTexture(const Bitmap& bitmap) = 0;
  // Whether a texture keeps what it was made from for as long as it exists, so the bitmap
  // need not be kept beside it.
  virtual bool TexturesKeepTheirPixels() const { return false; }
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual void Render(const DrawList& list, Color clear) = 0;
  // Reads back the last rendered frame.
  virtual Bitmap ReadPixels() = 0;
};

}  // namespace platform
