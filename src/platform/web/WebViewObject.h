#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/web/WebView.h"

namespace platform {
class Input;
}  // namespace platform

namespace platform::web {

class PagePicture;

// A page shown in the node's rect: each frame the view is sized to the rect's pixels, its work
// pumped and its picture put on the node's image, so the page is part of the game's own frame.
// Presses, drags and the wheel over the rect reach the page.
class WebViewObject : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IDragHandler {
 public:
  // Set by the template.
  PagePicture* surface = nullptr;

  // `input` (optional) brings the mouse wheel.
  void Open(std::unique_ptr<IWebView> view, Input* input);
  IWebView* view() const { return view_.get(); }

  void Load(const std::string& url);
  // Fades in (or out) over `transition` seconds of real time; `done` runs when a hide ends.
  void Show(float transition);
  void Hide(float transition, std::function<void()> done = {});
  bool Shown() const { return shown_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Vec2 ToView(Vec2 screen) const;
  // The rect on screen in viewport pixels: top-left corner and size.
  Rect ScreenRect() const;

  std::unique_ptr<IWebView> view_;
  Input* input_ = nullptr;
  bool shown_ = false;
  int width_ = 0, height_ = 0;
  Vec2 at_{-1, -1};
  double zoom_ = 0;
};

}  // namespace platform::web
