#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/web/WebView.h"

namespace platform::browser {

// Pages in an iframe laid over the canvas where the game's view stands. The page's files are
// served beside the game: a file of `folder` in the page's file system is `site` + its path
// there (e.g. /resources/dist/index.html as dist/index.html). As on the desktop, only files of
// the view's allowed folder load. The frame is sandboxed to scripts and its own origin (the
// game's: the service worker serves it offline; it is the game's own page, whose content policy
// runs and loads only its own files): no pop-ups, forms or downloads, and no referrer is sent.
// The frame takes its own touches.
class IframeViews final : public web::IWebViewFactory {
 public:
  // `toPage` turns a point of the game's viewport into the canvas's CSS pixels.
  IframeViews(std::filesystem::path folder, std::string site, std::function<Vec2(Vec2)> toPage);
  std::unique_ptr<web::IWebView> Create(const web::WebViewSettings& settings) override;

  // The address the frame is given for a "file://" address of the game, or "" when the file is
  // not inside both `folder` and `allowed`.
  std::string SiteAddress(const std::string& url, const std::filesystem::path& allowed) const;

 private:
  std::filesystem::path folder_;
  std::string site_;
  std::function<Vec2(Vec2)> toPage_;
};

}  // namespace platform::browser
