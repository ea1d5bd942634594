/*
 * Builds the two word-hint buttons of the level screen as mirror images at the left and right
 * edges. Button makes the pressable face, and Build then adds the label and two chips in one and
 * the same spot, one for the price and one for free uses. Build also gives the hint component
 * pointers to whatever changes, so the choice of look, chip and number is left to the hint.
 */
#include "scenes/HintMaterial.h"

#include "events/Texts.h"
#include "hints/LetterHint.h"
#include "hints/TranslationHint.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/CoinMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace HintMaterial {

namespace {

using platform::Color;
using platform::GameObject;

constexpr hints::ButtonLook kLocked{Theme::kDisabled, Color::Hex(0x6A6488)};
constexpr Color kChip = Color::Hex(0x140F33, 0.55f);
constexpr Color kFreeChip = Color::Hex(0x3FAF5A);

// The lower line of a button: `name` is a chip the hint shows or hides.
GameObject& Chip(GameObject& button, const char* name, Color color) {
  auto& chip = Widgets::MakePanel(button, name, color, 18);
  chip.raycastTarget = false;
  // Centred 24 above the button's bottom edge and 36 tall, so it spans 6 to 42. Both chips of a
  // button land here, which is why only one should be active at a time.
  chip.rectTransform()->Place({0.5f, 0}, {0, 24}, {124, 36});
  return chip.gameObject();
}

// `node` must already carry a RoundedRect and a Button, as the nodes made by Button() do, since
// the face is dereferenced right away.
void Build(Brisola::Hint::Hint& hint, GameObject& node, const char* label, hints::ButtonLook play) {
  auto& face = *node.GetComponent<platform::RoundedRect>();
  play.PaintOn(face);
  // The order matters: the locked look comes first, the playable one second.
  hint.hintButtonSetting = {kLocked, play};
  hint.face = &face;
  hint.button = node.GetComponent<platform::Button>();

  auto& title =
      Widgets::MakeLabel(node, "Label", label, 28, Theme::kWhite, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -24}, {148, 44});
  title.SetAlign(platform::TextAlign::Center);

  GameObject& price = Chip(node, "Price", kChip);
  CoinMaterial::BuildCoinIcon(price, 28).rectTransform()->Place({1, 0.5f}, {-22, 0}, {28, 28});
  auto& amount =
      Widgets::MakeLabel(price, "Amount", "", 24, Theme::kCream, platform::FontWeight::Bold);
  // The coin is 28 wide and centred 22 from the right edge, so it takes up 8 to 36; the inset of
  // 40 keeps the number 4 clear of it.
  amount.rectTransform()->Stretch(8, 0, 40, 0);
  amount.SetAlign(platform::TextAlign::Center);
  hint.priceContainer = &price;
  hint.price = &amount;

  GameObject& free = Chip(node, "Free", kFreeChip);
  auto& word = Widgets::MakeLabel(free, "Label", events::Texts::Get(events::Texts::Key::Free), 22,
                                  Theme::kWhite, platform::FontWeight::Bold);
  // The price chip's insets mirrored, as the count's circle sits at the left end, from 8 to 36.
  word.rectTransform()->Stretch(40, 0, 8, 0);
  word.SetAlign(platform::TextAlign::Center);
  // A radius of 14 is half the side of 28, which makes the panel round.
  auto& circle = Widgets::MakePanel(free, "Count", Theme::kWhite, 14);
  circle.raycastTarget = false;
  circle.rectTransform()->Place({0, 0.5f}, {22, 0}, {28, 28});
  auto& count = Widgets::MakeLabel(circle.gameObject(), "Value", "", 20, kFreeChip,
                                   platform::FontWeight::Bold);
  count.rectTransform()->Stretch();
  count.SetAlign(platform::TextAlign::Center);
  hint.badgeContainer = &free;
  hint.badge = &count;
  // A new button shows its price chip; the free one waits until the hint turns it on.
  free.SetActive(false);
}

GameObject& Button(GameObject& parent, const char* name, float side, const LevelLayout& layout) {
  // White, so the look's gradient shows as it is (a graphic's colour tints its gradient).
  GameObject& node = Widgets::MakePanel(parent, name, Theme::kWhite, 26).gameObject();
  auto& button = node.AddComponent<platform::Button>();
  button.pressedScale = 0.96f;
  const float x = LevelLayout::kButtonInset + LevelLayout::kButtonSize.x / 2;
  // `side` is the horizontal anchor: 0 pins the button to the left edge, 1 to the right, where the
  // offset has to be negative to point inwards. `hintCentre` counts downwards from the top, hence
  // the minus.
  node.rectTransform()->Place({side, 1}, {side == 0 ? x : -x, -layout.hintCentre},
                              LevelLayout::kHintSize);
  return node;
}

}  // namespace

void BuildWordHints(GameObject& parent, const LevelLayout& layout) {
  GameObject& translation = Button(parent, "TranslationHintButton", 0, layout);
  Build(translation.AddComponent<Brisola::Hint::TranslationHint>(), translation,
        events::Texts::Get(events::Texts::Key::TranslationHintName),
        {Theme::kTeal, Theme::kTealDark});
  GameObject& letter = Button(parent, "LetterHintButton", 1, layout);
  Build(letter.AddComponent<Brisola::Hint::LetterHint>(), letter,
        events::Texts::Get(events::Texts::Key::LetterHintName),
        {Theme::kGold, Color::Hex(0xD98E1F)});
}

}  // namespace HintMaterial

}  // namespace scenes
