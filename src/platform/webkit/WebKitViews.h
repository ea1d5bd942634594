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
  // Where the compiled content rules live: a folder of this run's own (mode 0700) under
  // $XDG_RUNTIME_DIR, else the user's cache, removed when the factory goes; those that killed
  // runs left behind are removed by the next start.
  const std::string& filterFolder() const { return filterFolder_; }

 private:
  WebKitViews() = default;
  std::string filterFolder_;
  int lock_ = -1;
};

// The content rules that block every load but those of the page's own scheme, whose files are
// served only from inside the page's folder (WebKit's content blocker format).
std::string PageOnlyRules();

}  // namespace platform::webkit
