#include "scenes/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/SymbolPositionChanger.h"
#include "content/LevelModels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace scenes {

namespace {

constexpr float kBottomMargin = 10;
constexpr float kBandGap = 6;      // between two bands
constexpr float kDiscPad = 8;      // the disc's rim outside the tiles
constexpr float kButtonGap = 8;    // between a button and the tile above it
constexpr float kZoomPadding = 8;  // the zoom band around its letters
constexpr float kZoomLetter = 72;
constexpr float kSmallZoomLetter = 56;
// Cells below this size read better in two columns, and the zoom letters give way first.
constexpr float kComfortCell = 56;
constexpr float kSmallCell = 48;
constexpr float kMaxCell = 76;
constexpr float kMaxLabel = 24 * LevelLayout::Rows::kLineToFont;
constexpr float kMinLabel = 12 * LevelLayout::Rows::kLineToFont;
constexpr float kColumnGap = 28;
constexpr float kRowPadding = 8;  // each side of a row's cells
constexpr float kCellGapRatio = 0.12f;

LevelLayout::Rows FitColumns(int columns, float height, int count, int longest) {
  LevelLayout::Rows g;
  g.columns = columns;
  g.perColumn = (count + columns - 1) / columns;
  g.columnGap = columns > 1 ? kColumnGap : 0;
  g.columnWidth = (LevelLayout::kWidth - g.columnGap * static_cast<float>(columns - 1)) /
                  static_cast<float>(columns);
  g.spacing = g.perColumn >= 6 ? 4 : 8;
  const float perRow =
      (height - static_cast<float>(g.perColumn - 1) * g.spacing) / static_cast<float>(g.perColumn);
  const float room = perRow - LevelLayout::Rows::kLabelGap;
  const float n = static_cast<float>(longest);
  const float byWidth = (g.columnWidth - 2 * kRowPadding) / (n + (n - 1) * kCellGapRatio);
  const float label = std::clamp(perRow * 0.4f, kMinLabel, kMaxLabel);
  g.cell = std::max(8.0f, std::min({kMaxCell, room - label, byWidth}));
  // Cells held back by the width leave their share to the translation.
  g.label = std::max(kMinLabel, std::min(kMaxLabel, room - g.cell));
  g.cellGap = std::min(8.0f, g.cell * kCellGapRatio);
  return g;
}

// One column reads most naturally; two when a column would make the cells small.
LevelLayout::Rows FitRows(float height, const std::vector<std::int32_t>& lengths) {
  const int count = std::max<int>(1, static_cast<int>(lengths.size()));
  int longest = 2;
  for (std::int32_t length : lengths) longest = std::max<int>(longest, length);
  const LevelLayout::Rows one = FitColumns(1, height, count, longest);
  if (count < 2 || one.cell >= kComfortCell) return one;
  const LevelLayout::Rows two = FitColumns(2, height, count, longest);
  return two.cell > one.cell ? two : one;
}

struct BoardExtent {
  float above = 0;             // from the centre up to the top of the disc or of the hint buttons
  float hintBottom = 0;        // the hint buttons' bottom edge, up from the centre
  float below = 0;             // down to the lowest thing drawn: disc, tile or button
  float buttonTop = 0;         // the buttons' top edge, up from the centre (negative: below it)
  float dictionary = 0;        // the dictionary button's centre, up from the centre
  bool dictionaryFits = true;  // false: the strip between the hint and the buttons is too short
};

// The tiles stand where the circle placement puts them: tile 0 at the top, the rest evenly
// counter-clockwise. The buttons sit in the bottom corners, under any tile above them, and the
// hint buttons in the top corners, level with the disc's top or above any tile below them.
BoardExtent MeasureBoard(int letterCount, float radius, float canvasWidth, float disc,
                         float scale) {
  BoardExtent e;
  e.above = disc * scale;
  float lowestTile = 0;
  const float buttonNear = LevelLayout::ButtonOffset(canvasWidth) - LevelLayout::kButtonSize.x / 2;
  const float buttonFar = buttonNear + LevelLayout::kButtonSize.x;
  float overButton = 0;
  float underHint = 0;  // the highest tile top in the hint buttons' columns
  const double step = 2 * std::numbers::pi / std::max(1, letterCount);
  for (int k = 0; k < letterCount; ++k) {
    const double angle = std::numbers::pi / 2 + step * k;
    const float x = scale * std::fabs(static_cast<float>(radius * std::cos(angle)));
    const float half = scale * LevelLayout::kTileHalf;
    const float bottom = scale * (static_cast<float>(radius * std::sin(angle)) -
                                  LevelLayout::kTileHalf - LevelLayout::kTileShadow);
    lowestTile = std::min(lowestTile, bottom);
    if (x + half > buttonNear && x - half < buttonFar) {
      overButton = std::min(overButton, bottom);
      underHint = std::max(underHint, scale * (static_cast<float>(radius * std::sin(angle)) +
                                               LevelLayout::kTileHalf));
    }
  }
  e.hintBottom = std::max(e.above - LevelLayout::kHintSize.y, underHint + kButtonGap);
  e.above = std::max(e.above, e.hintBottom + LevelLayout::kHintSize.y);
  // Level with the bottom of the disc, or lower where a tile stands above them.
  const float board = std::max(disc * scale, -lowestTile);
  e.buttonTop = std::min(overButton - kButtonGap, LevelLayout::kButtonSize.y - board);
  e.below = std::max(board, LevelLayout::kButtonSize.y - e.buttonTop);

  // The dictionary button keeps to the right edge between the letter hint and the clear button,
  // as near their middle as the tiles in its strip allow.
  const float half = LevelLayout::kDictionarySize / 2;
  const float stripFar = canvasWidth / 2 - LevelLayout::kButtonInset;
  const float stripNear = stripFar - LevelLayout::kDictionarySize;
  const float low = e.buttonTop + kButtonGap + half, high = e.hintBottom - kButtonGap - half;
  auto free = [&](float y) {
    for (int k = 0; k < letterCount; ++k) {
      const double angle = std::numbers::pi / 2 + step * k;
      const float x = scale * std::fabs(static_cast<float>(radius * std::cos(angle)));
      const float tileHalf = scale * LevelLayout::kTileHalf;
      const float centre = scale * static_cast<float>(radius * std::sin(angle));
      const float top = centre + tileHalf,
                  bottom = centre - tileHalf - scale * LevelLayout::kTileShadow;
      if (x + tileHalf > stripNear && x - tileHalf < stripFar && y - half < top + kButtonGap &&
          y + half > bottom - kButtonGap)
        return false;
    }
    return true;
  };
  e.dictionaryFits = low <= high;
  const float middle = (low + high) / 2;
  e.dictionary = middle;
  for (float d = 0; d <= (high - low) / 2; d += 2) {
    if (free(middle + d)) {
      e.dictionary = middle + d;
      break;
    }
    if (free(middle - d)) {
      e.dictionary = middle - d;
      break;
    }
  }
  return e;
}

}  // namespace

