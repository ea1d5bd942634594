#include "scenes/LegacyHintMaterial.h"

#include <string>

#include "content/LevelModels.h"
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

namespace LegacyHintMaterial {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RoundedRect;

constexpr float kFace = 96;
constexpr float kChipHeight = 34;
constexpr float kChipGap = 6;
constexpr float kItem = kFace + kChipGap + kChipHeight;
constexpr float kItemGap = 14;
constexpr float kInset = 16;  // from the screen's left edge

constexpr Color kChip = Color::Hex(0x140F33, 0.6f);
constexpr Color kVideo = Color::Hex(0xE5484D);
constexpr Color kVeil = Color::Hex(0x0B0820, 0.35f);
// The faces are white-to-grey gradients tinted by their colour, so the locked look is a tint.
constexpr Color kFaceBottom = Color::Hex(0xC8C8D2);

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

// One legacy button, its centre `fromTop` below the column's top edge.
ButtonNodes LegacyButton(GameObject& column, const char* name, const char* caption, Color tint,
                         float fromTop) {
  ButtonNodes out;
  auto& face = Widgets::MakePanel(column, name, tint, 28);
  face.SetGradient(Theme::kWhite, kFaceBottom);
  GameObject& node = face.gameObject();
  node.rectTransform()->Place({0.5f, 1}, {0, -fromTop}, {kFace, kFace});
  auto& button = node.AddComponent<platform::Button>();
  button.pressedScale = 0.94f;

  GameObject* icon = node.CreateChild("Icon");
  icon->EnsureRectTransform().Place({0.5f, 1}, {0, -34}, {44, 44});

  auto& label =
      Widgets::MakeLabel(node, "Caption", caption, 20, Theme::kWhite, platform::FontWeight::Bold);
  label.rectTransform()->Place({0.5f, 0}, {0, 18}, {kFace - 8, 28});
  label.SetAlign(platform::TextAlign::Center);

  // Below the face, outside its rect: the chip never takes the press.
  auto& chip = Widgets::MakePanel(node, "Price", kChip, kChipHeight / 2);
  chip.raycastTarget = false;
  GameObject& chipNode = chip.gameObject();
  chipNode.rectTransform()->Place({0.5f, 0}, {0, -kChipGap - kChipHeight / 2},
                                  {kFace - 8, kChipHeight});
  GameObject& coinIcon = CoinMaterial::BuildCoinIcon(chipNode, 26);
  coinIcon.rectTransform()->Place({1, 0.5f}, {-18, 0}, {26, 26});
  auto& price =
      Widgets::MakeLabel(chipNode, "Value", "", 22, Theme::kCream, platform::FontWeight::Bold);
  price.rectTransform()->Stretch(6, 0, 34, 0);
  price.SetAlign(platform::TextAlign::Center);

  auto& video = Widgets::MakePanel(node, "Video", kVideo, kChipHeight / 2);
  video.raycastTarget = false;
  video.rectTransform()->Place({0.5f, 0}, {0, -kChipGap - kChipHeight / 2},
                               {kFace - 8, kChipHeight});
  auto& videoLabel = Widgets::MakeLabel(video.gameObject(), "Label", "ویدیو", 20, Theme::kWhite,
                                        platform::FontWeight::Bold);
  videoLabel.rectTransform()->Stretch();
  videoLabel.SetAlign(platform::TextAlign::Center);
  video.gameObject().SetActive(false);

  out.face = &face;
  out.button = &button;
  out.icon = icon;
  out.caption = &label;
  out.priceChip = &chipNode;
  out.coinIcon = &coinIcon;
  out.price = &price;
  out.videoChip = &video;
  return out;
}

void Configure(HintButtonBase& hint, const ButtonNodes& nodes, int price, const char* adName,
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
  base.rectTransform()->Place({0.5f, 0}, {0, 5}, {16, 10});
  base.raycastTarget = false;
  auto& glass = Widgets::MakePanel(icon, "Bulb", Theme::kGold, 17);
  glass.rectTransform()->Place({0.5f, 1}, {0, -17}, {34, 34});
  glass.raycastTarget = false;
  return glass;
}

// A small cream tile showing `letters`, like the board's.
void LetterChip(GameObject& icon, const char* letters, float width) {
  auto& tile = Widgets::MakePanel(icon, "Tile", Theme::kCream, 10);
  tile.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {width, 40});
  tile.raycastTarget = false;
  auto& text = Widgets::MakeLabel(tile.gameObject(), "Letters", letters, 26, Theme::kInk,
                                  platform::FontWeight::Bold);
  text.rectTransform()->Stretch();
  text.SetAlign(platform::TextAlign::Center);
}

}  // namespace

