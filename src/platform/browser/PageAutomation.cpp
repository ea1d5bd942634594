/*
 * Lets scripts on the page read the game's state and find where a target stands on the canvas. The
 * exported C functions reach the game through `current`, which the PageAutomation constructor
 * sets, and return JSON text held in the shared `answer`.
 */
#include "platform/browser/PageAutomation.h"

#include <emscripten.h>

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/browser/BrowserHost.h"
#include "platform/engine/StateDump.h"
#include "platform/sdl/SdlWindow.h"

namespace platform::browser {

namespace {

const PageAutomation* current = nullptr;
// The answer stays readable until the next call: the page copies it out at once.
std::string answer;

}  // namespace

PageAutomation::PageAutomation(Engine& engine, sdl::SdlWindow& window, ScreenPoint screenPoint)
    : engine_(engine), window_(window), screenPoint_(std::move(screenPoint)) {
  current = this;
}

// If a newer instance has registered since, its pointer is left in place.
PageAutomation::~PageAutomation() {
  if (current == this) current = nullptr;
}

std::string PageAutomation::State() const {
  return StateDump::Capture(engine_).dump();
}

// A std::exception thrown while locating the target becomes an "error" object with the target's
// name, so it does not escape into the page's call.
std::string PageAutomation::Point(const std::string& target) const {
  try {
    const Vec2 p = ViewportToCanvas(window_.renderer(), screenPoint_(target));
    return nlohmann::json{{"point", {p.x, p.y}}}.dump();
  } catch (const std::exception& e) {
    return nlohmann::json{{"error", target + ": " + e.what()}}.dump();
  }
}

}  // namespace platform::browser

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qw_automation_state() {
  using platform::browser::answer;
  // Before the game has started this is the JSON text null, which the page can still parse.
  answer = platform::browser::current ? platform::browser::current->State() : "null";
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* qw_automation_point(const char* target) {
  using platform::browser::answer;
  answer = platform::browser::current ? platform::browser::current->Point(target ? target : "")
                                      : R"({"error":"the game has not started"})";
  return answer.c_str();
}
}
