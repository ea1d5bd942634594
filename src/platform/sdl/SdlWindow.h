#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/sdl/AppEvent.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

namespace platform::sdl {

struct WindowOptions {
  std::string title = "Quorvel Words";
  int width = 450;
  int height = 800;
  bool hidden = false;
  // Where the window stood last time; moved onto the displays there are now. None: centred.
  std::optional<WindowPlacement> placement;
  // Without a placement, size the window to the first display (WindowPlacement::FirstWindow)
  // instead of width x height.
  bool fitDisplay = false;
};

// The game window and its renderer. Needs an SdlContext with kVideo.
class SdlWindow {
 public:
  explicit SdlWindow(const WindowOptions& options = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SdlRenderer& renderer() { return *renderer_; }
  SDL_Window* native() const { return window_; }

  // Drains SDL's queue: pointer and back key into `input`, the rest into `events`.
  void PollEvents(Input& input, std::vector<AppEvent>& events);
  void HandleEvent(const SDL_Event& event, Input& input, std::vector<AppEvent>& events);

  // F11: fullscreen on the window's display, or back to the window it was.
  void ToggleFullscreen();
  bool IsFullscreen() const;
  // Out of the taskbar and in front, as far as the window manager lets a window ask.
  void Raise();
  // What to keep for the next start: the window's place and size out of fullscreen.
  WindowPlacement Placement() const;

  // Window coordinates to viewport pixels (letterbox offset removed, high-DPI scaled).
  Vec2 WindowToViewport(float x, float y) const;

 private:
  // A finger's place, which SDL gives as a fraction of its renderer's viewport, in viewport pixels.
  Vec2 NormalizedToViewport(float x, float y) const;
  // Notes the window's place and size while it is a plain window.
  void RememberWindowed();

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::optional<std::int64_t> finger_;  // the one touch that drives the pointer
  bool minimized_ = false;
  WindowPlacement::Rect windowed_;
};

// A message in a box of its own, for when there is no game window to show it in.
void ShowMessage(const std::string& title, const std::string& text);

}  // namespace platform::sdl
