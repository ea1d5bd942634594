/*
 * Builds the column of three legacy hint buttons at the left of the board and the template of the
 * letter-picking panel. Build fits the column between its neighbours, then for each button makes
 * the nodes with LegacyButton, adds the hint component to the face's node and lets Configure
 * connect the price, the chips and the ad name. The three hints are listed in a HintManager on the
 * column, and pointers to all four are returned to the caller. HintPanelTemplate is only stored in
 * its hint by Build; the panel's nodes are made when the template is run.
 */
#include "scenes/LegacyHintMaterial.h"

#include <algorithm>
#include <string>

#include "content/LevelModels.h"
#include "events/Texts.h"
#include "hints/HintManager.h"
#include "hints/HintPanel.h"
#include "hints/HintShowAnswerComplete.h"
#include "hints/HintShowPartOfText.h"
#include "hints/HintShowText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/CoinMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace LegacyHintMaterial {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RoundedRect;

constexpr float kFace = 80;
constexpr float kChipHeight = 26;
constexpr float kChipDrop = 6;  // the chip's centre below the face's bottom edge
// An item reaches from the face's top to the chip's bottom: 80 + 6 + 13 = 99.
constexpr float kItem = kFace + kChipDrop + kChipHeight / 2;
constexpr float kItemGap = 10;
// Three items and the two gaps between them: 297 + 20 = 317. A fourth button would need both
// factors raised.
constexpr float kColumn = 3 * kItem + 2 * kItemGap;
constexpr float kInset = 16;      // from the screen's left edge
constexpr float kButtonGap = 12;  // from the buttons above and below

constexpr Color kChip = Color::Hex(0x140F33, 0.75f);
constexpr Color kVideo = Color::Hex(0xE5484D);
constexpr Color kVeil = Color::Hex(0x0B0820, 0.35f);
// The faces are white-to-grey gradients tinted by their colour, so the locked look is a tint.
constexpr Color kFaceBottom = Color::Hex(0xC8C8D2);

// Carries pointers from LegacyButton to the code that wires the hints. It owns nothing; the nodes
// belong to the scene.
struct ButtonNodes {
  RoundedRect* face = nullptr;
  platform::Button* button = nullptr;
  GameObject* icon = nullptr;
  platform::Text* caption = nullptr;
  GameObject* priceChip = nullptr;
  GameObject* coinIcon = nullptr;
  platform::Text* price = nullptr;
  RoundedRect* videoChip = nullptr;
};

// A badge on the face's bottom edge, where the price or the video mark shows.
RoundedRect& Badge(GameObject& face, const char* name, Color color) {
  auto& badge = Widgets::MakePanel(face, name, color, kChipHeight / 2);
  badge.raycastTarget = false;
  // The negative offset puts the centre 6 below the face's bottom edge, so the badge, 26 tall,
  // covers the face's last 7 and hangs 19 below it.
  badge.rectTransform()->Place({0.5f, 0}, {0, -kChipDrop}, {kFace - 10, kChipHeight});
  return badge;
}

// One legacy button, its centre `fromTop` below the column's top edge.
ButtonNodes LegacyButton(GameObject& column, const char* name, const char* caption, Color tint,
                         float fromTop) {
  ButtonNodes out;
  auto& face = Widgets::MakePanel(column, name, tint, 24);
  face.SetGradient(Theme::kWhite, kFaceBottom);
  GameObject& node = face.gameObject();
  node.rectTransform()->Place({0.5f, 1}, {0, -fromTop}, {kFace, kFace});
  auto& button = node.AddComponent<platform::Button>();
  button.pressedScale = 0.94f;

  GameObject* icon = node.CreateChild("Icon");
  icon->EnsureRectTransform().Place({0.5f, 1}, {0, -24}, {36, 36});
  auto& label =
      Widgets::MakeLabel(node, "Caption", caption, 17, Theme::kWhite, platform::FontWeight::Bold);
  label.rectTransform()->Place({0.5f, 0}, {0, 27}, {kFace - 6, 24});
  label.SetAlign(platform::TextAlign::Center);

  GameObject& chip = Badge(node, "Price", kChip).gameObject();
  GameObject& coinIcon = CoinMaterial::BuildCoinIcon(chip, 20);
  coinIcon.rectTransform()->Place({1, 0.5f}, {-15, 0}, {20, 20});
  auto& price =
      Widgets::MakeLabel(chip, "Value", "", 18, Theme::kCream, platform::FontWeight::Bold);
  // The coin, 20 wide and centred 15 from the right edge, takes up 5 to 25; the inset of 26 keeps
  // the number off it.
  price.rectTransform()->Stretch(4, 0, 26, 0);
  price.SetAlign(platform::TextAlign::Center);

  // Takes exactly the place of the price badge, so it starts hidden and the two should not be
  // active together.
  auto& video = Badge(node, "Video", kVideo);
  auto& videoLabel =
      Widgets::MakeLabel(video.gameObject(), "Label", events::Texts::Get(events::Texts::Key::Video),
                         17, Theme::kWhite, platform::FontWeight::Bold);
  videoLabel.rectTransform()->Stretch();
  videoLabel.SetAlign(platform::TextAlign::Center);
  video.gameObject().SetActive(false);

  out.face = &face;
  out.button = &button;
  out.icon = icon;
  out.caption = &label;
  out.priceChip = &chip;
  out.coinIcon = &coinIcon;
  out.price = &price;
  out.videoChip = &video;
  return out;
}

