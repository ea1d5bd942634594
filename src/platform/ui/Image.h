#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite (or a plain colour when there is none) filling the node's rect.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Type type() const { return type_; }
  void SetType(Type type);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  void SetFillMethod(FillMethod method);
  // Fill starts from the left / bottom / top (radial: clockwise from the top).
  bool preserveAspect = false;
  void SetPreserveAspect(bool keep);
  // Resize the rect to the sprite's pixel size.
  void SetNativeSize();

  TextureId Texture(RenderContext& context) override;

 protected:
  void PopulateMesh(Mesh& mesh, RenderContext& context) override;

 private:
  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.0f;
};

}  // namespace platform
