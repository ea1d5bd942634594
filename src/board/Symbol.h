#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/render/Sprite.h"

namespace platform {
class Graphic;
class Image;
}  // namespace platform

namespace board {

// The letter shown by a tile. Letter objects change tiles when the board is shuffled and take
// their creation index with them.
class Symbol : public platform::Component {
 public:
  std::string imageId;
  platform::Image* image = nullptr;
  int countInScene = 0;
  // Left out of every fade of the letter object.
  platform::Graphic* disableImage = nullptr;
  int firstCountInScene = 0;
  std::int16_t index = 0;
  // Builds a node like this one; the scene material sets it so the tile can make flying and
  // pulsing copies.
  platform::Template look;
  // The disc behind the letter and the tint it takes while its tile is in the word.
  platform::Graphic* face = nullptr;
  platform::Color selectedTint{1, 1, 1, 1};

  void Init(platform::Image& image, platform::SpritePtr sprite, int countInScene,
            platform::Graphic* disableImage, std::int16_t index);
  platform::SpritePtr GetSprite() const;
  int GetFirstCountInScene() const { return firstCountInScene; }
  std::int16_t GetIndex() const { return index; }
  const std::string& GetId() const { return imageId; }

  // Tints the face while the tile is in the word; its alpha (a fade) is kept.
  void SetSelected(bool selected);

  // Every graphic of the letter object but the overlay.
  std::vector<platform::Graphic*> FadingGraphics() const;

  // A look-alike under `parent` at the same world placement, drawn but never hit by the
  // pointer. Without `look` the copy is an empty node.
  Symbol& MakeCopy(platform::GameObject& parent) const;
};

// The letter a picture stands for: its resource name without the folder.
std::string LetterOf(const platform::Sprite& sprite);

}  // namespace board
