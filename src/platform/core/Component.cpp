/*
 * Forwards to the owner's transforms and switches a component on and off, pairing OnEnable with
 * OnDisable through onEnableCalled_.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform& Component::transform() const {
  return owner_->transform();
}
RectTransform* Component::rectTransform() const {
  return owner_->rectTransform();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // In an inactive node or before Awake just the flag changes; GameObject::PropagateActivity reads
  // it later and runs OnEnable then.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (enabled && !onEnableCalled_) {
    onEnableCalled_ = true;
    OnEnable();
  } else if (!enabled && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

}  // namespace platform
