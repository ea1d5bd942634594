#pragma once

namespace platform::sdl {

// Keeps SDL, SDL_image and SDL_ttf initialised while alive. Contexts nest: the libraries shut
// down when the last one goes. Without kVideo nothing needs a display, so offscreen rendering,
// text and images work in tests and headless runs.
class SdlContext {
 public:
  enum Subsystem : unsigned { kNone = 0, kVideo = 1u << 0, kAudio = 1u << 1 };

  explicit SdlContext(unsigned subsystems = kNone);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

 private:
  unsigned sdlFlags_ = 0;
};

}  // namespace platform::sdl
