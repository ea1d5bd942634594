#include "scenes/BoardMaterial.h"

#include "board/ClearSymbolButton.h"
#include "board/LineConnector.h"
#include "board/LineUI.h"
#include "board/ShuffleButton.h"
#include "board/Symbol.h"
#include "board/SymbolPlaceInstaller.h"
#include "board/WCSymbolPlace.h"
#include "board/ZoomSymbol.h"
#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/LevelLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace BoardMaterial {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RoundedRect;

constexpr Color kFaceBottom = Color::Hex(0xF6E2BC);
// Multiplies the cream face: a tile in the word turns mint.
constexpr Color kSelectedTint = Color::Hex(0x8FE6D6);
constexpr Color kShadowTop = Color::Hex(0x0B0820, 0.10f);
constexpr Color kShadowBottom = Color::Hex(0x0B0820, 0.38f);

// A disc filling its node, moved by the given insets (left, bottom, right, top).
RoundedRect& Disc(GameObject& parent, const char* name, float l, float b, float r, float t) {
  GameObject* node = parent.CreateChild(name);
  node->EnsureRectTransform().Stretch(l, b, r, t);
  auto& disc = node->AddComponent<RoundedRect>();
  disc.SetCornerRadius(1e4f);
  disc.raycastTarget = false;
  return disc;
}

}  // namespace

void BuildLetter(GameObject& node) {
  node.EnsureRectTransform().SetSizeDelta({kTileSize, kTileSize});
  auto& symbol = node.AddComponent<board::Symbol>();
  symbol.look = &BuildLetter;

  // First child: the picture's rect, which large boards shrink; everything in it follows.
  GameObject* picture = node.CreateChild("Picture");
  picture->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {kTileSize, kTileSize});
  Disc(*picture, "Shadow", -2, -10, -2, 10).SetGradient(kShadowTop, kShadowBottom);
  Disc(*picture, "Rim", 2, -5, 2, 5).SetColor(Theme::kCreamShadow);
  auto& face = Disc(*picture, "Face", 2, 2, 2, 2);
  face.SetGradient(Theme::kCream, kFaceBottom);
  // The tile takes the pointer on this disc, a rim inside the face: a straight swipe between two
  // tiles passes clear of the one between them, even on eight-letter boards.
  face.raycastTarget = true;
  face.raycastShape = platform::RaycastShape::Ellipse;
  face.raycastInset = 8;
  GameObject* letter = picture->CreateChild("Letter");
  letter->EnsureRectTransform().Stretch(24, 24, 24, 24);
  auto& image = letter->AddComponent<platform::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;

  auto& overlay = Disc(node, "Disable", 2, 2, 2, 2);
  overlay.SetColor(Theme::kInk.WithAlpha(0));
  symbol.image = &image;
  symbol.disableImage = &overlay;
  symbol.face = &face;
  symbol.selectedTint = kSelectedTint;
}

void BuildTile(GameObject& root) {
  root.EnsureRectTransform().SetSizeDelta({kTileSize, kTileSize});
  // The halo is the tile's own background; the letter's face takes the pointer.
  auto& halo = root.AddComponent<RoundedRect>();
  halo.SetCornerRadius(kTileSize / 2);
  halo.raycastTarget = false;
  halo.SetColor(Theme::kWhite);
  auto& tile = root.AddComponent<board::WCSymbolPlace>();
  tile.background = &halo;
  tile.targetAlpha = 0.14f;
  auto& button = root.AddComponent<platform::Button>();
  button.transition = platform::Button::Transition::None;

  GameObject* letter = root.CreateChild("Symbol");
  BuildLetter(*letter);
  auto* symbol = letter->GetComponent<board::Symbol>();
  auto& installer = root.AddComponent<board::SymbolPlaceInstaller>();
  installer.symbol = symbol;
  installer.symbolPlace = &tile;
  installer.image = symbol->image;
  installer.disablePanel = symbol->disableImage;
}

platform::Template ZoomLetterTemplate(float size) {
  return [size](GameObject& root) {
    root.EnsureRectTransform().SetSizeDelta({size, size});
    auto& card = root.AddComponent<RoundedRect>();
    card.SetCornerRadius(size / 4);
    card.SetGradient(Theme::kCream, kFaceBottom);
    card.raycastTarget = false;
    auto& image = root.AddComponent<platform::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    root.AddComponent<board::ZoomSymbol>().image = &image;
  };
}

