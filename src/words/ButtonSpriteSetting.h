#pragma once

#include "platform/render/Sprite.h"

namespace words {

// The two pictures of a dictionary control: `lockSprite` idle or unavailable, `playSprite`
// active (starred, playing, pressed).
struct ButtonSpriteSetting {
  platform::SpritePtr lockSprite;
  platform::SpritePtr playSprite;
};

}  // namespace words
