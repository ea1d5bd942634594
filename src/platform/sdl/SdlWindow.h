#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/sdl/AppEvent.h"
#include "platform/sdl/SdlRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace platform::sdl {

struct WindowOptions {
  std::string title = "Quorvel Words";
  int width = 450;
  int height = 800;
  bool hidden = false;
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

  // Window coordinates to viewport pixels (letterbox offset removed, high-DPI scaled).
  Vec2 WindowToViewport(float x, float y) const;

 private:
  Vec2 NormalizedToViewport(float x, float y) const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::optional<std::int64_t> finger_;  // the one touch that drives the pointer
  bool minimized_ = false;
};

}  // namespace platform::sdl
