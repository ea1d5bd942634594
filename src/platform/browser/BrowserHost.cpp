/*
 * Connects the game to the web page it runs in: page measurements, canvas size, ICU data and the
 * scheduling of work. RunFrames hands one heap-held function to the browser, which runs it through
 * RunOneFrame and has each duration recorded on the page. CanvasFit takes its size from
 * PageViewport, and BetweenFrames queues single jobs outside the frame.
 */
#include "platform/browser/BrowserHost.h"

#include <SDL.h>
#include <emscripten.h>
#include <unicode/putil.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/sdl/SdlRenderer.h"

namespace platform::browser {

namespace {

EM_JS(int, qw_viewport_width, (), { return window.innerWidth | 0; });
EM_JS(int, qw_viewport_height, (), { return window.innerHeight | 0; });
EM_JS(char*, qw_page_folder, (), {
  const folder = new URL(".", location.href).href;
  const size = lengthBytesUTF8(folder) + 1;
  const out = _malloc(size);
  stringToUTF8(folder, out, size);
  return out;
});

// The last minute of frames' durations in milliseconds (Module.frameMs), for measuring.
EM_JS(void, qw_frame_took, (double ms), {
  const times = Module.frameMs || (Module.frameMs = []);
  times.push(ms);
  if (times.length > 3600) times.shift();
});

void RunOneFrame(void* frame) {
  const double start = emscripten_get_now();
  (*static_cast<std::function<void()>*>(frame))();
  qw_frame_took(emscripten_get_now() - start);
}

}  // namespace

void UseIcuData(const std::filesystem::path& folder) {
  // ICU keeps the pointer: a string that lives as long as the program.
  static std::string kept;
  kept = folder.string();
  u_setDataDirectory(kept.c_str());
}

ViewportSize PageViewport() {
  return {qw_viewport_width(), qw_viewport_height()};
}

// The letterbox offset is in output pixels like the point, so it is added before dividing: with
// vp.x 100 and scale 2, x 50 becomes 75.
Vec2 ViewportToCanvas(const sdl::SdlRenderer& renderer, Vec2 point) {
  const Vec2 scale = renderer.PixelScale();
  const ClipRect vp = renderer.Viewport();
  return {(point.x + static_cast<float>(vp.x)) / scale.x,
          (point.y + static_cast<float>(vp.y)) / scale.y};
}

std::string PageFolderAddress() {
  char* folder = qw_page_folder();
  std::string out = folder;
  std::free(folder);
  return out;
}

CanvasFit::CanvasFit(SDL_Window* window) : window_(window) {
  if (!window_) throw std::logic_error("CanvasFit needs a window");
  Update();
}

// applied_ starts at 0 by 0, so the first usable viewport counts as a change. A zero or negative
// size is ignored and the last one stays.
void CanvasFit::Update() {
  const ViewportSize now = PageViewport();
  if (now.width <= 0 || now.height <= 0) return;
  if (now.width == applied_.width && now.height == applied_.height) return;
  applied_ = now;
  SDL_SetWindowSize(window_, now.width, now.height);
}

void BetweenFrames(std::function<void()> work) {
  auto* kept = new std::function<void()>(std::move(work));
  emscripten_async_call(
      [](void* arg) {
        // Owns the function from here on, so it is freed once the job has run.
        std::unique_ptr<std::function<void()>> job(static_cast<std::function<void()>*>(arg));
        (*job)();
      },
      kept, 0);
}

void RunFrames(std::function<void()> frame) {
  auto* kept = new std::function<void()>(std::move(frame));
  // 0 frames per second: the browser's own animation frames (requestAnimationFrame).
  emscripten_set_main_loop_arg(RunOneFrame, kept, 0, 1);
  // The final argument 1 makes emscripten leave the call above by throwing a JavaScript exception,
  // so control does not come back here.
  __builtin_unreachable();
}

}  // namespace platform::browser
