#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"

// Blank pictures under the tiles' letter names ("Image/A"...), so a level builds without the
// letter picture files.
inline void AddLetterSprites(platform::Resources& resources) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = std::string("Image/") + letter;
    resources.AddSprite(sprite->name, sprite);
  }
}
