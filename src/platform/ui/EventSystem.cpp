#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// First node from `node` up whose active component implements H.
template <class H>
GameObject* FindHandlerNode(GameObject* node) {
  // Climbing lets a press on a label inside a button reach the button.
  for (; node; node = node->parent())
    for (const auto& c : node->components())
      if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return node;
  return nullptr;
}

// Calls `f` on every active handler H of the node; the list is copied so handlers can add or
// remove components.
template <class H, class F>
void Each(GameObject* node, F f) {
  if (!node) return;
  std::vector<WeakRef<Component>> handlers;
  for (const auto& c : node->components())
    if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  // Each handler is checked again just before its call, since an earlier one may have destroyed or
  // disabled it.
  for (auto& ref : handlers)
    if (Component* c = ref.get(); c && c->IsActiveAndEnabled()) f(*dynamic_cast<H*>(c));
}

// The node's rect on screen; empty for a node without one.
Rect ScreenRect(const GameObject& node) {
  const RectTransform* rect = node.rectTransform();
  const Canvas* canvas = node.GetComponentInParent<Canvas>();
  if (!rect || !canvas) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 corner : rect->WorldCorners()) {
    const Vec2 s = canvas->WorldToScreen(corner);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void EventSystem::Reset() {
  hover_ = {};
  entered_.clear();
  pressTarget_ = clickTarget_ = dragTarget_ = {};
  dragging_ = eligibleForClick_ = false;
}

void EventSystem::SendEnterExit(GameObject* newHover, const PointerEventData& e) {
  // The chain runs from the hovered node to its root, and all of it counts as entered. Moving from
  // child B to child C of A sends an exit to B and an enter to C, while A hears nothing.
  std::vector<GameObject*> chain;
  for (GameObject* n = newHover; n; n = n->parent()) chain.push_back(n);
  // Exit nodes no longer under the pointer, innermost first.
  for (auto& ref : entered_) {
    GameObject* old = ref.get();
    if (old && std::find(chain.begin(), chain.end(), old) == chain.end())
      Each<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  }
  std::vector<WeakRef<GameObject>> now;
  // Walked backwards so parents are entered before their children.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    GameObject* n = *it;
    const bool was = std::any_of(entered_.begin(), entered_.end(),
                                 [n](const WeakRef<GameObject>& r) { return r.get() == n; });
    now.emplace_back(n);
    if (!was) Each<IPointerEnterHandler>(n, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
  entered_ = std::move(now);
  hover_ = newHover;
}

std::optional<Canvas::Hit> EventSystem::RaycastTopmost(Vec2 screen,
                                                       const std::vector<Canvas*>& canvases) {
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if ((*it)->IsActiveAndEnabled())
      if (auto h = (*it)->Raycast(screen)) return h;
  return std::nullopt;
}

void EventSystem::Process(const Input& input, const std::vector<Canvas*>& canvases) {
  // A frame that ends a press is seen where the press ended: the enter there belongs to the
  // press (the last letter of a swipe), and hover moves after it wait for the next frame.
  const bool ended = input.PrimaryPointerReleasedThisFrame() && !input.IsPointerPressed();
  const Vec2 screen = ended ? input.ReleasePosition() : input.PointerPosition();
  GameObject* hit = nullptr;
  Vec2 world{};
  if (const auto h = RaycastTopmost(screen, canvases)) {
    hit = &h->graphic->gameObject();
    world = h->world;
  } else if (!canvases.empty()) {
    world = canvases.back()->ScreenToWorld(screen);
  }

  PointerEventData e;
  e.screenPosition = screen;
  e.worldPosition = world;
  e.delta = world - lastWorld_;
  e.pressTarget = pressTarget_.get();
  e.dragging = dragging_;

  if (hit != hover_.get() ||
      entered_.size() != static_cast<std::size_t>(std::count_if(entered_.begin(), entered_.end(),
                                                                [](auto& r) { return r.get(); })))
    SendEnterExit(hit, e);

  if (input.PointerPressedThisFrame()) {
    pressScreen_ = screen;
    dragging_ = false;
    pressTarget_ = FindHandlerNode<IPointerDownHandler>(hit);
    clickTarget_ = FindHandlerNode<IPointerClickHandler>(hit);
    pressRect_ = clickTarget_.get() ? ScreenRect(*clickTarget_.get()) : Rect{};
    dragTarget_ = FindHandlerNode<IDragHandler>(hit);
    eligibleForClick_ = true;
    e.pressTarget = pressTarget_.get();
    Each<IPointerDownHandler>(pressTarget_.get(),
                              [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  }

  if (input.IsPointerPressed() && dragTarget_.get()) {
    if (!dragging_ && (screen - pressScreen_).Length() >= kDragThreshold) {
      dragging_ = true;
      eligibleForClick_ = false;
      e.dragging = true;
      Each<IDragHandler>(dragTarget_.get(), [&](IDragHandler& h) { h.OnBeginDrag(e); });
    } else if (dragging_) {
      Each<IDragHandler>(dragTarget_.get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
  }

  if (const Vec2 wheel = input.WheelDelta(); wheel.x != 0 || wheel.y != 0)
    Each<IScrollHandler>(FindHandlerNode<IScrollHandler>(hit),
                         [&](IScrollHandler& h) { h.OnScroll(e, wheel); });

  if (input.PrimaryPointerReleasedThisFrame()) {
    Each<IPointerUpHandler>(pressTarget_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (dragging_) Each<IDragHandler>(dragTarget_.get(), [&](IDragHandler& h) { h.OnEndDrag(e); });
    GameObject* clickNow = FindHandlerNode<IPointerClickHandler>(hit);
    // A press that began on a control counts wherever it ends within the ground the control's
    // rect swept while held, so a control that moved from under the pointer (a card rising into
    // place) still takes it.
    if (GameObject* pressed = clickTarget_.get();
        pressed && clickNow != pressed && pressed->activeInHierarchy()) {
      const Rect now = ScreenRect(*pressed);
      if (now.width > 0 && pressRect_.width > 0) {
        const float x0 = std::min(now.x, pressRect_.x), y0 = std::min(now.y, pressRect_.y);
        const Rect swept{x0, y0, std::max(now.xMax(), pressRect_.xMax()) - x0,
                         std::max(now.yMax(), pressRect_.yMax()) - y0};
        if (swept.Contains(screen)) clickNow = pressed;
      }
    }
    if (eligibleForClick_ && clickNow && clickNow == clickTarget_.get())
      Each<IPointerClickHandler>(clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    pressTarget_ = clickTarget_ = dragTarget_ = {};
    dragging_ = eligibleForClick_ = false;
  }
  lastWorld_ = world;
}

}  // namespace platform
