#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/ui/Graphic.h"

namespace LineUI {

// A line of constant thickness through a list of points, with optional rounded joints.
class LineUI : public platform::Graphic {
 public:
  LineUI() { raycastTarget = false; }

  // Half the width: each edge lies this far from the centre line.
  float thickness = 1;
  // Extra vertex pairs per joint.
  int roundCount = 0;
  // Shared with the connector, so handing it over copies nothing.
  std::shared_ptr<const std::vector<platform::Vec2>> screenPositions;

  void SetLine(std::shared_ptr<const std::vector<platform::Vec2>> points);
  platform::RectTransform* RectTr() const { return rectTransform(); }
  void OnPopulateMesh(platform::Mesh& vh) const;

  // Degrees from the x axis to `direction`: positive above it, negative on or below it, 0 for
  // a direction of no length.
  static float DirectionAngle(platform::Vec2 direction);

 protected:
  void PopulateMesh(platform::Mesh& mesh, platform::RenderContext&) override {
    OnPopulateMesh(mesh);
  }
};

}  // namespace LineUI
