#pragma once

#include "platform/di/Inject.h"
#include "platform/di/Lifecycle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiEvent.h"

namespace map {
class LevelButton;
}  // namespace map
namespace platform {
class GameObject;
class ScrollRect;
}  // namespace platform

namespace map {

// Glides the map to a level button and tells, every frame, whether the view has wandered far
// enough from the snap target for the snap button to be worth showing.
class ScrollSnapper : public platform::di::ITickable {
 public:
  static constexpr float kNearDistance = 500;

  ScrollSnapper(platform::GameObject& viewPort, platform::ScrollRect& scrollRect)
      : viewPort(&viewPort), scrollRect(&scrollRect) {}
  using Inject = platform::di::Args<platform::GameObject&, platform::ScrollRect&>;
  ~ScrollSnapper() override;

  void SnapTo(LevelButton* levelButton, LevelButton* finalLevelButton, float time);
  bool IsSnapperDown(const LevelButton& levelButton) const;
  // The content's vertical offset that puts `target` in the middle of the view, kept within
  // the scroll range.
  static float CenteringY(const platform::ScrollRect& scrollRect,
                          const platform::GameObject& target);
  // Glides the content by `delta` units (positive shows what lies lower), within the range.
  void ScrollBy(float delta, float time);
  // Glides a button to the middle of the view even when it is near already.
  void ScrollToButton(const LevelButton* levelButton, float time);
  void Tick() override;

  bool IsSnapping() const { return isSnapping; }
  bool IsCloseToTarget() const { return isCloseToTarget; }
  float TargetY() const { return targetAnchoredPositionY; }
  float ContentY() const;

  platform::UiEvent<bool> OnCanSnapChanged;

 private:
  void GlideTo(float y, float time);

  platform::GameObject* viewPort;
  platform::ScrollRect* scrollRect;
  bool isSnapping = false;
  float targetAnchoredPositionY = 0;
  bool isCloseToTarget = false;
  platform::Tween glide;
  float glideTarget = 0;
};

}  // namespace map
