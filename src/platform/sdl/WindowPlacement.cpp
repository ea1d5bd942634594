/*
 * Carries a window's position and size between runs as one line of text, and fits them to the
 * displays present. Parse accepts what ToText writes but knows nothing of displays, so a parsed
 * placement may lie off every screen until FitTo has run. FirstWindow works without any stored
 * placement.
 */
#include "platform/sdl/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace platform::sdl {

std::string WindowPlacement::ToText() const {
  return std::to_string(rect.x) + " " + std::to_string(rect.y) + " " + std::to_string(rect.width) +
         " " + std::to_string(rect.height) + " " + (fullscreen ? "1" : "0");
}

std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view text) {
  long long numbers[5] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (long long& n : numbers) {
    while (at < end && *at == ' ') ++at;
    const auto [next, ec] = std::from_chars(at, end, n);
    // Reading into 64 bits lets a value too large for int be refused here, so the casts below lose
    // nothing.
    if (ec != std::errc() || n < INT_MIN || n > INT_MAX) return std::nullopt;
    at = next;
  }
  if (at != end || numbers[2] < 1 || numbers[3] < 1 || (numbers[4] != 0 && numbers[4] != 1))
    return std::nullopt;
  WindowPlacement p;
  p.rect = {static_cast<int>(numbers[0]), static_cast<int>(numbers[1]),
            static_cast<int>(numbers[2]), static_cast<int>(numbers[3])};
  p.fullscreen = numbers[4] == 1;
  return p;
}

WindowPlacement WindowPlacement::FitTo(const std::vector<Rect>& displays) const {
  if (displays.empty()) return *this;
  // A title bar the player can still take hold of: 64 pixels of its top edge on a display.
  constexpr long long kGrip = 64;
  const Rect* home = nullptr;
  for (const Rect& d : displays) {
    const long long left = std::max<long long>(rect.x, d.x);
    // Summed in 64 bits, since Parse lets x and width each reach INT_MAX.
    const long long right = std::min<long long>(static_cast<long long>(rect.x) + rect.width,
                                                static_cast<long long>(d.x) + d.width);
    const bool topInside = rect.y >= d.y && rect.y < static_cast<long long>(d.y) + d.height;
    // A window narrower than the grip must show its full width. At x = -300 and width 350, only 50
    // pixels reach a display starting at 0, so that display is passed over.
    if (topInside && right - left >= std::min<long long>(kGrip, rect.width)) {
      home = &d;
      break;
    }
  }
  WindowPlacement out = *this;
  const Rect& display = home ? *home : displays.front();
  // The lower bound shrinks with the display because std::clamp needs low <= high: a display 200
  // wide gives 200 to 200.
  out.rect.width =
      std::clamp(rect.width, std::min(kMinWidth, display.width), std::max(display.width, 1));
  out.rect.height =
      std::clamp(rect.height, std::min(kMinHeight, display.height), std::max(display.height, 1));
  // Centring uses the size already clamped above.
  if (!home) {
    out.rect.x = display.x + (display.width - out.rect.width) / 2;
    out.rect.y = display.y + (display.height - out.rect.height) / 2;
  }
  return out;
}

// For a usable area of 1920 by 1080, 918 / 16 gives 57 steps, so the window is 513 by 912 at
// offset (703, 84).
WindowPlacement::Rect WindowPlacement::FirstWindow(const Rect& usable) {
  // Whole steps of 9 by 16 pixels keep the game's area free of letterbox bars.
  int steps = static_cast<int>(usable.height * kFirstShareOfHeight) / 16;
  steps = std::min(steps, usable.width / 9);
  // Applied last, so the minimum of 30 steps (270 by 480) wins over both limits above.
  steps = std::max(steps, kMinHeight / 16);
  const int width = steps * 9, height = steps * 16;
  return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width,
          height};
}

}  // namespace platform::sdl
