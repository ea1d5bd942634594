#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

// Where the window stood and how big it was when it last closed, kept as a short text in the
// player's store ("x y width height fullscreen"). Size and position are those of the window
// out of fullscreen, so leaving fullscreen at the next start finds the same window.
struct WindowPlacement {
  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
  };

  static constexpr int kMinWidth = 270;
  static constexpr int kMinHeight = 480;

  Rect rect;
  bool fullscreen = false;

  std::string ToText() const;
  // Anything but five whole numbers (the last 0 or 1) and a size of at least one pixel is
  // nothing: the window then opens at its default place.
  static std::optional<WindowPlacement> Parse(std::string_view text);

  // The placement moved onto the displays there are now: kept where a good part of its title
  // bar is on one, else centred on the first; never larger than the display it lands on, never
  // smaller than the minimum. With no display the placement stays as it is.
  WindowPlacement FitTo(const std::vector<Rect>& displays) const;

  // A first window with nothing stored: the largest exact 9:16 size within this share of the
  // usable height (and within the usable width), centred there.
  static constexpr double kFirstShareOfHeight = 0.85;
  static Rect FirstWindow(const Rect& usable);

  bool operator==(const WindowPlacement&) const = default;
};

}  // namespace platform::sdl