// Sets the fields the three hints have in common through their base class. What only one of them
// needs, such as the bulb or the panel template, is set in Build.
void Configure(hints::HintButtonBase& hint, const ButtonNodes& nodes, int price, const char* adName,
               int levelToActiveTestA) {
  hint.coin = nodes.price;
  hint.coinIconParent = nodes.priceChip;
  hint.price = price;
  hint.ad = nodes.videoChip;
  hint.adName = adName;
  hint.levelToActiveTestA = levelToActiveTestA;
}

// A lamp: the glass, a gold disc, over its cream base.
RoundedRect& Bulb(GameObject& icon) {
  auto& base = Widgets::MakePanel(icon, "Base", Theme::kCream, 4);
  base.rectTransform()->Place({0.5f, 0}, {0, 4}, {12, 8});
  base.raycastTarget = false;
  auto& glass = Widgets::MakePanel(icon, "Bulb", Theme::kGold, 14);
  glass.rectTransform()->Place({0.5f, 1}, {0, -14}, {28, 28});
  glass.raycastTarget = false;
  // Only the glass is returned, since it is the part the show-text hint keeps as its `bulbImage`;
  // the base keeps its colour.
  return glass;
}

// A small cream tile showing `letters`, like the board's.
void LetterChip(GameObject& icon, const char* letters, float width) {
  auto& tile = Widgets::MakePanel(icon, "Tile", Theme::kCream, 10);
  tile.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {width, 32});
  tile.raycastTarget = false;
  auto& text = Widgets::MakeLabel(tile.gameObject(), "Letters", letters, 20, Theme::kInk,
                                  platform::FontWeight::Bold);
  text.rectTransform()->Stretch();
  text.SetAlign(platform::TextAlign::Center);
}

}  // namespace

// Two more than the number of levels, so 50 levels give 52. A caller uses it as the starting level
// when the legacy hints should not appear in play.
int BeyondLastLevel(const content::LevelModels& levels) {
  return static_cast<int>(levels.levelModels.size()) + 2;
}