int BeyondLastLevel(const LevelModels& levels) {
  return static_cast<int>(levels.levelModels.size()) + 2;
}

LegacyHints Build(GameObject& parent, const LevelLayout& layout, int levelToActiveTestA) {
  LegacyHints out;
  GameObject* column = parent.CreateChild("LegacyHints");
  const float height = 3 * kItem + 2 * kItemGap;
  column->EnsureRectTransform().Place({0, 1}, {kInset + kFace / 2, -layout.boardCentre},
                                      {kFace, height});
  auto& manager = column->AddComponent<Hint::HintManager>();

  const auto centre = [](int i) { return i * (kItem + kItemGap) + kFace / 2; };

  const ButtonNodes text = LegacyButton(*column, "HintShowText", "راهنما", Theme::kTeal, centre(0));
  auto& showText = text.face->gameObject().AddComponent<HintShowText>();
  Configure(showText, text, 60, "hintShowTextFree", levelToActiveTestA);
  showText.buttonBackground = text.face;
  showText.bulbImage = &Bulb(*text.icon);
  showText.coinImage = text.coinIcon;
  showText.hintButton = text.button;
  showText.text = text.caption;
  showText.lockedBackgroundColor = Theme::kDisabled;
  showText.disabledColor = Theme::kSoftWhite.WithAlpha(0.5f);
  showText.disabledCoinColor = Theme::kDisabled;

  const ButtonNodes part =
      LegacyButton(*column, "HintShowPartOfText", "یک حرف", Theme::kGold, centre(1));
  LetterChip(*part.icon, "A", 40);
  auto& showPart = part.face->gameObject().AddComponent<HintShowPartOfText>();
  Configure(showPart, part, 90, "hintShowPartOfTextFree", levelToActiveTestA);
  showPart.hintPanel = HintPanelTemplate();
  showPart.canvas = &parent;

  const ButtonNodes whole =
      LegacyButton(*column, "HintShowAnswerComplete", "کل کلمه", Theme::kTealDark, centre(2));
  LetterChip(*whole.icon, "ABC", 72);
  auto& showWhole = whole.face->gameObject().AddComponent<HintShowAnswerComplete>();
  Configure(showWhole, whole, 150, "hintShowAnswerCompleteFree", levelToActiveTestA);

  manager.hintButtonBases = {&showText, &showPart, &showWhole};
  out.manager = &manager;
  out.showText = &showText;
  out.showPartOfText = &showPart;
  out.showAnswerComplete = &showWhole;
  return out;
}

platform::Template HintPanelTemplate() {
  return [](GameObject& root) {
    // Drawn by the level canvas, over everything made before it; the tiles' pulsing copies come
    // after it.
    root.EnsureRectTransform().Stretch();
    auto& hintPanel = root.AddComponent<HintPanel>();

    auto& veil = Widgets::MakePanel(root, "Background", kVeil, 0);
    veil.rectTransform()->Stretch();
    veil.raycastTarget = false;

    auto& card = Widgets::MakePanel(veil.gameObject(), "Modal", Theme::kWhite, 36);
    card.SetGradient(Theme::kWhite, Theme::kCream);
    card.rectTransform()->Place({0.5f, 1}, {0, -(LevelLayout::kHeaderBottom + 170)}, {600, 300});
    GameObject& modal = card.gameObject();

    auto& title = Widgets::MakeLabel(modal, "Title", "یک حرف را انتخاب کن", 40, Theme::kInk,
                                     platform::FontWeight::Bold);
    title.rectTransform()->Place({0.5f, 1}, {0, -56}, {540, 60});
    title.SetAlign(platform::TextAlign::Center);
    auto& message = Widgets::MakeLabel(modal, "Message",
                                       "روی یکی از حرف‌های دایره بزن.", 28,
                                       Theme::kInk.WithAlpha(0.75f));
    message.rectTransform()->Place({0.5f, 1}, {0, -128}, {540, 60});
    message.SetAlign(platform::TextAlign::Center);

    auto& cancel = Widgets::MakeButton(modal, "CancelButton", "انصراف", Theme::kTeal,
                                       [&hintPanel] { hintPanel.Cancel(); });
    cancel.gameObject().rectTransform()->Place({0.5f, 0}, {0, 64}, {300, 84});

    hintPanel.panel = &veil;
    hintPanel.modalTransform = &modal;
  };
}

}  // namespace LegacyHintMaterial
