/*
 * Builds the round skip button of the level header and, on a canvas of its own, the panel that
 * asks whether to skip. Build loads the picture once and creates the SkipPanel component first,
 * because both builders that follow store their nodes in it. The listeners of the buttons keep a
 * reference to that component and call it to open, to skip, to watch a video and to close. It
 * therefore has to live as long as the header button, which sits on another canvas.
 */
#include "scenes/SkipMaterial.h"

#include <exception>
#include <string>

#include "events/Texts.h"
#include "hints/SkipPanel.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/CoinMaterial.h"
#include "scenes/SharedLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "shell/PersianNumbers.h"

namespace scenes {

namespace SkipMaterial {

namespace {

using platform::Color;
using platform::GameObject;

constexpr float kControl = SharedLayout::kSkipControl;
constexpr hints::ButtonLook kPlay{Theme::kTeal, Theme::kTealDark};
constexpr hints::ButtonLook kLocked{Theme::kDisabled, Color::Hex(0x6A6488)};
constexpr Color kChip = Color::Hex(0x140F33, 0.8f);
// The opacity comes from the panel component, so the colour built here and the value used there
// cannot drift apart.
constexpr Color kDim = Color::Hex(0x0B0820, hints::SkipPanel::kBackgroundAlpha);
constexpr platform::Vec2 kCard{600, 640};

platform::Image& Picture(GameObject& parent, const platform::SpritePtr& sprite, float side) {
  GameObject* node = parent.CreateChild("Picture");
  node->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {side, side});
  auto& image = node->AddComponent<platform::Image>();
  image.SetSprite(sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  // Without a sprite the node is switched off, so no blank square is drawn, yet the returned image
  // remains valid for callers that place it again.
  node->SetActive(sprite != nullptr);
  return image;
}

// The price as the hint buttons show theirs: the amount beside a coin.
void Price(GameObject& parent, float size, Color color) {
  CoinMaterial::BuildCoinIcon(parent, size)
      .rectTransform()
      ->Place({1, 0.5f}, {-size * 0.5f - 6, 0}, {size, size});
  auto& amount =
      Widgets::MakeLabel(parent, "Amount", shell::Persian::Number(hints::SkipPanel::kPrice), size,
                         color, platform::FontWeight::Bold);
  // The right inset keeps the amount off the coin. At size 20 the coin covers 6 to 26 units from
  // the right edge and the text stops at 28; at size 44 the coin ends at 50 and the text at 52.
  amount.rectTransform()->Stretch(4, 0, size + 8, 0);
  amount.SetAlign(platform::TextAlign::Center);
}

GameObject& Control(GameObject& header, const platform::SpritePtr& sprite,
                    hints::SkipPanel& panel) {
  // White, so the look's gradient shows as it is.
  auto& face = Widgets::MakePanel(header, "SkipButton", Theme::kWhite, kControl / 2);
  GameObject& node = face.gameObject();
  // Left of the coin counter, level with it.
  node.rectTransform()->Place({1, 1}, SharedLayout::kSkipControlAt, {kControl, kControl});
  auto& button = node.AddComponent<platform::Button>();
  button.pressedScale = 0.92f;
  // The panel sits on a different canvas, so the listener relies on both being taken down together
  // with the scene.
  button.onClick.AddListener([&panel] { panel.ShowSkipPanel(); });
  // Moves the picture 6 units above the centre to clear the price chip. In a button of 64 its
  // lower edge is then 21 units above the bottom, while the chip, centred on the bottom edge,
  // reaches up 15.
  Picture(node, sprite, 34).rectTransform()->Place({0.5f, 0.5f}, {0, 6}, {34, 34});

  auto& chip = Widgets::MakePanel(node, "Price", kChip, 12);
  // The chip overlaps the lower part of the button, so it lets presses through to the face behind
  // it.
  chip.raycastTarget = false;
  chip.rectTransform()->Place({0.5f, 0}, {0, 0}, {84, 30});
  Price(chip.gameObject(), 20, Theme::kCream);

  panel.control = &node;
  panel.controlFace = &face;
  // The order matters to whoever indexes the pair: the locked look comes first, the playable one
  // second.
  panel.controlLook = {kLocked, kPlay};
  return node;
}

platform::Button& Option(GameObject& card, const char* name, const char* label, Color color,
                         float fromBottom) {
  // The last argument stays empty here; callers attach their own listener to the returned button.
  auto& button = Widgets::MakeButton(card, name, label, color, {});
  // The offset gives the centre of the button, not its lower edge: 190 with a height of 96 covers
  // 142 to 238 units from the bottom of the card.
  button.gameObject().rectTransform()->Place({0.5f, 0}, {0, fromBottom}, {420, 96});
  return button;
}

void Panel(const platform::SpritePtr& sprite, hints::SkipPanel& panel) {
  GameObject& root = panel.gameObject();
  // Takes every touch while open, so nothing behind it moves on.
  auto& dim = Widgets::MakePanel(root, "SkipPanel", kDim, 0);
  dim.rectTransform()->Stretch();
  GameObject& background = dim.gameObject();

  auto& card = Widgets::MakePanel(background, "SkipBox", Theme::kWhite, 40);
  // The parts of the card are placed by hand within its height of 640. From the top, the badge
  // takes 40 to 150, the title 173 to 237, the message 245 to 385, the coin or video button 402 to
  // 498 and the close button 530 to 606, so changing one height means checking its neighbours.
  card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, kCard);
  card.SetGradient(Theme::kWhite, Theme::kCream);
  GameObject& box = card.gameObject();

