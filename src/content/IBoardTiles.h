#pragma once

namespace platform {
class GameObject;
}

namespace content {

// The tiles of the level's board as the lessons point at them.
class IBoardTiles {
 public:
  virtual ~IBoardTiles() = default;

  // The node of the first tile that shows `letter` (any case), or null.
  virtual platform::GameObject* TileOf(char letter) const = 0;
};

}  // namespace content
