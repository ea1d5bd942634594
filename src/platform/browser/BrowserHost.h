#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/math/Vec.h"

struct SDL_Window;

namespace platform::sdl {
class SdlRenderer;
}

namespace platform::browser {

// ICU reads its data from one archive file shipped beside the game (`folder`/icudt*.dat).
void UseIcuData(const std::filesystem::path& folder);

// The page's viewport in CSS pixels: what the canvas fills.
struct ViewportSize {
  int width = 0, height = 0;
};
ViewportSize PageViewport();

// The address of the folder the page was loaded from ("https://host/game/"), no query.
std::string PageFolderAddress();

// A point of the game's viewport (output pixels inside the letterbox) in the canvas's CSS
// pixels, which is where the page sees it.
Vec2 ViewportToCanvas(const sdl::SdlRenderer& renderer, Vec2 point);

// Keeps the window (the canvas) the size of the page's viewport; SDL backs it with
// devicePixelRatio times as many pixels, and the renderer letterboxes 9:16 inside.
class CanvasFit {
 public:
  explicit CanvasFit(SDL_Window* window);
  // Call once a frame: resizes after the page did.
  void Update();

 private:
  SDL_Window* window_;
  ViewportSize applied_;
};

// Runs `work` as a task of its own after the current one (the frame) has ended, before the next
// frame where the browser has time.
void BetweenFrames(std::function<void()> work);

// Runs `frame` at each of the browser's animation frames, for ever: this never returns, and
// whatever the frames use must live on the heap. The page keeps the last 3,600 frames' durations
// in Module.frameMs (milliseconds).
[[noreturn]] void RunFrames(std::function<void()> frame);

}  // namespace platform::browser
