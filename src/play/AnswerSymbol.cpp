/*
 * Plays the reveal of one letter cell, fading and scaling the picture and its background together.
 * The index has to be set before either animation starts, since both take their delay from it.
 * Either graphic may be missing and is then skipped.
 */
#include "play/AnswerSymbol.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace play {

void AnswerSymbol::SetSprite(platform::SpritePtr sprite) {
  if (image) image->SetSprite(std::move(sprite));
}

bool AnswerSymbol::HasPicture() const {
  return image && image->sprite() != nullptr;
}

void AnswerSymbol::FadeImage(float fade, float duration) {
  if (fade == 1) isCompleted = true;
  const float delay = static_cast<float>(index) * kStagger;
  for (platform::Graphic* g : {static_cast<platform::Graphic*>(image), background}) {
    if (!g) continue;
    platform::Tween::Fade(*g, fade, duration)
        .SetEase(platform::Ease::Linear)
        .SetDelay(delay)
        .SetUpdate(true);
  }
}

// Jumps to the enlarged size at once and shrinks back, so the resting scale is read before it is
// overwritten. With scale 3 and index 2 the cell stays at three times its size for 0.2 s, then
// settles.
void AnswerSymbol::ChangeScale(float scale, float duration) {
  const float delay = static_cast<float>(index) * kStagger;
  for (platform::Graphic* g : {static_cast<platform::Graphic*>(image), background}) {
    if (!g) continue;
    platform::Transform& t = g->transform();
    const platform::Vec3 rest = t.LocalScale();
    t.SetLocalScale(rest * scale);
    platform::Tween::Scale(t, rest, duration)
        .SetEase(platform::Ease::OutCubic)
        .SetDelay(delay)
        .SetUpdate(true);
  }
}

}  // namespace play
