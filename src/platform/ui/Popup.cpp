/*
 * Keeps one process-wide list of enabled popups and stacks their canvases. Awake settles a popup's
 * canvas and resting order, OnEnable lifts it over those already open and lists it, and OnDisable
 * undoes both. The queries filter that list by IsOpen and sort by canvas order, so the last entry
 * is the one on top.
 */
#include "platform/ui/Popup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

std::vector<Popup*>& Registry() {
  static std::vector<Popup*> popups;
  return popups;
}

std::uint64_t NextOpening() {
  static std::uint64_t count = 0;
  return ++count;
}

int RootOrder(const GameObject& node) {
  const GameObject* root = &node;
  while (root->parent()) root = root->parent();
  const auto* canvas = root->GetComponent<Canvas>();
  return canvas ? canvas->sortingOrder : 0;
}

// Orders can tie, since a popup on its way out is ignored when the next one is raised; the later
// opening then counts as drawn on top.
bool DrawnBefore(const Popup* a, const Popup* b) {
  const int orderA = a->canvas() ? a->canvas()->sortingOrder : 0;
  const int orderB = b->canvas() ? b->canvas()->sortingOrder : 0;
  if (orderA != orderB) return orderA < orderB;
  return a->OpenedAt() < b->OpenedAt();
}

}  // namespace

void Popup::Back() {
  if (onBack) onBack();
}

bool Popup::IsOpen() const {
  return IsActiveAndEnabled() && !gameObject().IsDestroyRequested() && !(closing && closing());
}

void Popup::Awake() {
  canvas_ = gameObject().GetComponent<Canvas>();
  if (!canvas_) {
    canvas_ = &gameObject().AddComponent<Canvas>();
    canvas_->sortingOrder = RootOrder(gameObject());
  }
  // Kept apart from the live order so that each opening starts from the same height instead of
  // climbing.
  restingOrder_ = canvas_->sortingOrder;
}

void Popup::OnEnable() {
  openedAt_ = NextOpening();
  if (canvas_) {
    int top = restingOrder_;
    // With a resting order of 10 and others open at 10 and 11, this one gets 12; a resting order
    // of 20 would stay 20.
    for (const Popup* other : Registry())
      if (other->canvas_ && other->canvas_ != canvas_ && other->IsOpen())
        top = std::max(top, other->canvas_->sortingOrder + 1);
    canvas_->sortingOrder = top;
  }
  Registry().push_back(this);
}

void Popup::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  if (canvas_) canvas_->sortingOrder = restingOrder_;
}

std::vector<Popup*> Popup::OpenIn(const std::vector<const Scene*>& scenes) {
  std::vector<Popup*> out;
  for (Popup* popup : Registry())
    if (popup->IsOpen() &&
        std::find(scenes.begin(), scenes.end(), popup->gameObject().scene()) != scenes.end())
      out.push_back(popup);
  std::stable_sort(out.begin(), out.end(), DrawnBefore);
  return out;
}

Popup* Popup::TopIn(const std::vector<const Scene*>& scenes) {
  const auto open = OpenIn(scenes);
  return open.empty() ? nullptr : open.back();
}

bool Popup::AnyOpen() {
  return std::any_of(Registry().begin(), Registry().end(),
                     [](const Popup* popup) { return popup->IsOpen(); });
}

}  // namespace platform