void StyleLine(LineUI::LineUI& line) {
  line.thickness = 9;
  line.roundCount = 4;
  line.SetColor(Theme::kTeal.WithAlpha(0.9f));
}

namespace {

// A pill in a bottom corner of the screen: `side` 0 for the left one, 1 for the right.
platform::Button& CornerButton(GameObject& parent, const char* name, const char* label,
                               platform::Color color, float side, float centreFromTop) {
  auto& button = Widgets::MakeButton(parent, name, label, color, [] {});
  GameObject& node = button.gameObject();
  const platform::Vec2 size = LevelLayout::kButtonSize;
  const float x = LevelLayout::kButtonInset + size.x / 2;
  node.rectTransform()->Place({side, 1}, {side == 0 ? x : -x, -centreFromTop}, size);
  node.GetComponent<RoundedRect>()->SetCornerRadius(size.y / 2);
  if (auto* text = node.GetComponentInChildren<platform::Text>(true)) text->SetFontSize(28);
  return button;
}

}  // namespace

BoardNodes Build(GameObject& parent, const LevelLayout& layout) {
  BoardNodes out;
  auto* canvas = parent.GetComponentInParent<platform::Canvas>();
  const platform::Vec2 origin = layout.WorldOriginOnScreen();
  if (canvas) {
    canvas->worldOriginOnScreen = origin;
    // The board places its tiles in world coordinates while the scene is composed, before the
    // first frame fits the canvas: fit it now so world and canvas agree from the start.
    canvas->Fit(platform::Screen::Size());
  }
  // The parent fills the canvas, so this anchor lands on the world origin.
  const platform::Vec2 anchor{origin.x, 1.0f - origin.y};

  GameObject* board = parent.CreateChild("Board");
  const float diameter = 2 * layout.discRadius;
  board->EnsureRectTransform().Place(anchor, {0, 0}, {diameter, diameter});
  board->transform().SetLocalScale({layout.boardScale, layout.boardScale, 1});
  auto& disc = board->AddComponent<RoundedRect>();
  disc.SetCornerRadius(layout.discRadius);
  disc.SetGradient(Theme::kWhite.WithAlpha(0.13f), Theme::kWhite.WithAlpha(0.05f));
  disc.raycastTarget = false;
  auto& line = board->AddComponent<LineUI::LineUI>();
  StyleLine(line);
  auto& grid = board->AddComponent<platform::GridLayoutGroup>();
  grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.cellSize = {kTileSize, kTileSize};
  grid.SetEnabled(false);
  auto& connector = board->AddComponent<board::LineConnector>();
  connector.drawLine = &line;
  connector.parent = board->rectTransform();
  connector.canvas = canvas;

  GameObject* row = parent.CreateChild("ZoomRow");
  row->EnsureRectTransform().Place({0.5f, 1}, {0, -layout.zoom.Centre()},
                                   {LevelLayout::kWidth, layout.zoom.Height()});
  auto& letters = row->AddComponent<platform::HorizontalLayoutGroup>();
  letters.spacing = layout.zoomLetter / 9;
  letters.childAlignment = platform::LayoutGroup::Alignment::MiddleCenter;
  row->SetActive(false);

  auto& shuffle =
      CornerButton(parent, "ShuffleButton", events::Texts::Get(events::Texts::Key::Shuffle),
                   Theme::kTealDark, 0, layout.buttonCentre);
  auto& clear =
      CornerButton(parent, "ClearSymbolButton", events::Texts::Get(events::Texts::Key::Clear),
                   Theme::kInk.WithAlpha(0.85f), 1, layout.buttonCentre);

  out.board = board;
  out.gridLayout = &grid;
  out.line = &connector;
  out.zoomRow = row;
  out.zoomTemplate = ZoomLetterTemplate(layout.zoomLetter);
  out.tileTemplate = &BuildTile;
  out.shuffle = &shuffle.gameObject().AddComponent<board::ShuffleButton>();
  out.clear = &clear.gameObject().AddComponent<board::ClearSymbolButton>();
  return out;
}

}  // namespace BoardMaterial

}  // namespace scenes
