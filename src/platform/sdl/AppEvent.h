#pragma once

namespace platform::sdl {

// Host events the game loop forwards to the engine (focus, pause, quit); pointer and keys go
// straight into platform::Input instead.
struct AppEvent {
  enum Kind { Quit, Focus, Pause } kind;
  bool value = false;
  bool operator==(const AppEvent&) const = default;
};

}  // namespace platform::sdl
