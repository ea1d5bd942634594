/*
 * Records what is asked of web views and of the link launcher, so a test can check it without a
 * browser. Create notes the settings and returns a view that shares the factory's log; no page is
 * fetched, and pointer and wheel input is dropped.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/UrlLauncher.h"
#include "platform/web/WebView.h"

// A web view that remembers what it was asked. Every view of a factory writes to the factory's
// log, which outlives the views.
class FakeWebViews : public platform::web::IWebViewFactory {
 public:
  struct Log {
    std::vector<platform::web::WebViewSettings> settings;
    std::vector<std::string> loads;
    // Visibility, zoom and size keep the latest value from any view, while the lists and the pump
    // count add up over all of them.
    bool visible = false;
    double zoom = 0;
    int width = 0, height = 0;
    int pumps = 0;
    // Views now in existence: back at 0 once all those created are destroyed.
    int alive = 0;
  };

  class View : public platform::web::IWebView {
   public:
    explicit View(std::shared_ptr<Log> log) : log_(std::move(log)) { ++log_->alive; }
    ~View() override { --log_->alive; }
    platform::web::Presentation presentation() const override {
      return platform::web::Presentation::Embedded;
    }
    void Load(const std::string& url) override { log_->loads.push_back(url); }
    // Taken from the shared log, so it is the last address loaded by any view, or empty before the
    // first load.
    std::string Url() const override { return log_->loads.empty() ? "" : log_->loads.back(); }
    void Resize(int w, int h) override {
      log_->width = w;
      log_->height = h;
    }
    void SetVisible(bool visible) override { log_->visible = visible; }
    void SetZoom(double zoom) override { log_->zoom = zoom; }
    void PointerDown(platform::Vec2) override {}
    void PointerMove(platform::Vec2) override {}
    void PointerUp(platform::Vec2) override {}
    void Wheel(platform::Vec2, platform::Vec2) override {}
    void Pump() override { ++log_->pumps; }
    std::shared_ptr<const platform::Bitmap> Pixels() const override { return nullptr; }

   private:
    std::shared_ptr<Log> log_;
  };

  std::unique_ptr<platform::web::IWebView> Create(
      const platform::web::WebViewSettings& settings) override {
    log->settings.push_back(settings);
    return std::make_unique<View>(log);
  }

  std::shared_ptr<Log> log = std::make_shared<Log>();
};

class RecordingLauncher : public platform::IUrlLauncher {
 public:
  // Reports success, so callers take the path of a link that opened.
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};
