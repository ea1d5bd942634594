/*
 * Draws the coin balance and the low-coin popup from rounded panels and labels, with no picture
 * files. BuildCoinIcon nests three discs and serves both the counter and the popup. The counter
 * hands its label to coins::CoinText, which writes the balance. The popup comes as a template:
 * nothing is built until it is run on a root, and it then gives coins::PopupLowMoney the parts it
 * works with.
 */
#include "scenes/CoinMaterial.h"

#include "coins/CoinText.h"
#include "coins/PopupLowMoney.h"
#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace CoinMaterial {

namespace {

constexpr platform::Color kCoinRim = platform::Color::Hex(0xC98A12);
constexpr platform::Color kCoinFaceTop = platform::Color::Hex(0xFFD86B);
constexpr platform::Color kCoinFaceBottom = platform::Color::Hex(0xF0A81E);
constexpr platform::Color kCounterBody = platform::Color::Hex(0x140F33, 0.55f);
constexpr platform::Color kDim = platform::Color::Hex(0x0B0820, 0.6f);

// A corner radius of half the side turns the square panel into a circle. It takes no presses, so
// an icon does not block the control it lies on. The white is a start value that callers replace.
platform::RoundedRect& Disc(platform::GameObject& parent, const char* name, float diameter,
                            platform::Vec2 offset) {
  auto& disc = Widgets::MakePanel(parent, name, Theme::kWhite, diameter / 2);
  disc.rectTransform()->Place({0.5f, 0.5f}, offset, {diameter, diameter});
  disc.raycastTarget = false;
  return disc;
}

}  // namespace

platform::GameObject& BuildCoinIcon(platform::GameObject& parent, float diameter) {
  auto& rim = Disc(parent, "CoinIcon", diameter, {0, 0});
  rim.SetColor(kCoinRim);
  auto& face = Disc(rim.gameObject(), "Face", diameter * 0.8f, {0, 0});
  face.SetGradient(kCoinFaceTop, kCoinFaceBottom);
  auto& shine =
      Disc(face.gameObject(), "Shine", diameter * 0.22f, {-diameter * 0.17f, diameter * 0.17f});
  shine.SetColor(Theme::kWhite.WithAlpha(0.55f));
  return rim.gameObject();
}

platform::GameObject& BuildCoinCounter(platform::GameObject& parent) {
  // The radius is half the height of 72 set below, which gives the pill its round ends.
  auto& body = Widgets::MakePanel(parent, "CoinCounter", kCounterBody, 36);
  platform::GameObject& node = body.gameObject();
  node.rectTransform()->SetSizeDelta({200, 72});
  body.raycastTarget = false;

  platform::GameObject& icon = BuildCoinIcon(node, 60);
  icon.rectTransform()->Place({1.0f, 0.5f}, {-38, 0}, {60, 60});

  auto& value =
      Widgets::MakeLabel(node, "CoinValue", "", 38, Theme::kCream, platform::FontWeight::Bold);
  // The icon covers the strip from 8 to 68 units in from the right edge; the inset of 76 leaves 8
  // units between it and the text.
  value.rectTransform()->Stretch(16, 0, 76, 0);
  value.SetAlign(platform::TextAlign::Center);

  // The label was made empty and gets its text through this component.
  node.AddComponent<coins::CoinText>().text = &value;
  return node;
}

platform::Template LowMoneyPopupTemplate() {
  return [](platform::GameObject& root) {
    root.EnsureRectTransform();
    // Above the dictionary pages, whose canvas uses 40, so the popup covers an open page.
    root.AddComponent<platform::Canvas>().sortingOrder = 50;
    auto& popup = root.AddComponent<coins::PopupLowMoney>();
    // Both callbacks refer to the popup component on this same root: one starts the closing, the
    // other tells whether it is already under way.
    Widgets::MakePopup(
        root, [&popup] { popup.ClosePopup(); }, [&popup] { return popup.Closing(); });

    auto& dim = Widgets::MakePanel(root, "Background", kDim, 0);
    dim.rectTransform()->Stretch();

    auto& card = Widgets::MakePanel(root, "Panel", Theme::kWhite, 40);
    // Measured down from the top of the card, the coin spans 40 to 160, the title 183 to 247, the
    // message 245 to 385 and the button 422 to 518 of 560. Check these when a text box grows.
    card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {600, 560});
    card.SetGradient(Theme::kWhite, Theme::kCream);
    platform::GameObject& panel = card.gameObject();

    BuildCoinIcon(panel, 120).rectTransform()->Place({0.5f, 1.0f}, {0, -100}, {120, 120});

    auto& title =
        Widgets::MakeLabel(panel, "Title", events::Texts::Get(events::Texts::Key::CoinsShortTitle),
                           44, Theme::kInk, platform::FontWeight::Bold);
    title.rectTransform()->Place({0.5f, 1.0f}, {0, -215}, {540, 64});

    auto& message = Widgets::MakeLabel(panel, "Message",
                                       events::Texts::Get(events::Texts::Key::CoinsShortMessage),
                                       32, Theme::kInk.WithAlpha(0.8f));
    platform::TextStyle style = message.style();
    // Lines break at 500, inside the 520-unit box below.
    style.wrapWidth = 500;
    message.SetStyle(style);
    // Two lines of the Arabic face need 134 units; the centre stays where it was.
    message.rectTransform()->Place({0.5f, 1.0f}, {0, -315}, {520, 140});

    // The label is left empty; the popup receives its text component at the end and can set the
    // wording itself.
    auto& close = Widgets::MakeButton(panel, "CloseButton", "", Theme::kTeal,
                                      [&popup] { popup.ClosePopup(); });
    close.gameObject().rectTransform()->Place({0.5f, 0.0f}, {0, 90}, {360, 96});

    popup.background = &dim;
    popup.basePanel = &panel;
    // Relies on Widgets::MakeButton naming its text child "Label"; the result is used without a
    // test, so the two names must change together.
    popup.closeButtonText = close.gameObject().Find("Label")->GetComponent<platform::Text>();
  };
}

}  // namespace CoinMaterial

}  // namespace scenes
