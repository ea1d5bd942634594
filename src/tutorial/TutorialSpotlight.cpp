/*
 * Draws a dimming layer with holes over a tutorial's targets, and places the hand and the message
 * card around them. Show keeps weak references to the request's nodes, and LateUpdate measures
 * them again each frame in a fixed order: holes, target watch, hand, card. Measuring is done in
 * viewport pixels with y down, so nodes on different canvases can be compared. The holes are then
 * turned into this node's local units, which the mesh and the press test share. Before Show and
 * after Clear nothing is drawn and presses pass.
 */
#include "tutorial/TutorialSpotlight.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/ScreenHitTest.h"

namespace tutorial {

namespace {

// Looks only at the topmost ancestor: a canvas on a node in between is not considered, and the
// callers then get null.
const platform::Canvas* CanvasOf(const platform::GameObject& node) {
  const platform::GameObject* root = &node;
  while (root->parent()) root = root->parent();
  return root->GetComponent<platform::Canvas>();
}

}  // namespace

std::optional<TutorialSpotlight::ScreenRect> TutorialSpotlight::OnScreen(
    const platform::GameObject& node) {
  const platform::Canvas* canvas = CanvasOf(node);
  if (!canvas) return std::nullopt;
  // Starts inside out, so the first point added sets all four sides. A node without a
  // RectTransform adds one point and yields a rectangle of zero size.
  ScreenRect r{1e30f, 1e30f, -1e30f, -1e30f};
  auto add = [&](platform::Vec2 world) {
    const platform::Vec2 s = canvas->WorldToScreen(world);
    r.left = std::min(r.left, s.x);
    r.right = std::max(r.right, s.x);
    r.top = std::min(r.top, s.y);
    r.bottom = std::max(r.bottom, s.y);
  };
  if (const platform::RectTransform* rect = node.rectTransform())
    for (platform::Vec2 corner : rect->WorldCorners()) add(corner);
  else
    add(node.transform().Position().xy());
  return r;
}

bool TutorialSpotlight::Gone(const Ref& node) {
  return !node || node->IsDestroyRequested() || !node->activeInHierarchy();
}

float TutorialSpotlight::ScreenScale() const {
  const platform::Canvas* canvas = CanvasOf(gameObject());
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

// Converts through this layer's canvas, not the node's own, and keeps the node's z.
void TutorialSpotlight::SetScreenPosition(platform::GameObject& node, platform::Vec2 screen) const {
  const platform::Canvas* canvas = CanvasOf(gameObject());
  if (!canvas) return;
  const platform::Vec2 world = canvas->ScreenToWorld(screen);
  node.transform().SetPosition({world.x, world.y, node.transform().Position().z});
}

void TutorialSpotlight::Show(const Request& request) {
  showing = true;
  handShows = false;
  holeNodes.clear();
  for (platform::GameObject* node : request.holes)
    if (node) holeNodes.emplace_back(node);
  keepClear.clear();
  for (platform::GameObject* node : request.keepClear)
    if (node) keepClear.emplace_back(node);
  pointAt = Ref(request.pointAt);
  // A card shortened before keeps the size it was built with.
  if (request.card != sizedCard.get()) {
    // PlaceCard may have shortened the card, so its size is read again only for a different card.
    // Reading the same card twice would take the shortened height for the full one.
    cardSize.reset();
    sizedCard = Ref(request.card);
  }
  card = Ref(request.card);
  watched = request.pointAt ? pointAt : holeNodes.empty() ? Ref() : holeNodes.front();
  // Kept apart from the reference, which also turns empty when its object is destroyed: that must
  // count as a loss, while a request with no target at all must not.
  watching = static_cast<bool>(watched);
  preferredCardY.reset();
  // Anchors count from the bottom and the screen from the top: an anchor at 0.25 asks for a place
  // 0.75 of the way down.
  if (request.card && request.card->rectTransform())
    preferredCardY = 1 - request.card->rectTransform()->anchorMin().y;
  fingertip.reset();
  if (hand) hand->SetActive(false);
  lostFor = 0;
  lostRaised = false;
  // Finds the holes and places the card at once rather than at the next update. The mesh is marked
  // dirty separately below, since LateUpdate does so only when the holes change, and a request
  // without visible holes must still dim.
  LateUpdate();
  SetVerticesDirty();
}

// Leaves cardSize and sizedCard alone, so the same card shown again is still measured against its
// full height.
void TutorialSpotlight::Clear() {
  showing = false;
  handShows = false;
  holeNodes.clear();
  keepClear.clear();
  holes.clear();
  pointAt = {};
  card = {};
  watched = {};
  watching = false;
  fingertip.reset();
  if (hand) hand->SetActive(false);
  SetVerticesDirty();
}

void TutorialSpotlight::ShowHand() {
  handShows = true;
  if (hand) hand->SetActive(true);
  PlaceHand();
}

void TutorialSpotlight::HandAt(platform::Vec2 screen) {
  // Stops PlaceHand from pulling the hand back to the target each frame, and keeps the hand out of
  // what PlaceCard avoids.
  handShows = false;
  if (!hand) return;
  hand->SetActive(true);
  // PlaceHand may have turned the hand upside down.
  hand->transform().SetLocalRotation(0);
  SetScreenPosition(*hand, screen);
  fingertip = screen;
}

std::optional<platform::Vec2> TutorialSpotlight::Fingertip() const {
  if (!hand || !hand->activeInHierarchy()) return std::nullopt;
  return fingertip;
}

std::optional<TutorialSpotlight::ScreenRect> TutorialSpotlight::CardOnScreen() const {
  if (Gone(card)) return std::nullopt;
  return OnScreen(*card.get());
}

std::vector<const platform::GameObject*> TutorialSpotlight::HoleNodes() const {
  std::vector<const platform::GameObject*> out;
  if (showing)
    for (const Ref& node : holeNodes)
      if (!Gone(node)) out.push_back(node.get());
  return out;
}

void TutorialSpotlight::LateUpdate() {
  if (!showing) return;
  const platform::Canvas* canvas = CanvasOf(gameObject());
  if (!canvas) return;
  // The padding is in reference units: 10 units at a scale of 2 widen the hole by 20 pixels on
  // each side.
  const float pad = kHolePadding * ScreenScale();
  std::vector<platform::Rect> now;
  for (const Ref& node : holeNodes) {
    if (Gone(node)) continue;
    const auto r = OnScreen(*node.get());
    if (!r) continue;
    platform::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    const platform::Vec2 corners[] = {platform::Vec2(r->left - pad, r->top - pad),
                                      platform::Vec2(r->right + pad, r->bottom + pad)};
    // The conversion to local units can swap top and bottom, so the lower and upper bounds are
    // gathered afresh from both corners.
    for (platform::Vec2 s : corners) {
      const platform::Vec2 local = transform().InverseTransformPoint(canvas->ScreenToWorld(s));
      lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
      hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    now.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
  }
  // The mesh is rebuilt only when a hole has moved, appeared or gone.
  if (now != holes) {
    holes = std::move(now);
    SetVerticesDirty();
  }
  // The watch may raise onTargetLost, and a listener may call Clear; the two calls after it then
  // find no hand or card to place. The hand goes before the card because the card avoids the
  // hand's new place.
  WatchTarget();
  PlaceHand();
  PlaceCard();
}

void TutorialSpotlight::WatchTarget() {
  if (!watching) return;
  const platform::Canvas* canvas = CanvasOf(gameObject());
  bool lost = Gone(watched);
  if (!lost && canvas) {
    const auto r = OnScreen(*watched.get());
    const platform::Vec2 view = canvas->viewport();
    lost = !r || !r->Overlaps({0, 0, view.x, view.y});
  }
  // One frame with the target in view starts the count again. Unscaled time keeps it running while
  // the game's time is stopped.
  lostFor = lost ? lostFor + platform::Time::UnscaledDeltaTime() : 0;
  if (lostFor >= kLostSeconds && !lostRaised) {
    // Set before the listeners run, so that a Show called by one of them can reset it for the new
    // target.
    lostRaised = true;
    onTargetLost.Invoke();
  }
}

void TutorialSpotlight::PlaceHand() {
  if (!handShows || !hand || Gone(pointAt)) return;
  const platform::Canvas* canvas = CanvasOf(gameObject());
  const auto r = OnScreen(*pointAt.get());
  if (!canvas || !r) return;
  const float scale = ScreenScale();
  const float handHeight =
      hand->rectTransform() ? hand->rectTransform()->Size().y * scale : 100 * scale;
  // Just inside the target's edge: it touches without covering what the target holds.
  const float inset = std::min(kFingerInside * scale, r->Height() / 4);
  const platform::Vec2 view = canvas->viewport();
  // Upright below the target when there is room, else from above, so it never leaves the screen.
  const bool fromBelow = r->bottom + handHeight <= view.y;
  // The tip is held within the screen's width even when the target's centre lies past its side.
  const platform::Vec2 tip(std::clamp(r->Centre().x, 0.0f, view.x),
                           fromBelow ? r->bottom - inset : r->top + inset);
  hand->transform().SetLocalRotation(fromBelow ? 0 : 180);
  SetScreenPosition(*hand, tip);
  fingertip = tip;
}

namespace {

struct Gap {
  float top = 0, bottom = 0;
  float Height() const { return bottom - top; }
};

// The stretches of [from, to] that no interval of `blocked` covers.
std::vector<Gap> Gaps(std::vector<std::pair<float, float>> blocked, float from, float to) {
  // Sorted by top, the intervals can be swept once while `from` marks the end of what is covered
  // so far. With 100-200 and 150-300 blocked in 0-500, the gaps are 0-100 and 300-500.
  std::sort(blocked.begin(), blocked.end());
  std::vector<Gap> gaps;
  for (const auto& [top, bottom] : blocked) {
    if (top > from) gaps.push_back({from, std::min(top, to)});
    from = std::max(from, bottom);
  }
  if (to > from) gaps.push_back({from, to});
  return gaps;
}

}  // namespace

void TutorialSpotlight::PlaceCard() {
  if (Gone(card) || !card->rectTransform()) return;
  const platform::Canvas* canvas = CanvasOf(gameObject());
  if (!canvas) return;
  platform::RectTransform& rect = *card->rectTransform();
  // Must be read before the first resize below; each later frame works from this full size, so the
  // card can grow back when room returns.
  if (!cardSize) cardSize = rect.sizeDelta();
  const float scale = ScreenScale();
  const platform::Vec2 view = canvas->viewport();
  const float margin = kCardMargin * scale;
  const float width = cardSize->x * scale, full = cardSize->y * scale;
  const float left = (view.x - width) / 2, right = (view.x + width) / 2;

  // Adds the node's vertical span only if it crosses the card's column. On a view 1000 wide, a
  // card of 600 takes 200 to 800, so a node from 850 to 950 does not block it.
  auto interval = [&](const platform::GameObject& node, std::vector<std::pair<float, float>>& out) {
    const auto r = OnScreen(node);
    if (r && r->left < right && left < r->right)
      out.emplace_back(r->top - margin, r->bottom + margin);
  };
  // A node kept clear stands for what it holds (the rows of the answer area, the tiles of the
  // board), so the card may sit in a band's empty part.
  auto intervals = [&](const std::vector<Ref>& nodes, std::vector<std::pair<float, float>>& out) {
    for (const Ref& node : nodes) {
      if (Gone(node)) continue;
      bool held = false;
      for (const auto& child : node->children())
        if (child->activeInHierarchy() && child->rectTransform()) {
          interval(*child, out);
          held = true;
        }
      if (!held) interval(*node.get(), out);
    }
  };
  // What the card must never cover (the targets and the hand), then what it should leave in
  // view, the first the most: where there is no room, the last one gives way first.
  std::vector<std::pair<float, float>> must;
  for (const Ref& node : holeNodes)
    if (!Gone(node)) interval(*node.get(), must);
  // A hand gliding on its own moves between the holes; the card stays put.
  if (handShows && hand && hand->activeInHierarchy()) interval(*hand, must);

  const float preferred = preferredCardY.value_or(0.5f) * view.y;
  float height = full, centre = preferred;
  bool placed = false;
  Gap widest{margin, margin};
  // Each pass drops the last node still kept clear: with two nodes `kept` runs 2, 1, 0, and the
  // final pass avoids only the targets and the hand.
  for (std::size_t kept = keepClear.size() + 1; kept-- > 0 && !placed;) {
    std::vector<std::pair<float, float>> blocked = must;
    intervals({keepClear.begin(), keepClear.begin() + static_cast<std::ptrdiff_t>(kept)}, blocked);
    const std::vector<Gap> gaps = Gaps(blocked, margin, view.y - margin);
    float bestMiss = 1e30f;
    widest = {margin, margin};
    for (const Gap& gap : gaps) {
      if (gap.Height() > widest.Height()) widest = gap;
      if (gap.Height() < full) continue;
      // The nearest place in this gap to the preferred one: for a gap of 100-500, a card 200 high
      // and a preferred centre of 600, it is 400. The height test above keeps the clamp's bounds
      // in order.
      const float c = std::clamp(preferred, gap.top + full / 2, gap.bottom - full / 2);
      if (std::abs(c - preferred) < bestMiss) {
        bestMiss = std::abs(c - preferred);
        centre = c;
        placed = true;
      }
    }
    // Rather a shorter card than one over what it should leave in view.
    if (!placed && widest.Height() >= full * kShortestCard) {
      height = widest.Height();
      centre = (widest.top + widest.bottom) / 2;
      placed = true;
    }
  }
  if (!placed) {
    // No pass had room. A full height of 300 with a widest gap of 120 gives a card of 180, centred
    // on that gap and reaching 30 past each end.
    height = std::max(widest.Height(), full * kShortestCard);
    centre = widest.Height() > 0 ? (widest.top + widest.bottom) / 2 : view.y / 2;
  }
  // The inner max keeps the bounds in order when the card is taller than the view.
  centre = std::clamp(centre, height / 2, std::max(height / 2, view.y - height / 2));
  const platform::Vec2 size{cardSize->x, height / scale};
  if (!(rect.sizeDelta() == size)) rect.SetSizeDelta(size);
  SetScreenPosition(*card.get(), {view.x / 2, centre});
}

void TutorialSpotlight::PopulateMesh(platform::Mesh& mesh, platform::RenderContext&) {
  if (!showing || !rectTransform()) return;
  const platform::Rect area = rectTransform()->LocalRect();
  // Every hole edge becomes a grid line, so each cell lies wholly inside or outside a hole and
  // testing its midpoint is enough. One hole in the middle gives three bands: a full one above,
  // two runs beside the hole and a full one below, four quads in all.
  std::vector<float> xs{area.x, area.xMax()}, ys{area.y, area.yMax()};
  for (const platform::Rect& h : holes) {
    for (float x : {h.x, h.xMax()}) xs.push_back(std::clamp(x, area.x, area.xMax()));
    for (float y : {h.y, h.yMax()}) ys.push_back(std::clamp(y, area.y, area.yMax()));
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    // Equal edges would make cells of no width or height.
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  auto inHole = [this](platform::Vec2 p) {
    return std::any_of(holes.begin(), holes.end(),
                       [p](const platform::Rect& h) { return h.Contains(p); });
  };
  // Each band of the grid in runs of dimmed cells, one quad a run.
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    std::size_t i = 0;
    while (i + 1 < xs.size()) {
      const float midY = (ys[j] + ys[j + 1]) / 2;
      if (inHole({(xs[i] + xs[i + 1]) / 2, midY})) {
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end + 1 < xs.size() && !inHole({(xs[end] + xs[end + 1]) / 2, midY})) ++end;
      mesh.AddRect({xs[i], ys[j], xs[end] - xs[i], ys[j + 1] - ys[j]}, platform::Color{});
      i = end;
    }
  }
}

// Missing the layer inside a hole lets the press reach what lies beneath. These are the padded
// holes the mesh uses, so the pressable area matches the undimmed one.
bool TutorialSpotlight::RaycastHits(platform::Vec2 local, const platform::Rect& rect) const {
  if (!showing || !Graphic::RaycastHits(local, rect)) return false;
  return std::none_of(holes.begin(), holes.end(),
                      [local](const platform::Rect& h) { return h.Contains(local); });
}

nlohmann::json TutorialSpotlight::State(const platform::ScreenHitTest* hitTest) const {
  nlohmann::json state = nlohmann::json::object();
  // In the points scripts press: reference units from the top-left corner.
  const float unit = platform::Screen::Size().x / platform::Canvas::kReferenceResolution.x;
  auto rect = [unit](const ScreenRect& r) {
    return nlohmann::json::array({std::round(r.left / unit), std::round(r.top / unit),
                                  std::round(r.Width() / unit), std::round(r.Height() / unit)});
  };
  // The target is reported even while hidden, whereas the holes listed below leave out hidden
  // nodes.
  const platform::GameObject* target = Target();
  if (target) {
    state["target"] = target->name();
    if (const auto r = OnScreen(*target)) state["targetRect"] = rect(*r);
  }
  if (const auto tip = Fingertip()) {
    state["handAt"] = {std::round(tip->x / unit), std::round(tip->y / unit)};
    // Whether a press where the hand points lands on the target (or something inside it).
    const platform::GameObject* hit = hitTest ? hitTest->TopmostAt(*tip) : nullptr;
    bool reaches = false;
    // Climbs from the node hit, so a press on a child of the target counts as reaching it.
    for (const platform::GameObject* n = hit; n && target && !reaches; n = n->parent())
      reaches = n == target;
    state["handReaches"] = reaches;
  }
  if (const auto card = CardOnScreen()) state["card"] = rect(*card);
  nlohmann::json holes = nlohmann::json::array();
  for (const platform::GameObject* hole : HoleNodes())
    if (const auto r = OnScreen(*hole)) holes.push_back(rect(*r));
  state["holes"] = holes;
  return state;
}

}  // namespace tutorial
