/*
 * Bobs a hand node up and down while the component is enabled. OnEnable records the height before
 * the endless tween starts, and OnDisable kills the tween before putting that height back, since a
 * running tween would move the hand again.
 */
#include "tutorial/TutorialHand.h"

#include "platform/core/GameObject.h"

namespace tutorial {

void TutorialHand::OnEnable() {
  if (!handTransform) return;
  platform::Transform& t = handTransform->transform();
  restY = t.LocalPosition().y;
  bob = platform::Tween::LocalMoveY(t, endAnimationValue, kSeconds)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Yoyo)
            .SetUpdate(true);
}

void TutorialHand::OnDisable() {
  bob.Kill();
  // The next showing bobs from the same place.
  if (handTransform) {
    platform::Vec3 p = handTransform->transform().LocalPosition();
    p.y = restY;
    handTransform->transform().SetLocalPosition(p);
  }
}

}  // namespace tutorial
