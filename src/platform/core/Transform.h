#pragma once

#include "platform/core/Affine.h"
#include "platform/math/Vec.h"

namespace platform {

class GameObject;

// Position, rotation about z (degrees, counter-clockwise) and scale of a node. World units are
// screen pixels with y pointing up. On a UI node the x/y position is kept by its RectTransform as
// the anchored position, so anchors and layout keep working while tweens move the node.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = degrees; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec3 LossyScale() const;

  Affine LocalMatrix() const;
  // The local matrix with the x/y position already known (tree walks).
  Affine LocalMatrixAt(Vec2 position) const {
    return Affine::Trs(position, rotation_, scale_.xy());
  }
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

 private:
  friend class RectTransform;
  friend class GameObject;
  GameObject& owner_;
  Vec3 position_{};  // x, y unused on UI nodes (see RectTransform::anchoredPosition)
  float rotation_ = 0;
  Vec3 scale_{1, 1, 1};
};

}  // namespace platform
