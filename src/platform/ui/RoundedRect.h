#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

// A filled rectangle with rounded corners and an optional vertical gradient, built as a mesh so
// panels, buttons and backgrounds need no picture. A radius of half the short side is a pill or
// a circle.
class RoundedRect : public Graphic {
 public:
  void SetCornerRadius(float radius);
  // Gradient from top to bottom; both white means the plain tint colour.
  void SetGradient(Color top, Color bottom);
  float cornerRadius() const { return radius_; }

 protected:
  void PopulateMesh(Mesh& mesh, RenderContext& context) override;

 private:
  float radius_ = 0;
  Color top_{}, bottom_{};
};

}  // namespace platform
