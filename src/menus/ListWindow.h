#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class ScrollRect;
}  // namespace platform

namespace menus {

// Keeps nodes only for the rows of a long vertical list that are in view or near it, so a list
// of thousands costs what a screenful costs. The rows have known heights and lie top to bottom in
// the scroll view's content, which hangs from the top of its viewport (pivot and anchors at the
// top). `acquire` gives a node for a row (new or reused); `release` takes back one that left
// the window. Rows are placed by the window; the content is sized to hold them all.
class ListWindow : public platform::Component {
 public:
  // Set by the scene.
  platform::ScrollRect* scroll = nullptr;
  // How far beyond each edge of the view rows are kept, in the content's units, so a fling
  // does not show a row being made.
  float margin = 300;
  // Rows in the margins made in one refresh at most; rows in view are always made.
  static constexpr int kMarginRowsPerFrame = 2;

  std::function<platform::GameObject*(int row)> acquire;
  std::function<void(int row, platform::GameObject* node)> release;

  // Releases every row shown, then lays out these (height by row) from the top.
  void SetRows(const std::vector<float>& heights);
  // Releases every row shown and forgets the rows.
  void Clear();
  // Matches the rows shown to the view as it is now (also run at every late update).
  void Refresh();

  std::size_t RowCount() const { return tops.empty() ? 0 : tops.size() - 1; }
  float RowTop(int row) const { return tops[static_cast<std::size_t>(row)]; }
  float Height() const { return tops.empty() ? 0 : tops.back(); }
  // The node shown for a row, or null when the row is outside the window (or, in a margin,
  // not made yet).
  platform::GameObject* Shown(int row) const;
  int FirstShown() const { return first; }
  int EndShown() const { return end; }

 protected:
  void LateUpdate() override { Refresh(); }

 private:
  void Release(int row);
  void Place(int row, platform::GameObject& node) const;

  std::vector<float> tops;  // row i spans [tops[i], tops[i + 1]) from the content's top
  std::vector<platform::GameObject*> nodes;
  int first = 0, end = 0;  // the rows shown: [first, end)
};

}  // namespace menus
