/*
 * Picks a random praise text, then queues both the drop and the exit of the popup at once, and
 * destroys its object when the exit completes. The two tweens move the same anchored position and
 * are ordered only by the exit's delay.
 */
#include "play/EncourageTextAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace play {

void EncourageTextAnimation::Start() {
  if (text && !textStrings.empty()) {
    std::size_t chosen = 0;
    int best = kWordKeys;
    for (std::size_t i = 0; i < textStrings.size(); ++i) {
      const int key = platform::Random::Range(0, kWordKeys);
      if (key < best) best = key, chosen = i;
    }
    text->SetText(textStrings[chosen]);
  }
  platform::RectTransform* rect = rectTransform();
  const platform::GameObject* parent = gameObject().parent();
  if (!rect || !parent || !parent->rectTransform()) return;
  // Anchored to the middle of the screen: the middle is 0, above the top edge is off screen.
  const float offScreen =
      parent->rectTransform()->LocalRect().height / 2 + rect->LocalRect().height;
  // With a parent 1920 high and a popup 200 high, this starts it at 960 + 200 = 1160.
  rect->SetAnchoredPosition({rect->anchoredPosition().x, offScreen});
  platform::Tween::AnchorPos(*rect, {rect->anchoredPosition().x, 0}, kDropSeconds)
      .SetEase(platform::Ease::OutElastic, 1, 1);
  // The popup can be destroyed before the exit completes, so the callback holds a weak reference
  // and tests it.
  platform::WeakRef<EncourageTextAnimation> self(this);
  platform::Tween::AnchorPos(*rect, {rect->anchoredPosition().x, offScreen}, kLeaveSeconds)
      .SetDelay(kLeaveDelay)
      .SetEase(platform::Ease::InCubic)
      .OnComplete([self] {
        if (self) self->gameObject().Destroy();
      });
}

}  // namespace play
