#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace play {

// A praise popup: drops from above the screen to its middle with an elastic bounce, then flies
// off the top and goes. Its parent must fill the screen.
class EncourageTextAnimation : public platform::Component {
 public:
  static constexpr float kDropSeconds = 1.5f;
  static constexpr float kLeaveDelay = 1.45f;
  static constexpr float kLeaveSeconds = 0.5f;
  static constexpr int kWordKeys = 10;

  // Set by the template.
  platform::Text* text = nullptr;
  std::vector<std::string> textStrings;

 protected:
  void Start() override;
};

}  // namespace play
