/*
 * Turns pointer calls into hovered and pressed flags, shows the resulting state as a tint and a
 * scale, and fires onClick. The handlers change flags and call Refresh, which either applies the
 * state's colour at once or starts a fade that Update carries on. Apply multiplies the tint into
 * base_ and keeps the result in lastWritten_, which is how a colour set by other code is noticed.
 * A pointer click needs down, up and click in that order, because OnPointerUp arms OnPointerClick
 * through releasedInside_.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void Button::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Disabling drops a press in progress, so its release cannot click even if the button is enabled
  // again first; hovered_ stays, since the pointer has not moved.
  if (!interactable) pressed_ = releasedInside_ = false;
  Refresh(false);
}

Graphic* Button::targetGraphic() const {
  // An explicit target that is null or destroyed means no graphic at all, not a return to the
  // node's own.
  if (explicitTarget_) return target_.get();
  return gameObject().GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
  // Hand the old graphic back its own colour before tinting the new one.
  if (Graphic* old = targetGraphic(); old && old != graphic && haveBase_) old->SetColor(base_);
  // base_ belongs to the old graphic; clearing the flag makes Apply read the new one's colour even
  // if it happens to equal lastWritten_.
  haveBase_ = false;
  explicitTarget_ = true;
  target_ = graphic;
  Refresh(true);
}

Button::State Button::state() const {
  if (!interactable_) return State::Disabled;
  // A held press that slides off shows Normal and turns Pressed again when it comes back.
  if (pressed_ && hovered_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Button::Click() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  pressed_ = hovered_ = true;
  releasedInside_ = false;
  Refresh(false);
}

void Button::OnPointerUp(const PointerEventData&) {
  // Must be read before pressed_ is cleared, or no release would ever arm a click.
  releasedInside_ = pressed_ && hovered_;
  pressed_ = false;
  Refresh(false);
}

void Button::OnPointerClick(const PointerEventData&) {
  const bool armed = releasedInside_;
  releasedInside_ = false;
  if (armed) Click();
}

void Button::OnPointerEnter(const PointerEventData&) {
  hovered_ = true;
  Refresh(false);
}

void Button::OnPointerExit(const PointerEventData&) {
  hovered_ = false;
  Refresh(false);
}

void Button::OnEnable() {
  Refresh(true);
}

void Button::OnDisable() {
  hovered_ = pressed_ = releasedInside_ = false;
  // Reset by hand, because Refresh returns early for a button that is not active.
  fading_ = false;
  ApplyScale(false);
  if (transition == Transition::ColorTint) {
    tint_ = normalColor;
    Apply(tint_);
  }
}

void Button::Update() {
  if (transition != Transition::ColorTint) return;
  if (fading_) {
    fadeElapsed_ += Time::UnscaledDeltaTime();
    // With a fadeDuration of 0.1 and frames of 0.04 s, t goes 0.4, 0.8, then 1.2 clamped to 1,
    // which ends the fade exactly on fadeTo_.
    const float t = fadeDuration > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration) : 1.0f;
    tint_ = Lerp(fadeFrom_, fadeTo_, t);
    fading_ = t < 1.0f;
    Apply(tint_);
  } else if (Graphic* g = targetGraphic(); g && !(g->color() == lastWritten_)) {
    // Someone recoloured the graphic: that is the new base, tinted from the next frame on.
    Apply(tint_);
  }
}

Color Button::TintFor(State state) const {
  switch (state) {
    case State::Normal:
      return normalColor;
    case State::Highlighted:
      return highlightedColor;
    case State::Pressed:
      return pressedColor;
    case State::Disabled:
      return disabledColor;
  }
  return normalColor;
}

void Button::Refresh(bool instant) {
  if (!IsActiveAndEnabled()) return;
  ApplyScale(state() == State::Pressed);
  if (transition != Transition::ColorTint) return;
  const Color target = TintFor(state());
  if (instant || fadeDuration <= 0) {
    fading_ = false;
    tint_ = target;
    Apply(tint_);
  } else if (!(target == (fading_ ? fadeTo_ : tint_))) {
    // During a fade the new colour is compared with fadeTo_, so repeated refreshes don't restart
    // it; a changed goal starts from the current tint without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeElapsed_ = 0;
    fading_ = true;
  }
}

void Button::Apply(Color tint) {
  Graphic* g = targetGraphic();
  if (!g) return;
  // Reading the base only when the colour differs from our last write keeps tints from piling up.
  // A red of 0.5 tinted by 0.78 is written as 0.39; finding 0.39 later keeps 0.5 as base, while
  // finding 1.0 makes 1.0 the new base.
  if (!haveBase_ || !(g->color() == lastWritten_)) {
    base_ = g->color();
    haveBase_ = true;
  }
  lastWritten_ = Multiply(base_, tint);
  g->SetColor(lastWritten_);
}

void Button::ApplyScale(bool pressed) {
  // scaled_ lets restScale_ be captured once per press, so repeated refreshes don't shrink the
  // node further.
  if (pressed && !scaled_ && pressedScale != 1.0f) {
    restScale_ = transform().LocalScale();
    transform().SetLocalScale(
        {restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
    scaled_ = true;
  } else if (!pressed && scaled_) {
    transform().SetLocalScale(restScale_);
    scaled_ = false;
  }
}

}  // namespace platform
