#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class GameObject;
class ScreenHitTest;
}  // namespace platform

namespace tutorial {

// A tutorial's dimming layer. It leaves holes where its targets stand on screen, found again
// every frame from each target's own rect in whatever canvas holds it, so a target shows and takes
// presses in place while the window changes size or the target moves (a page sliding in, a list
// scrolling). It also points the hand at the target and keeps the message card off the targets,
// the hand and whatever else the stage must leave in view.
class TutorialSpotlight : public platform::Graphic {
 public:
  // A target gone, hidden or off the screen this long is taken as lost.
  static constexpr float kLostSeconds = 1.5f;
  // Room left around a hole, and between the card and what it must not cover (reference units).
  static constexpr float kHolePadding = 10;
  static constexpr float kCardMargin = 16;
  // How far inside its target's edge the fingertip rests.
  static constexpr float kFingerInside = 12;
  // Where the screen has no room for the whole card, it may lose up to this share of its height.
  static constexpr float kShortestCard = 0.6f;

  // A rectangle on screen: viewport pixels, y down.
  struct ScreenRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    platform::Vec2 Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool Overlaps(const ScreenRect& o) const {
      return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Contains(platform::Vec2 p) const {
      return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
  };

  struct Request {
    std::vector<platform::GameObject*> holes;  // shown undimmed and pressable
    platform::GameObject* pointAt = nullptr;   // the hand's target, watched for loss
    platform::GameObject* card = nullptr;      // placed clear of everything below
    std::vector<platform::GameObject*> keepClear;
  };

  // Set by the scene: the hand (pivot at the fingertip, pointing up) and the dim's colour.
  platform::GameObject* hand = nullptr;

  // Raised once when the watched target has been lost for kLostSeconds.
  platform::UiEvent<> onTargetLost;

  // Dims the screen around the request's holes until Clear.
  void Show(const Request& request);
  // Nothing dims and every press passes.
  void Clear();
  bool Showing() const { return showing; }
  // The hand shows on `pointAt` from now on.
  void ShowHand();
  // The hand's fingertip at a screen point, upright (for a hand that glides on its own).
  void HandAt(platform::Vec2 screen);

  // Where `node` stands on screen, or none when it has no canvas.
  static std::optional<ScreenRect> OnScreen(const platform::GameObject& node);
  // The fingertip's point on screen while the hand shows.
  std::optional<platform::Vec2> Fingertip() const;
  std::optional<ScreenRect> CardOnScreen() const;
  platform::GameObject* Target() const { return pointAt.get(); }
  // What shows through the layer now.
  std::vector<const platform::GameObject*> HoleNodes() const;
  // For scripts, in their points: "target" and "targetRect", "handAt" with "handReaches" (a
  // press there lands on the target), "card" and "holes".
  nlohmann::json State(const platform::ScreenHitTest* hitTest) const;

  bool RaycastHits(platform::Vec2 local, const platform::Rect& rect) const override;

 protected:
  void LateUpdate() override;
  void PopulateMesh(platform::Mesh& mesh, platform::RenderContext& context) override;

 private:
  using Ref = platform::WeakRef<platform::GameObject>;
  static bool Gone(const Ref& node);
  float ScreenScale() const;  // viewport pixels per reference unit of this layer's canvas
  void PlaceHand();
  void PlaceCard();
  void SetScreenPosition(platform::GameObject& node, platform::Vec2 screen) const;
  void WatchTarget();

  bool showing = false;
  bool handShows = false;
  std::vector<Ref> holeNodes, keepClear;
  Ref pointAt, card;
  Ref watched;  // the hand's target, else the first hole
  bool watching = false;
  std::optional<float> preferredCardY;     // the card's own place, a fraction of the screen
  std::optional<platform::Vec2> cardSize;  // its size as built
  Ref sizedCard;                           // the card that size is of
  std::vector<platform::Rect> holes;       // in local units of this node
  std::optional<platform::Vec2> fingertip;
  float lostFor = 0;
  bool lostRaised = false;
};

}  // namespace tutorial
