/*
 * Keeps one point per selected tile plus a trailing point, and passes the list to the drawer.
 * SetVertex adds a tile, and each LateUpdate recomputes the trailing point and hands the list over
 * again. The drawer receives the shared vector itself, not a copy.
 */
#include "board/LineConnector.h"

#include "board/LineUI.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace board {

platform::Vec2 LineConnector::GetMousePosition() const {
  const platform::Vec2 screen = input ? input->PointerPosition() : platform::Vec2{};
  const platform::Vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
  return parent ? parent->gameObject().transform().InverseTransformPoint(world) : world;
}

platform::Vec2 LineConnector::TrailingPoint() const {
  // With points A, B and a trailing one, the size is 3 and index 1 is B, so a released line ends
  // on its last tile.
  if (!input || input->PointerHeldThisFrame() || vertex->size() < 2) return GetMousePosition();
  return (*vertex)[vertex->size() - 2];
}

void LineConnector::SetVertex(platform::Vec2 position) {
  // The first tile A gives [A, trailing]. For the next tile B the old trailing point is replaced,
  // giving [A, B], and a new one is added behind it.
  if (vertex->empty())
    vertex->push_back(position);
  else
    ReplaceVertex(position);
  // Pushed before TrailingPoint is asked, because that reads the second last entry, which must
  // already be the new tile.
  vertex->push_back(position);
  vertex->back() = TrailingPoint();
}

void LineConnector::ReplaceVertex(platform::Vec2 position) {
  RemoveLastVertex();
  vertex->push_back(position);
}

void LineConnector::RemoveLastVertex() {
  if (!vertex->empty()) vertex->pop_back();
}

void LineConnector::RemoveLine() {
  vertex->clear();
  // The empty list is handed over here because UpdateLine returns early when there are no points.
  Hand();
}

void LineConnector::UpdateLine() {
  if (vertex->empty()) return;
  vertex->back() = TrailingPoint();
  Hand();
}

void LineConnector::Hand() {
  if (drawLine) drawLine->SetLine(vertex);
}

}  // namespace board

template class platform::di::Injected<board::LineConnector>;
