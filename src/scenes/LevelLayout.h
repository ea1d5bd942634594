#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"
#include "scenes/BoardMaterial.h"

namespace Brisola {
struct LevelModel;
}
namespace platform {
class Canvas;
}
namespace board {
class SymbolPositionChanger;
}  // namespace board

namespace scenes {

// Where the parts of the level screen go, worked out from the level and the screen before the
// scene is built. From the top: the header, the answer rows, the zoom band and the board, each
// in a band of its own, so nothing drawn or touchable in one reaches into another. The board's
// band holds its buttons: the hints in its top corners, shuffle and clear in the bottom ones. Units
// are reference units of the level canvas, y measured down from its top edge.
struct LevelLayout {
  struct Band {
    float top = 0;
    float bottom = 0;
    float Height() const { return bottom - top; }
    float Centre() const { return (top + bottom) / 2; }
  };

  // How the rows share their band: a column, or two read from the right, each row a line of
  // cells above its translation line.
  struct Rows {
    int columns = 1;
    int perColumn = 1;
    float columnWidth = 0;
    float columnGap = 0;
    float cell = 0;
    float cellGap = 0;
    float label = 0;    // height of the translation line
    float spacing = 0;  // between the rows of a column

    static constexpr float kLabelGap = 4;
    // A Persian line is about 2.1 font sizes tall, most of it the font's room for marks.
    static constexpr float kLineToFont = 2.15f;
    float RowHeight() const { return cell + kLabelGap + label; }
    float Height() const { return perColumn * RowHeight() + (perColumn - 1) * spacing; }
    float FontSize() const { return label / kLineToFont; }
  };

  // Fixed parts, shared with the scene material that draws them.
  static constexpr float kWidth = 700;         // rows and zoom band
  static constexpr float kHeaderBottom = 112;  // title, way back and coin counter above this
  static constexpr float kReferenceHeight = 1280;
  static constexpr float kTileHalf = BoardMaterial::kTileSize / 2;
  static constexpr float kTileShadow = 10;  // the letter's shadow below the rect
  static constexpr platform::Vec2 kButtonSize{160, 60};
  static constexpr float kButtonInset = 16;  // from the screen's side edges
  // The hint buttons, at the board's top corners, over the same columns as the buttons below.
  static constexpr platform::Vec2 kHintSize{160, 88};
  // The round way to the pages of the words found so far, at the right edge.
  static constexpr float kDictionarySize = 72;

  platform::Vec2 canvas;
  // The board's own scale: 1 on canvases of the reference height or taller; on shorter ones
  // (screens wider than 9:16) the board shrinks with the height, tiles and circle alike, so
  // the rows keep room to be read.
  float boardScale = 1;
  Band rows;
  Band zoom;
  Band board;
  float boardCentre = 0;                 // the world origin: the centre of the tile circle
  float discRadius = 0;                  // the soft disc behind the tiles, in the board's own units
  float zoomLetter = 0;                  // side of an enlarged letter
  float buttonCentre = 0;                // shuffle and clear buttons, at the bottom corners
  float hintCentre = 0;                  // letter and translation hint buttons, at the top corners
  float dictionaryCentre = 0;            // the dictionary button, at the right edge between them
  float dictionaryInset = kButtonInset;  // from the side edge to the dictionary button
  Rows rowGeometry;

  // `canvas`: the reference size of the level canvas; `radius`: the tile circle's radius in
  // reference units; `lengths`: the level's word lengths, one row each.
  static LevelLayout For(platform::Vec2 canvas, int letterCount, float radius,
                         const std::vector<std::int32_t>& lengths);

  // The layout of `level` on `canvas` at the screen's present size, the circle measured as
  // `circle` will place it. Fits the canvas to the screen first.
  static LevelLayout Of(platform::Canvas& canvas, const Brisola::LevelModel& level,
                        const board::SymbolPositionChanger& circle);

  // The world origin as a fraction of the viewport, for Canvas::worldOriginOnScreen.
  platform::Vec2 WorldOriginOnScreen() const { return {0.5f, boardCentre / canvas.y}; }
  // Horizontal distance of the buttons' centres from the screen's middle.
  static constexpr float ButtonOffset(float canvasWidth) {
    return canvasWidth / 2 - kButtonInset - kButtonSize.x / 2;
  }
};

}  // namespace scenes