LegacyHints Build(GameObject& parent, const LevelLayout& layout, int levelToActiveTestA) {
  LegacyHints out;
  GameObject* column = parent.CreateChild("LegacyHints");
  // Beside the board, between the word hint and the shuffle button above and below it, shrunk
  // where that is too short.
  const float top = layout.hintCentre + LevelLayout::kHintSize.y / 2 + kButtonGap;
  // `top` and `bottom` are both distances down from the screen's top, each already 12 clear of the
  // neighbouring button, so their difference is the room left for the column.
  const float bottom = layout.buttonCentre - LevelLayout::kButtonSize.y / 2 - kButtonGap;
  // Never above 1, so spare room does not enlarge the buttons. With 158.5 of room the scale is
  // 158.5 / 317 = 0.5.
  const float scale = std::min(1.0f, (bottom - top) / kColumn);
  // The column is placed by its centre, halfway between `top` and `bottom`. The horizontal offset
  // uses the scaled half width, so the left edge stays 16 from the screen's: at scale 0.5 the
  // centre is at 16 + 20 = 36 and the edge at 36 - 20 = 16.
  column->EnsureRectTransform().Place({0, 1}, {kInset + scale * kFace / 2, -(top + bottom) / 2},
                                      {kFace, kColumn});
  // The size above is the unscaled one; scaling the node shrinks the buttons, gaps and texts
  // together.
  column->transform().SetLocalScale({scale, scale, 1});
  auto& manager = column->AddComponent<Hint::HintManager>();

  // Gives 40, 149 and 258 for the three buttons. The last one's chip ends at 258 + 40 + 6 + 13 =
  // 317, exactly the column's height.
  const auto centre = [](int i) { return i * (kItem + kItemGap) + kFace / 2; };

  const ButtonNodes text =
      LegacyButton(*column, "HintShowText", events::Texts::Get(events::Texts::Key::LegacyShowText),
                   Theme::kTeal, centre(0));
  // The hint sits on the same node as the Button it works with. This one takes more pointers than
  // the others because it also recolours its background, bulb and coin when locked or disabled.
  auto& showText = text.face->gameObject().AddComponent<hints::HintShowText>();
  Configure(showText, text, 60, "hintShowTextFree", levelToActiveTestA);
  showText.buttonBackground = text.face;
  showText.bulbImage = &Bulb(*text.icon);
  showText.coinImage = text.coinIcon;
  showText.hintButton = text.button;
  showText.text = text.caption;
  showText.lockedBackgroundColor = Theme::kDisabled;
  showText.disabledColor = Theme::kSoftWhite.WithAlpha(0.5f);
  showText.disabledCoinColor = Theme::kDisabled;

  const ButtonNodes part = LegacyButton(*column, "HintShowPartOfText",
                                        events::Texts::Get(events::Texts::Key::LegacyPickLetter),
                                        Theme::kGold, centre(1));
  LetterChip(*part.icon, "A", 32);
  auto& showPart = part.face->gameObject().AddComponent<hints::HintShowPartOfText>();
  Configure(showPart, part, 90, "hintShowPartOfTextFree", levelToActiveTestA);
  // The panel goes with the level's canvas node given as `canvas`, not with the narrow and
  // possibly scaled column.
  showPart.hintPanel = HintPanelTemplate();
  showPart.canvas = &parent;

  const ButtonNodes whole = LegacyButton(*column, "HintShowAnswerComplete",
                                         events::Texts::Get(events::Texts::Key::LegacyWholeWord),
                                         Theme::kTealDark, centre(2));
  LetterChip(*whole.icon, "ABC", 58);
  auto& showWhole = whole.face->gameObject().AddComponent<hints::HintShowAnswerComplete>();
  Configure(showWhole, whole, 150, "hintShowAnswerCompleteFree", levelToActiveTestA);

  // The hints are listed in the order they stand in the column, top to bottom.
  manager.hintButtonBases = {&showText, &showPart, &showWhole};
  out.manager = &manager;
  out.showText = &showText;
  out.showPartOfText = &showPart;
  out.showAnswerComplete = &showWhole;
  return out;
}

// The lambda captures nothing, so the template can be kept and run at any later time, more than
// once.
platform::Template HintPanelTemplate() {
  return [](GameObject& root) {
    // Drawn by the level canvas, over everything made before it; the tiles' pulsing copies come
    // after it.
    root.EnsureRectTransform().Stretch();
    auto& hintPanel = root.AddComponent<hints::HintPanel>();

    auto& veil = Widgets::MakePanel(root, "Background", kVeil, 0);
    veil.rectTransform()->Stretch();
    // The veil dims the level without taking presses, so what lies under it can still be pressed
    // while the panel is up.
    veil.raycastTarget = false;

    auto& card = Widgets::MakePanel(veil.gameObject(), "Modal", Theme::kWhite, 36);
    card.SetGradient(Theme::kWhite, Theme::kCream);
    // The card is 300 tall and centred 170 below the header's bottom, which leaves a gap of 20
    // between the two.
    card.rectTransform()->Place({0.5f, 1}, {0, -(LevelLayout::kHeaderBottom + 170)}, {600, 300});
    GameObject& modal = card.gameObject();

    auto& title =
        Widgets::MakeLabel(modal, "Title", events::Texts::Get(events::Texts::Key::PickLetterTitle),
                           40, Theme::kInk, platform::FontWeight::Bold);
    title.rectTransform()->Place({0.5f, 1}, {0, -56}, {540, 60});
    title.SetAlign(platform::TextAlign::Center);
    auto& message = Widgets::MakeLabel(modal, "Message",
                                       events::Texts::Get(events::Texts::Key::PickLetterMessage),
                                       28, Theme::kInk.WithAlpha(0.75f));
    message.rectTransform()->Place({0.5f, 1}, {0, -128}, {540, 60});
    message.SetAlign(platform::TextAlign::Center);

    // The captured reference stays good because the button sits under the same root that carries
    // the HintPanel.
    auto& cancel =
        Widgets::MakeButton(modal, "CancelButton", events::Texts::Get(events::Texts::Key::Cancel),
                            Theme::kTeal, [&hintPanel] { hintPanel.Cancel(); });
    cancel.gameObject().rectTransform()->Place({0.5f, 0}, {0, 64}, {300, 84});

    // The card is a child of the veil, so the panel reaches everything it shows through `panel`,
    // and the card alone through `modalTransform`.
    hintPanel.panel = &veil;
    hintPanel.modalTransform = &modal;
  };
}

}  // namespace LegacyHintMaterial

}  // namespace scenes
