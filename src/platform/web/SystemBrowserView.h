#pragma once

#include "platform/web/WebView.h"

namespace platform {
class IUrlLauncher;
}

namespace platform::web {

// Where no page can be drawn in the game: each load goes to the system browser, or, without a
// launcher (a run with no display), nowhere. There are never pixels.
class SystemBrowserView : public IWebView {
 public:
  explicit SystemBrowserView(IUrlLauncher* launcher) : launcher_(launcher) {}

  Presentation presentation() const override {
    return launcher_ ? Presentation::SystemBrowser : Presentation::None;
  }
  void Load(const std::string& url) override;
  std::string Url() const override { return url_; }
  void Resize(int, int) override {}
  void SetVisible(bool) override {}
  void PointerDown(Vec2) override {}
  void PointerMove(Vec2) override {}
  void PointerUp(Vec2) override {}
  void Wheel(Vec2, Vec2) override {}
  void Pump() override {}
  std::shared_ptr<const Bitmap> Pixels() const override { return nullptr; }

 private:
  IUrlLauncher* launcher_;
  std::string url_;
};

class SystemBrowserViews : public IWebViewFactory {
 public:
  explicit SystemBrowserViews(IUrlLauncher* launcher) : launcher_(launcher) {}
  std::unique_ptr<IWebView> Create(const WebViewSettings&) override {
    return std::make_unique<SystemBrowserView>(launcher_);
  }

 private:
  IUrlLauncher* launcher_;
};

}  // namespace platform::web
