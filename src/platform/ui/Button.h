#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Graphic;

// A tappable control. It tints a target graphic by state (the graphic's own colour times the
// state colour) and calls its listeners when a press is released over it.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  UiEvent<> onClick;

  Transition transition = Transition::ColorTint;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Seconds of unscaled time to blend between state colours; 0 switches at once.
  float fadeDuration = 0.1f;
  // Scale while pressed (0.95 gives a little push); 1 leaves the scale alone.
  float pressedScale = 1.0f;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Defaults to the first Graphic on the button's node.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  State state() const;

  // Clicks from code (keyboard, back key, scripted tutorials); ignored when not interactable.
  void Click();

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Color TintFor(State state) const;
  void Refresh(bool instant);
  void Apply(Color tint);
  void ApplyScale(bool pressed);

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool releasedInside_ = false;
  bool explicitTarget_ = false;
  WeakRef<Graphic> target_;

  Color base_{};
  Color lastWritten_{};
  bool haveBase_ = false;
  Color tint_{1, 1, 1, 1};
  Color fadeFrom_{1, 1, 1, 1};
  Color fadeTo_{1, 1, 1, 1};
  float fadeElapsed_ = 0;
  bool fading_ = false;

  Vec3 restScale_{1, 1, 1};
  bool scaled_ = false;
};

}  // namespace platform
