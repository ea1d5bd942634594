/*
 * Drives one web view from a node: each LateUpdate passes the node's size, place and scale to the
 * view, pumps it and hands a new picture to the surface. Pointer events and the wheel reach the
 * view in its own pixels through ToView. shown_ gates that input and changes as soon as Show or
 * Hide is called, while the view itself stays visible until a fade-out ends. Open has to come
 * first, since Load does nothing without a view.
 */
#include "platform/web/WebViewObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/web/PagePicture.h"

namespace platform::web {

void WebViewObject::Open(std::unique_ptr<IWebView> view, Input* input) {
  view_ = std::move(view);
  input_ = input;
  if (surface) surface->SetAlpha(0);
}

void WebViewObject::Load(const std::string& url) {
  if (view_) view_->Load(url);
}

void WebViewObject::Show(float transition) {
  shown_ = true;
  if (view_) view_->SetVisible(true);
  if (!surface) return;
  // Without this, a hide still fading would end by hiding the view that was just shown.
  Tweens::Manager().Kill(surface);
  Tween::Fade(*surface, 1, transition).SetUpdate(true);
}

void WebViewObject::Hide(float transition, std::function<void()> done) {
  shown_ = false;
  if (!surface) {
    if (view_) view_->SetVisible(false);
    if (done) done();
    return;
  }
  Tweens::Manager().Kill(surface);
  // The view is hidden only when the fade ends, so the page can go on painting on the way out.
  // Without a surface, `done` has already run when Hide returns.
  Tween::Fade(*surface, 0, transition).SetUpdate(true).OnComplete([this, done = std::move(done)] {
    if (view_) view_->SetVisible(false);
    if (done) done();
  });
}

Rect WebViewObject::ScreenRect() const {
  const RectTransform* rect = rectTransform();
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!rect || !canvas) return {};
  // Starts inside out, so the first corner sets all four bounds. Corners from (10, 20) to (110,
  // 70) give {10, 20, 100, 50}; a turned node gives the box around it.
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (Vec2 corner : rect->WorldCorners()) {
    const Vec2 s = canvas->WorldToScreen(corner);
    minX = std::min(minX, s.x);
    minY = std::min(minY, s.y);
    maxX = std::max(maxX, s.x);
    maxY = std::max(maxY, s.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 WebViewObject::ToView(Vec2 screen) const {
  const Rect r = ScreenRect();
  return {screen.x - r.x, screen.y - r.y};
}

void WebViewObject::OnPointerDown(const PointerEventData& e) {
  if (view_ && shown_) view_->PointerDown(ToView(e.screenPosition));
}

void WebViewObject::OnPointerUp(const PointerEventData& e) {
  if (view_ && shown_) view_->PointerUp(ToView(e.screenPosition));
}

void WebViewObject::OnDrag(const PointerEventData& e) {
  if (view_ && shown_) view_->PointerMove(ToView(e.screenPosition));
}

void WebViewObject::LateUpdate() {
  if (!view_) return;
  const Rect r = ScreenRect();
  const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
  if (w > 0 && h > 0 && (w != width_ || h != height_)) {
    width_ = w;
    height_ = h;
    view_->Resize(w, h);
  }
  if (r.x != at_.x || r.y != at_.y) {
    at_ = {r.x, r.y};
    view_->MoveTo(at_);
  }
  // The page's text as large as the game's own: its pixels scaled as the canvas scales.
  if (const Canvas* canvas = gameObject().GetComponentInParent<Canvas>()) {
    const double zoom = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    // zoom_ starts at 0 and `zoom` is above 0, so the first frame with a canvas sends it.
    if (zoom != zoom_) {
      zoom_ = zoom;
      view_->SetZoom(zoom);
    }
  }
  if (shown_ && input_) {
    const Vec2 wheel = input_->WheelDelta();
    if ((wheel.x != 0 || wheel.y != 0) && r.Contains(input_->PointerPosition()))
      view_->Wheel(ToView(input_->PointerPosition()), wheel);
  }
  view_->Pump();
  std::shared_ptr<const Bitmap> pixels = view_->Pixels();
  // The view was pumped just above, so a picture finished there shows in this frame. Only pointers
  // are compared, not pixels.
  if (surface && pixels && pixels != surface->pixels()) surface->SetPixels(std::move(pixels));
}

void WebViewObject::OnDestroy() {
  // The completion of a hide captures `this`, so its fade must not outlive the object.
  if (surface) Tweens::Manager().Kill(surface);
}

}  // namespace platform::web
