/*
 * Answers hit questions by running the event system's raycast over canvases fetched afresh for
 * each test, so no list of them goes stale here.
 */
#include "platform/ui/ScreenHitTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

GameObject* ScreenHitTest::TopmostAt(Vec2 screen) const {
  const auto hit = EventSystem::RaycastTopmost(screen, canvases_());
  return hit ? &hit->graphic->gameObject() : nullptr;
}

bool ScreenHitTest::Reaches(const GameObject& node) const {
  if (!node.activeInHierarchy()) return false;
  const Canvas* canvas = node.GetComponentInParent<Canvas>();
  if (!canvas) return false;
  Vec2 world = node.transform().Position().xy();
  if (const RectTransform* rect = node.rectTransform()) {
    // Opposite corners average to the rect's centre, wherever its pivot lies.
    const auto corners = rect->WorldCorners();
    world = (corners[0] + corners[2]) * 0.5f;
  }
  // Climbing from the hit accepts descendants of the node; anything else on top fails.
  for (const GameObject* hit = TopmostAt(canvas->WorldToScreen(world)); hit; hit = hit->parent())
    if (hit == &node) return true;
  return false;
}

}  // namespace platform
