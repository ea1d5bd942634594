#pragma once

#include <memory>
#include <string>

#include "platform/web/WebView.h"

namespace platform::webkit {

// Pages drawn by WebKitGTK in an offscreen GTK window, their pictures taken as snapshots. GTK
// runs on the game's thread: each view's Pump() runs the pending GLib work without waiting, so
// no second thread or process of ours has to share the page (WebKit runs its own web process).
class WebKitViews : public web::IWebViewFactory {
 public:
  // Null when GTK cannot start (no display).
  static std::unique_ptr<WebKitViews> Start();
  ~WebKitViews() override;

  std::unique_ptr<web::IWebView> Create(const web::WebViewSettings& settings) override;

 private:
  WebKitViews() = default;
  std::string filterFolder_;
};

// The content rules that block every load but those of files inside `folder` (WebKit's content
// blocker format).
std::string FolderOnlyRules(const std::filesystem::path& folder);

}  // namespace platform::webkit
