/*
 * Each scroll movement rearms a countdown and shows the bar; Update runs the countdown in unscaled
 * time and hides the bar when it drops below zero.
 */
#include "menus/ScrollHider.h"

#include "menus/GraphicFade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace menus {

void ScrollHider::Start() {
  if (!scrollbar) return;
  // Only graphics that take the pointer at the start are kept, so SetInteractive never turns it on
  // for the others.
  for (platform::Graphic* g : scrollbar->GetComponentsInChildren<platform::Graphic>(true))
    if (g->raycastTarget) targets.push_back(g);
}

void ScrollHider::OnValueChanged() {
  timer = startTimer;
  Fade(1);
  SetInteractive(true);
}

void ScrollHider::Update() {
  if (timer >= 0) {
    timer -= platform::Time::UnscaledDeltaTime();
    return;
  }
  Fade(0);
  SetInteractive(false);
  timer = startTimer;
}

void ScrollHider::OnDestroy() {
  for (platform::Tween& t : fadesTween) t.Kill();
  fadesTween.clear();
}

void ScrollHider::Fade(float alpha) {
  // The old handles are killed before the list is replaced.
  for (platform::Tween& t : fadesTween) t.Kill();
  fadesTween.clear();
  if (scrollbar) fadesTween = menus::FadeGraphics(*scrollbar, alpha, FadeDuration);
}

void ScrollHider::SetInteractive(bool on) {
  interactive = on;
  for (platform::Graphic* g : targets) g->raycastTarget = on;
}

}  // namespace menus
