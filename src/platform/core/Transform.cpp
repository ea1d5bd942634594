/*
 * Works out a node's local and world placement by walking up the owner chain on each call. Nothing
 * is cached, so a moved ancestor shows at once and each world query costs one step per ancestor.
 * Setters take a world value, remove the ancestors' share and store what is left.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace platform {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::LocalPosition() const {
  if (const RectTransform* rect = owner_.rectTransform()) {
    const Vec2 p = rect->PivotInParent();
    return {p.x, p.y, position_.z};
  }
  return position_;
}

// A rect is moved by the offset from its current pivot, not set outright: with the pivot at x 100
// and anchored x 10, a target of 130 gives anchored x 40.
void Transform::SetLocalPosition(Vec3 p) {
  if (RectTransform* rect = owner_.rectTransform()) {
    const Vec2 current = rect->PivotInParent();
    rect->SetAnchoredPosition(rect->anchoredPosition() + (p.xy() - current));
    position_.z = p.z;
    return;
  }
  position_ = p;
}

Affine Transform::LocalMatrix() const {
  return Affine::Trs(LocalPosition().xy(), rotation_, scale_.xy());
}

Affine Transform::LocalToWorld() const {
  Affine m = LocalMatrix();
  for (const Transform* t = parent(); t; t = t->parent()) m = t->LocalMatrix() * m;
  return m;
}

Vec3 Transform::Position() const {
  const Vec2 p = LocalToWorld().Apply({0, 0});
  float z = position_.z;
  for (const Transform* t = parent(); t; t = t->parent()) z += t->position_.z;
  return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  Vec2 local = p ? p->InverseTransformPoint(world.xy()) : world.xy();
  // World z is a plain sum up the chain: 5 under ancestors at 2 and 1 stores 2.
  float z = world.z;
  for (const Transform* t = p; t; t = t->parent()) z -= t->position_.z;
  SetLocalPosition({local.x, local.y, z});
}

float Transform::Rotation() const {
  float r = rotation_;
  for (const Transform* t = parent(); t; t = t->parent()) r += t->rotation_;
  return r;
}

void Transform::SetRotation(float degrees) {
  const Transform* p = parent();
  rotation_ = degrees - (p ? p->Rotation() : 0.0f);
}

Vec3 Transform::LossyScale() const {
  Vec3 s = scale_;
  for (const Transform* t = parent(); t; t = t->parent()) s = Scale(s, t->scale_);
  return s;
}

}  // namespace platform
