#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace board {

// One enlarged letter of the row above the board; it copies the board letter object with the
// same picture and index.
class ZoomSymbol : public platform::Component {
 public:
  // Set by the zoom template.
  platform::Image* image = nullptr;
  // The fades of the last Fade, the one of `image` first.
  std::vector<platform::Tween> tweens;

  void Fade(float endValue, float duration, platform::GameObject& parent, bool isLast);
  void SetIndex(int value) { index = static_cast<std::int16_t>(value); }
  std::int16_t GetIndex() const { return index; }

 private:
  std::int16_t index = 0;
};

}  // namespace board
