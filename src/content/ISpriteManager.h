#pragma once

#include <string>

#include "platform/render/Sprite.h"

namespace content {

// Letter pictures by letter, for the board and the answer rows.
class ISpriteManager {
 public:
  virtual ~ISpriteManager() = default;
  virtual platform::SpritePtr GetDataFromResource(const std::string& name) = 0;
};

}  // namespace content
