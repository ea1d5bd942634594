#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec.h"

namespace platform {
class Image;
}

namespace map {

// A road piece leading to a level button; it takes its colour once the level is open.
class LevelRoad : public platform::Component {
 public:
  platform::Image* roadImage = nullptr;
  platform::Color fillColor{1, 1, 1, 1};

  void Fill();
  bool IsFilled() const { return filled; }

 private:
  bool filled = false;
};

}  // namespace map
