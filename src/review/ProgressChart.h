#pragma once

#include <vector>

#include "platform/ui/Graphic.h"

namespace review {

// Reviews a day as a row of bars filling the node's rect, the oldest day on the left and today
// on the right; a day without reviews keeps a stub, so the row of days shows.
class ProgressChart : public platform::Graphic {
 public:
  ProgressChart() { raycastTarget = false; }

  void SetValues(std::vector<int> counts);
  const std::vector<int>& Values() const { return values; }

  static constexpr float kGapToBar = 0.35f;  // the gap between bars, as a share of a bar
  static constexpr float kStub = 3;          // height of an empty day, in local units
  static constexpr float kEmptyAlpha = 0.35f;

 protected:
  void PopulateMesh(platform::Mesh& mesh, platform::RenderContext& context) override;

 private:
  std::vector<int> values;
};

}  // namespace review
