#pragma once

#include "platform/engine/Instantiate.h"
#include "platform/math/Vec.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
}  // namespace platform

namespace LineUI {
class LineUI;
}

namespace board {
class ClearSymbolButton;
class LineConnector;
class ShuffleButton;
}  // namespace board
namespace scenes {

struct LevelLayout;

// The board's look: cream letter tiles on a soft disc, the teal line, the row of enlarged
// letters above the board and the shuffle and clear buttons in the bottom corners.
namespace BoardMaterial {

// Reference units.
inline constexpr float kTileSize = 150;

struct BoardNodes {
  platform::GameObject* board = nullptr;  // parent of the tiles, centred on the world origin
  platform::GridLayoutGroup* gridLayout = nullptr;  // disabled: the circle places the tiles
  board::LineConnector* line = nullptr;
  platform::GameObject* zoomRow = nullptr;
  platform::Template zoomTemplate;
  platform::Template tileTemplate;
  board::ShuffleButton* shuffle = nullptr;
  board::ClearSymbolButton* clear = nullptr;
};

// The letter object: cream face with a rim and a soft shadow, the letter picture, the overlay.
void BuildLetter(platform::GameObject& node);
// A tile: its hit area and halo, its letter object and the installer of its scope.
void BuildTile(platform::GameObject& root);
// One enlarged letter of the zoom row, `size` units square.
platform::Template ZoomLetterTemplate(float size);
void StyleLine(LineUI::LineUI& line);

// Builds the board, line, zoom row and the two buttons under `parent`, which must fill a canvas,
// in the bands of `layout`. The canvas's world origin moves to the board's centre.
BoardNodes Build(platform::GameObject& parent, const LevelLayout& layout);

}  // namespace BoardMaterial

}  // namespace scenes
