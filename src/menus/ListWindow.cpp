/*
 * Maps the scroll offset to a range of rows and keeps nodes for that range. SetRows turns heights
 * into running tops, and Refresh searches those, releases rows that left the range, then acquires
 * and places missing ones. `scroll` and `acquire` must be set before any row appears.
 */
#include "menus/ListWindow.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace menus {

void ListWindow::SetRows(const std::vector<float>& heights) {
  Clear();
  tops.reserve(heights.size() + 1);
  tops.push_back(0);
  // Heights 50, 80 and 100 give tops 0, 50, 130 and 230; the extra last entry is the total height
  // and closes the last row.
  for (float h : heights) tops.push_back(tops.back() + h);
  nodes.assign(heights.size(), nullptr);
  platform::GameObject* content = scroll ? scroll->content() : nullptr;
  if (content && content->rectTransform()) {
    platform::RectTransform& rect = *content->rectTransform();
    rect.SetSizeDelta({rect.sizeDelta().x, Height()});
    rect.SetAnchoredPosition({rect.anchoredPosition().x, 0});
  }
  Refresh();
}

void ListWindow::Clear() {
  for (int row = first; row < end; ++row) Release(row);
  first = end = 0;
  tops.clear();
  nodes.clear();
}

platform::GameObject* ListWindow::Shown(int row) const {
  return row >= first && row < end ? nodes[static_cast<std::size_t>(row)] : nullptr;
}

void ListWindow::Release(int row) {
  platform::GameObject*& node = nodes[static_cast<std::size_t>(row)];
  if (node && release) release(row, node);
  node = nullptr;
}

void ListWindow::Place(int row, platform::GameObject& node) const {
  platform::GameObject* content = scroll->content();
  if (node.parent() != content) node.SetParent(content, false);
  platform::RectTransform& rect = node.EnsureRectTransform();
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  // Y grows upwards, so a row further down gets a more negative offset.
  rect.SetAnchoredPosition({0, -RowTop(row)});
  rect.SetSizeDelta({rect.sizeDelta().x, RowTop(row + 1) - RowTop(row)});
}

void ListWindow::Refresh() {
  if (!scroll || !acquire || RowCount() == 0) return;
  platform::GameObject* content = scroll->content();
  platform::GameObject* view = scroll->viewport();
  if (!content || !content->rectTransform() || !view->rectTransform()) return;
  // The content hangs from the view's top: its offset up is how far the list has scrolled.
  const float top = content->rectTransform()->anchoredPosition().y - margin;
  // `top` already lies one margin above the view, so two are added to reach one margin below it.
  const float bottom = top + view->rectTransform()->LocalRect().height + 2 * margin;
  const int rows = static_cast<int>(RowCount());
  // The last row starting at or above `top`: with tops 0, 50, 130, 230 and top 60, upper_bound
  // gives index 2, hence row 1. A negative `top` gives -1, clamped to 0.
  const int from = std::clamp(
      static_cast<int>(std::upper_bound(tops.begin(), tops.end(), top) - tops.begin()) - 1, 0,
      rows);
  // Exclusive end: a row starting exactly at `bottom` is left out.
  const int to = std::clamp(
      static_cast<int>(std::lower_bound(tops.begin(), tops.end(), bottom) - tops.begin()), from,
      rows);
  for (int row = first; row < end; ++row)
    if (row < from || row >= to) Release(row);
  // Rows in view are made at once; those in the margins a few a frame, nearest the view first,
  // so a fling does not make a screenful of rows in one frame.
  auto make = [&](int row) {
    platform::GameObject*& node = nodes[static_cast<std::size_t>(row)];
    // A row that already has a node costs no budget. A null from `acquire` does cost, and the row
    // is tried again at the next refresh.
    if (node) return false;
    node = acquire(row);
    if (node) Place(row, *node);
    return true;
  };
  const float viewTop = top + margin, viewBottom = bottom - margin;
  int viewFirst = from;
  while (viewFirst < to && RowTop(viewFirst + 1) <= viewTop) ++viewFirst;
  int viewEnd = viewFirst;
  while (viewEnd < to && RowTop(viewEnd) < viewBottom) make(viewEnd++);
  int budget = kMarginRowsPerFrame;
  // Works outwards, above then below: with rows 5 to 8 in view it tries 4, 9, 3, 10 until two are
  // made.
  for (int step = 1; budget > 0 && (viewFirst - step >= from || viewEnd - 1 + step < to); ++step) {
    if (viewFirst - step >= from && make(viewFirst - step)) --budget;
    if (budget > 0 && viewEnd - 1 + step < to && make(viewEnd - 1 + step)) --budget;
  }
  first = from;
  end = to;
}

}  // namespace menus
