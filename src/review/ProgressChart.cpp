/*
 * Stores the counts and marks the mesh dirty; PopulateMesh then rebuilds the bars, scaled to the
 * largest count.
 */
#include "review/ProgressChart.h"

#include <algorithm>

#include "platform/core/RectTransform.h"
#include "platform/ui/Mesh.h"

namespace review {

void ProgressChart::SetValues(std::vector<int> counts) {
  values = std::move(counts);
  SetVerticesDirty();
}

void ProgressChart::PopulateMesh(platform::Mesh& mesh, platform::RenderContext&) {
  mesh.Clear();
  const platform::RectTransform* rect = rectTransform();
  if (!rect || values.empty()) return;
  const platform::Rect area = rect->LocalRect();
  // At least 1, so a row of zeros does not divide by zero below.
  const int most = std::max(1, *std::max_element(values.begin(), values.end()));
  const float n = static_cast<float>(values.size());
  // The bars and the gaps between them fill the width exactly: 7 bars in 910 units give 910 / 9.1
  // = 100 for a bar and 135 for a step, and the last bar ends at 6 * 135 + 100 = 910.
  const float bar = area.width / (n + (n - 1) * kGapToBar);
  const float step = bar * (1 + kGapToBar);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const bool empty = values[i] <= 0;
    const float height =
        empty ? kStub : std::max(kStub, area.height * static_cast<float>(values[i]) / most);
    const platform::Color white{1, 1, 1, empty ? kEmptyAlpha : 1.0f};
    mesh.AddRect({area.x + step * static_cast<float>(i), area.y, bar, height}, white);
  }
}

}  // namespace review
