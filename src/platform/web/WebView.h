#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Vec.h"
#include "platform/render/Bitmap.h"

namespace platform::web {

struct WebViewSettings {
  bool javaScript = true;
  // The only folder the page may read from; a load of anything else is refused.
  std::filesystem::path allowedFolder;
};

// Where a page goes: drawn inside the game's frame, handed to the system browser, or nowhere
// (a headless run without a display).
enum class Presentation { Embedded, SystemBrowser, None };

// One page. Positions are pixels of the view, from its top-left corner.
class IWebView {
 public:
  virtual ~IWebView() = default;
  virtual Presentation presentation() const = 0;
  virtual void Load(const std::string& url) = 0;
  virtual std::string Url() const = 0;
  virtual void Resize(int width, int height) = 0;
  // Where the view's top-left corner is on the screen, in viewport pixels: for a view the
  // platform lays over the game rather than drawing into it.
  virtual void MoveTo(Vec2 /*topLeft*/) {}
  // How much larger than its own pixels the page draws (text and boxes alike), so it matches
  // the game's scale on the screen.
  virtual void SetZoom(double /*zoom*/) {}
  // A hidden view keeps its page but stops painting.
  virtual void SetVisible(bool visible) = 0;
  virtual void PointerDown(Vec2 at) = 0;
  virtual void PointerMove(Vec2 at) = 0;
  virtual void PointerUp(Vec2 at) = 0;
  virtual void Wheel(Vec2 at, Vec2 delta) = 0;
  // Runs the page's pending work without blocking; called once a frame.
  virtual void Pump() = 0;
  // The page's latest picture (null before the first paint); a new pointer when it changed.
  virtual std::shared_ptr<const Bitmap> Pixels() const = 0;
};

class IWebViewFactory {
 public:
  virtual ~IWebViewFactory() = default;
  virtual std::unique_ptr<IWebView> Create(const WebViewSettings& settings) = 0;
};

// "file://" and the absolute path, every byte outside the unreserved set and "/" percent-encoded.
std::string FileUrl(const std::filesystem::path& file);
// The path of a "file://" address, decoded; empty for any other address or a malformed one.
std::filesystem::path PathOfFileUrl(std::string_view url);
// A query value: every byte outside the unreserved set percent-encoded.
std::string EncodeQueryValue(std::string_view value);
// Whether `url` names a file inside `folder` (after resolving "..", query and fragment cut).
bool IsFileInside(std::string_view url, const std::filesystem::path& folder);
// Where a site that serves `folder` under `site` (e.g. "dist/") has the file `url` names:
// `site` + its path below the folder as FileUrl writes it, the query and fragment as given;
// empty unless the file is inside the folder.
std::string SiteAddress(std::string_view url, const std::filesystem::path& folder,
                        std::string_view site);

}  // namespace platform::web
