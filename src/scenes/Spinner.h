#pragma once

#include "platform/core/Component.h"

namespace scenes {

// Turns its node steadily on unscaled time: the loading screen's sign of life.
class Spinner : public platform::Component {
 public:
  float degreesPerSecond = -240;

 protected:
  void Update() override;
};

}  // namespace scenes
