#include "scenes/BoardMaterial.h"

#include "board/ClearSymbolButton.h"
#include "board/LineConnector.h"
#include "board/LineUI.h"
#include "board/ShuffleButton.h"
#include "board/Symbol.h"
#include "board/SymbolPlaceInstaller.h"
#include "board/WCSymbolPlace.h"
#include "board/ZoomSymbol.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace BoardMaterial {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RoundedRect;

constexpr Color kFaceBottom = Color::Hex(0xF6E2BC);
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
  auto& symbol = node.AddComponent<Symbol>();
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
}

void BuildTile(GameObject& root) {
  root.EnsureRectTransform().SetSizeDelta({kTileSize, kTileSize});
  // The halo is the tile's own background; the letter's face takes the pointer.
  auto& halo = root.AddComponent<RoundedRect>();
  halo.SetCornerRadius(kTileSize / 2);
  halo.raycastTarget = false;
  halo.SetColor(Theme::kWhite);
  auto& tile = root.AddComponent<WCSymbolPlace>();
  tile.background = &halo;
  tile.targetAlpha = 0.14f;
  auto& button = root.AddComponent<platform::Button>();
  button.transition = platform::Button::Transition::None;

  GameObject* letter = root.CreateChild("Symbol");
  BuildLetter(*letter);
  auto* symbol = letter->GetComponent<Symbol>();
  auto& installer = root.AddComponent<SymbolPlaceInstaller>();
  installer.symbol = symbol;
  installer.symbolPlace = &tile;
  installer.image = symbol->image;
  installer.disablePanel = symbol->disableImage;
}

void BuildZoomLetter(GameObject& root) {
  root.EnsureRectTransform().SetSizeDelta({kZoomLetterSize, kZoomLetterSize});
  auto& card = root.AddComponent<RoundedRect>();
  card.SetCornerRadius(18);
  card.SetGradient(Theme::kCream, kFaceBottom);
  card.raycastTarget = false;
  auto& image = root.AddComponent<platform::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  root.AddComponent<ZoomSymbol>().image = &image;
}

void StyleLine(LineUI::LineUI& line) {
  line.thickness = 9;
  line.roundCount = 4;
  line.SetColor(Theme::kTeal.WithAlpha(0.9f));
}

namespace {

platform::Button& RoundButton(GameObject& parent, const char* name, const char* label,
                              platform::Color color, platform::Vec2 anchor, platform::Vec2 at) {
  auto& button = Widgets::MakeButton(parent, name, label, color, [] {});
  GameObject& node = button.gameObject();
  node.rectTransform()->Place(anchor, at, {180, 72});
  node.GetComponent<RoundedRect>()->SetCornerRadius(36);
  if (auto* text = node.GetComponentInChildren<platform::Text>(true)) text->SetFontSize(30);
  return button;
}

}  // namespace

BoardNodes Build(GameObject& parent) {
  BoardNodes out;
  auto* canvas = parent.GetComponentInParent<platform::Canvas>();
  const platform::Vec2 origin = canvas ? canvas->worldOriginOnScreen : kWorldOriginOnScreen;
  // The board places its tiles in world coordinates while the scene is composed, before the
  // first frame fits the canvas: fit it now so world and canvas agree from the start.
  if (canvas) canvas->Fit(platform::Screen::Size());
  // The parent fills the canvas, so this anchor lands on the world origin.
  const platform::Vec2 anchor{origin.x, 1.0f - origin.y};

  GameObject* board = parent.CreateChild("Board");
  board->EnsureRectTransform().Place(anchor, {0, 0}, {kBoardDiameter, kBoardDiameter});
  auto& disc = board->AddComponent<RoundedRect>();
  disc.SetCornerRadius(kBoardDiameter / 2);
  disc.SetGradient(Theme::kWhite.WithAlpha(0.13f), Theme::kWhite.WithAlpha(0.05f));
  disc.raycastTarget = false;
  auto& line = board->AddComponent<LineUI::LineUI>();
  StyleLine(line);
  auto& grid = board->AddComponent<platform::GridLayoutGroup>();
  grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.cellSize = {kTileSize, kTileSize};
  grid.SetEnabled(false);
  auto& connector = board->AddComponent<LineConnector>();
  connector.drawLine = &line;
  connector.parent = board->rectTransform();
  connector.canvas = canvas;

  GameObject* row = parent.CreateChild("ZoomRow");
  row->EnsureRectTransform().Place(anchor, {0, kZoomRowHeight}, {700, kZoomLetterSize + 8});
  auto& layout = row->AddComponent<platform::HorizontalLayoutGroup>();
  layout.spacing = 8;
  layout.childAlignment = platform::LayoutGroup::Alignment::MiddleCenter;
  row->SetActive(false);

  auto& shuffle = RoundButton(parent, "ShuffleButton", "درهم کن", Theme::kTealDark, anchor,
                              {-250, -kBoardDiameter / 2 + 10});
  auto& clear = RoundButton(parent, "ClearSymbolButton", "پاک کن", Theme::kInk.WithAlpha(0.85f),
                            anchor, {250, -kBoardDiameter / 2 + 10});

  out.board = board;
  out.gridLayout = &grid;
  out.line = &connector;
  out.zoomRow = row;
  out.zoomTemplate = &BuildZoomLetter;
  out.tileTemplate = &BuildTile;
  out.shuffle = &shuffle.gameObject().AddComponent<ShuffleButton>();
  out.clear = &clear.gameObject().AddComponent<ClearSymbolButton>();
  return out;
}

}  // namespace BoardMaterial
