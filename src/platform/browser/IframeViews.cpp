/*
 * Shows web pages as iframes laid over the game's canvas. IframeViews creates the views and turns
 * file addresses into site addresses; each IframeView owns one iframe, which the script keeps in
 * Module.pageFrames under a number. Load, placement and visibility calls go to the script with
 * that number, while pointer and wheel input is left to the iframe itself.
 */
#include "platform/browser/IframeViews.h"

#include <emscripten.h>

#include <utility>

#include "platform/log/Log.h"

// The frame starts hidden and without an address, so nothing shows before SetVisible(true). The
// table holds both the counter `next` and the frames, numbered from 1.
EM_JS(int, qw_iframe_create, (), {
  const frame = document.createElement("iframe");
  frame.setAttribute("sandbox", "allow-scripts allow-same-origin");
  frame.setAttribute("referrerpolicy", "no-referrer");
  frame.setAttribute("allow", "");
  frame.className = "game-page";
  frame.hidden = true;
  document.body.appendChild(frame);
  Module.pageFrames = Module.pageFrames || {next : 1};
  const id = Module.pageFrames.next++;
  Module.pageFrames[id] = frame;
  return id;
});
EM_JS(void, qw_iframe_load, (int id, const char* src),
      { Module.pageFrames[id].src = UTF8ToString(src); });
EM_JS(void, qw_iframe_place, (int id, double x, double y, double width, double height), {
  const s = Module.pageFrames[id].style;
  s.left = x + "px";
  s.top = y + "px";
  s.width = width + "px";
  s.height = height + "px";
});
EM_JS(void, qw_iframe_show, (int id, int shown), { Module.pageFrames[id].hidden = !shown; });
// Takes the frame off the page and forgets its number, which the other functions must not be given
// afterwards.
EM_JS(void, qw_iframe_remove, (int id), {
  Module.pageFrames[id].remove();
  delete Module.pageFrames[id];
});

namespace platform::browser {

namespace {

class IframeView final : public web::IWebView {
 public:
  // owner and toPage are kept as references into the factory, so the IframeViews must outlive
  // every view it creates. Creating the view also adds its iframe to the page.
  IframeView(const IframeViews& owner, std::filesystem::path allowed,
             const std::function<Vec2(Vec2)>& toPage)
      : owner_(owner), allowed_(std::move(allowed)), toPage_(toPage), id_(qw_iframe_create()) {}
  ~IframeView() override { qw_iframe_remove(id_); }
  // A copy would hold the same id, and both destructors would remove the one iframe.
  IframeView(const IframeView&) = delete;
  IframeView& operator=(const IframeView&) = delete;

  // Laid over the game: the game draws nothing of it and hides its "in the browser" notice.
  web::Presentation presentation() const override { return web::Presentation::Embedded; }
  // A refused address is logged and changes nothing: the frame keeps its page and Url() still
  // gives the last address accepted.
  void Load(const std::string& url) override {
    const std::string address = owner_.SiteAddress(url, allowed_);
    if (address.empty()) {
      log::Warning("the page ", url, " is not a file of ", allowed_.string(), "; not loaded");
      return;
    }
    url_ = url;
    qw_iframe_load(id_, address.c_str());
  }
  std::string Url() const override { return url_; }
  void Resize(int width, int height) override {
    size_ = {static_cast<float>(width), static_cast<float>(height)};
    Place();
  }
  void MoveTo(Vec2 topLeft) override {
    at_ = topLeft;
    Place();
  }
  void SetVisible(bool visible) override { qw_iframe_show(id_, visible ? 1 : 0); }
  // The frame has the touches over it; the game passes none on.
  void PointerDown(Vec2) override {}
  void PointerMove(Vec2) override {}
  void PointerUp(Vec2) override {}
  void Wheel(Vec2, Vec2) override {}
  void Pump() override {}
  std::shared_ptr<const Bitmap> Pixels() const override { return nullptr; }

 private:
  // Both corners are converted and the size taken from their difference, so the size follows the
  // page's scale too. If toPage_ maps x to (x + 100) / 2, a view at x 50 and 200 wide goes to 75
  // with width 100.
  void Place() {
    const Vec2 a = toPage_(at_), b = toPage_({at_.x + size_.x, at_.y + size_.y});
    qw_iframe_place(id_, a.x, a.y, b.x - a.x, b.y - a.y);
  }

  const IframeViews& owner_;
  std::filesystem::path allowed_;
  const std::function<Vec2(Vec2)>& toPage_;
  int id_;
  std::string url_;
  Vec2 at_{0, 0}, size_{0, 0};
};

}  // namespace

IframeViews::IframeViews(std::filesystem::path folder, std::string site,
                         std::function<Vec2(Vec2)> toPage)
    : folder_(std::move(folder)), site_(std::move(site)), toPage_(std::move(toPage)) {}

std::unique_ptr<web::IWebView> IframeViews::Create(const web::WebViewSettings& settings) {
  return std::make_unique<IframeView>(*this, settings.allowedFolder, toPage_);
}

std::string IframeViews::SiteAddress(const std::string& url,
                                     const std::filesystem::path& allowed) const {
  // An empty allowed folder permits no file, rather than lifting the limit.
  if (allowed.empty() || !web::IsFileInside(url, allowed)) return "";
  return web::SiteAddress(url, folder_, site_);
}

}  // namespace platform::browser