LevelLayout LevelLayout::For(platform::Vec2 canvas, int letterCount, float radius,
                             const std::vector<std::int32_t>& lengths) {
  LevelLayout out;
  out.canvas = canvas;
  out.boardScale = std::min(1.0f, canvas.y / kReferenceHeight);
  out.discRadius = radius + kTileHalf + kDiscPad;
  const BoardExtent board =
      MeasureBoard(letterCount, radius, canvas.x, out.discRadius, out.boardScale);

  auto place = [&](float lift, float zoomLetter) {
    out.boardCentre = canvas.y - kBottomMargin - board.below - lift;
    out.board = {out.boardCentre - board.above, out.boardCentre + board.below};
    out.buttonCentre = out.boardCentre - board.buttonTop + kButtonSize.y / 2;
    out.hintCentre = out.boardCentre - board.hintBottom - kHintSize.y / 2;
    out.dictionaryCentre = out.boardCentre - board.dictionary;
    // On screens wider than 9:16 the strip may be too short: the button then stands beside the
    // hint button, inboard, where the shrunken disc leaves room.
    const float inboard = kButtonInset + kHintSize.x + kButtonGap;
    const float discEdge = canvas.x / 2 - out.discRadius * out.boardScale;
    if (!board.dictionaryFits && inboard + kDictionarySize + kButtonGap <= discEdge) {
      out.dictionaryInset = inboard;
      out.dictionaryCentre = out.hintCentre;
    }
    out.zoomLetter = zoomLetter;
    out.zoom.bottom = out.board.top - kBandGap;
    out.zoom.top = out.zoom.bottom - zoomLetter - 2 * kZoomPadding;
    out.rows = {kHeaderBottom + kBandGap, out.zoom.top - kBandGap};
    out.rowGeometry = FitRows(out.rows.Height(), lengths);
  };
  place(0, kZoomLetter);
  if (out.rowGeometry.cell < kSmallCell) place(0, kSmallZoomLetter);
  // Room to spare on tall screens: a third lifts the board off the bottom edge, the rest
  // surrounds the rows.
  const float spare = out.rows.Height() - out.rowGeometry.Height();
  if (spare > 0) place(spare / 3, out.zoomLetter);
  return out;
}

LevelLayout LevelLayout::Of(platform::Canvas& canvas, const Brisola::LevelModel& level,
                            const board::SymbolPositionChanger& circle) {
  canvas.Fit(platform::Screen::Size());
  const int letters = static_cast<int>(level.letters.size());
  return For(canvas.gameObject().EnsureRectTransform().Size(), letters,
             static_cast<float>(circle.ReturnResponsiveRadius(letters)), level.phrases);
}

}  // namespace scenes
