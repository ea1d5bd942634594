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

class ClearSymbolButton;
class LineConnector;
class ShuffleButton;

// The board's look: cream letter tiles on a soft disc, the teal line, the row of enlarged
// letters above the board and the shuffle and clear buttons below it.
namespace BoardMaterial {

// Where the level canvas should put its world origin (fraction of the viewport, top-left 0,0):
// the board's centre, low on the screen, leaving the top to the answer rows.
inline constexpr platform::Vec2 kWorldOriginOnScreen{0.5f, 0.70f};

// Reference units, relative to the board centre.
inline constexpr float kTileSize = 150;
inline constexpr float kBoardDiameter = 620;
inline constexpr float kZoomRowHeight = 340;
inline constexpr float kZoomLetterSize = 72;

struct BoardNodes {
  platform::GameObject* board = nullptr;  // parent of the tiles, centred on the world origin
  platform::GridLayoutGroup* gridLayout = nullptr;  // disabled: the circle places the tiles
  LineConnector* line = nullptr;
  platform::GameObject* zoomRow = nullptr;
  platform::Template zoomTemplate;
  platform::Template tileTemplate;
  ShuffleButton* shuffle = nullptr;
  ClearSymbolButton* clear = nullptr;
};

// The letter object: cream face with a rim and a soft shadow, the letter picture, the overlay.
void BuildLetter(platform::GameObject& node);
// A tile: its hit area and halo, its letter object and the installer of its scope.
void BuildTile(platform::GameObject& root);
// One enlarged letter of the zoom row.
void BuildZoomLetter(platform::GameObject& root);
void StyleLine(LineUI::LineUI& line);

// Builds the board, line, zoom row and the two buttons under `parent`, which must fill a canvas
// whose worldOriginOnScreen is already set: the board is placed on that origin.
BoardNodes Build(platform::GameObject& parent);

}  // namespace BoardMaterial