  auto& badge = Widgets::MakePanel(box, "Badge", Theme::kWhite, 55);
  badge.raycastTarget = false;
  badge.SetGradient(kPlay.top, kPlay.bottom);
  badge.rectTransform()->Place({0.5f, 1}, {0, -95}, {110, 110});
  Picture(badge.gameObject(), sprite, 60);

  auto& title = Widgets::MakeLabel(box, "Title", events::Texts::Get(events::Texts::Key::SkipTitle),
                                   44, Theme::kInk, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -205}, {540, 64});
  auto& message =
      Widgets::MakeLabel(box, "Message", events::Texts::Get(events::Texts::Key::SkipMessage), 30,
                         Theme::kInk.WithAlpha(0.8f));
  // The style is a copy, so the new wrap width takes effect only once it is set back on the label.
  // 500 keeps the lines inside the box of 520.
  platform::TextStyle style = message.style();
  style.wrapWidth = 500;
  message.SetStyle(style);
  // Two lines of the Arabic face need 134 units.
  message.rectTransform()->Place({0.5f, 1}, {0, -315}, {520, 140});

  auto& coin = Option(box, "SkipCoinButton", "", Theme::kGold, 190);
  GameObject& coinNode = coin.gameObject();
  // The name has to match the one MakeButton gives its text child.
  auto* word = coinNode.Find("Label")->GetComponent<platform::Text>();
  word->SetText(events::Texts::Get(events::Texts::Key::Skip));
  word->rectTransform()->Stretch(210, 0, 30, 0);
  GameObject* price = coinNode.CreateChild("Price");
  // Price and word share the button's width of 420: the price runs from 40 to 190 and the word
  // from 210 to 390.
  price->EnsureRectTransform().Stretch(40, 0, 230, 0);
  Price(*price, 44, Theme::kWhite);
  coin.onClick.AddListener([&panel] { panel.SkipLevel(); });

  // Placed at the same height and size as the coin button, so the two are alternatives for one
  // spot. The panel gets both nodes and can switch them separately.
  auto& ad = Option(box, "SkipAdButton", events::Texts::Get(events::Texts::Key::SkipByVideo),
                    Theme::kTeal, 190);
  ad.onClick.AddListener([&panel] { panel.AdClick(); });

  auto& close = Option(box, "SkipCloseButton", events::Texts::Get(events::Texts::Key::SkipStay),
                       Theme::kInk.WithAlpha(0.08f), 72);
  // Replaces the size set by Option, which makes this choice smaller than the one above it; the
  // position stays.
  close.gameObject().rectTransform()->SetSizeDelta({300, 76});
  // The face is ink at 8 percent over a light card, so the text has to be dark to be readable.
  close.gameObject().Find("Label")->GetComponent<platform::Text>()->SetColor(Theme::kInk);
  close.onClick.AddListener([&panel] { panel.CloseSkipPanel(); });

  panel.validationPanel = &dim;
  // The popup closes through the same call as the close button, and can ask whether a closing is
  // under way.
  Widgets::MakePopup(
      dim.gameObject(), [&panel] { panel.CloseSkipPanel(); }, [&panel] { return panel.Closing(); });
  panel.coinButton = &coinNode;
  panel.ad = &ad.gameObject();
  // Just the background is switched off. The component sits on the canvas node above it, which
  // stays active, so the header button can still open the panel.
  background.SetActive(false);
}

// The skip works without its picture: a missing one is logged and leaves the buttons plain.
platform::SpritePtr LoadPicture(platform::Resources& resources) {
  try {
    return resources.LoadSprite(kPicture);
  } catch (const std::exception& error) {
    platform::log::Error("the skip control shows no picture: ", error.what());
    return nullptr;
  }
}

}  // namespace

SkipNodes Build(GameObject& header, platform::SceneContext& context) {
  const platform::SpritePtr sprite =
      LoadPicture(context.container().Resolve<platform::Resources>());
  auto& canvas = Widgets::MakeCanvas(context.scene(), "SkipCanvas", 30);
  auto& panel = canvas.gameObject().AddComponent<hints::SkipPanel>();
  Panel(sprite, panel);
  SkipNodes out;
  out.control = &Control(header, sprite, panel);
  out.panel = &panel;
  return out;
}

}  // namespace SkipMaterial

}  // namespace scenes
