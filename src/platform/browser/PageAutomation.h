#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/math/Vec.h"

namespace platform {
class Engine;
namespace sdl {
class SdlWindow;
}
}  // namespace platform

namespace platform::browser {

// What the page's own scripts may read of the running game, for its browser test: the state
// dump, and where a point that a script command would name (docs/automation.md: a node,
// "tile:H", "state:/json/pointer", "X,Y" in reference pixels) is on the page, in CSS pixels
// of the canvas. Read-only: nothing here presses anything.
//   Module.automation.state()        the dump as an object
//   Module.automation.point(target)  [x, y], or throws naming what was not found
class PageAutomation {
 public:
  // `screenPoint` turns a target into viewport pixels; it throws when nothing is there.
  using ScreenPoint = std::function<Vec2(const std::string& target)>;
  PageAutomation(Engine& engine, sdl::SdlWindow& window, ScreenPoint screenPoint);
  ~PageAutomation();
  PageAutomation(const PageAutomation&) = delete;
  PageAutomation& operator=(const PageAutomation&) = delete;

  std::string State() const;
  // {"point": [x, y]} in CSS pixels of the canvas, or {"error": "..."}.
  std::string Point(const std::string& target) const;

 private:
  Engine& engine_;
  sdl::SdlWindow& window_;
  ScreenPoint screenPoint_;
};

}  // namespace platform::browser
