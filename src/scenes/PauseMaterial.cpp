/*
 * Builds the pause popup, the menu's settings page and the exit question, and installs them into
 * the level and menu scenes. InstallLevel and InstallMenu make templates and pass them to
 * installers; a template is a callback that, when run on a root node, adds the panel component,
 * lays out the widgets, points their clicks at the component's methods and stores the nodes it
 * needs in its fields. Popup and page share the PausePanel::Panel type, the rows from SharedRows
 * and the help from HintHelp. Pictures are loaded when a template is made, and cards shrink to fit
 * short screens.
 */
#include "scenes/PauseMaterial.h"

#include <algorithm>
#include <exception>
#include <string>

#include "events/Texts.h"
#include "hints/LetterHint.h"
#include "hints/SkipPanel.h"
#include "hints/TranslationHint.h"
#include "menus/BottomNavigationButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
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
#include "scenes/SkipMaterial.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "settings/ExitAppInstaller.h"
#include "settings/ExitAppPanel.h"
#include "settings/ExitAppPanelSpawner.h"
#include "settings/InputCodeButton.h"
#include "settings/NativeAds.h"
#include "settings/PausePanel.h"
#include "settings/PausePanelButton.h"
#include "settings/PausePanelInstaller.h"
#include "settings/SettingInstaller.h"
#include "shell/PersianNumbers.h"

namespace scenes {

namespace PauseMaterial {

namespace {

using platform::Color;
using platform::GameObject;
using platform::SpritePtr;

constexpr Color kDim = Color::Hex(0x0B0820, 0.55f);
constexpr Color kRed = Color::Hex(0xE8505B);
constexpr Color kSoundIcon = Color::Hex(0x7C6CF2);
constexpr Color kMusicIcon = Color::Hex(0xE86FA8);
constexpr Color kTrackOff = Color::Hex(0xB9B3D1);
constexpr Color kKnobOn = Theme::kWhite;
constexpr Color kKnobOff = Color::Hex(0xF4F1FF);
constexpr float kCardWidth = 600;
constexpr float kRow = 100;  // from one row's centre to the next
// Distance of the knob's centre from the track's centre at either end: with a half-width of 23 the
// knob reaches 50 of the track's 56, which leaves a 6-unit rim.
constexpr float kKnobTravel = 27;

// The two looks of the rows: ink on the popup's cream card, white on the menu's night card.
struct Look {
  Color text;
  Color row;
};
constexpr Look kLight{Theme::kInk, Theme::kInk.WithAlpha(0.06f)};
constexpr Look kDark{Theme::kWhite, Theme::kWhite.WithAlpha(0.07f)};

// LoadIcons fills this by position, and since the fields share one type a swapped pair would
// compile and show the wrong pictures.
struct Icons {
  SpritePtr sound, music, rate, help, levels, exit, close, code, skip;
};

// A panel without its art still works: a missing picture is logged and leaves the face plain.
SpritePtr Picture(platform::Resources& resources, const std::string& name) {
  try {
    return resources.LoadSprite(name);
  } catch (const std::exception& error) {
    platform::log::Error("the settings show no '", name, "' picture: ", error.what());
    return nullptr;
  }
}

// The first eight names go through Icon, which adds the pause folder; the skip picture brings its
// full name from SkipMaterial, so it goes to Picture directly.
Icons LoadIcons(platform::Resources& resources) {
  auto icon = [&resources](const char* name) { return Icon(resources, name); };
  return {icon("sound"), icon("music"),  icon("rate"),
          icon("help"),  icon("levels"), icon("exit"),
          icon("close"), icon("code"),   Picture(resources, SkipMaterial::kPicture)};
}

// How far a card is scaled down to fit the height the screen gives it.
float FitScale(float cardHeight, float reserved) {
  // The screen's height is turned into reference units by the width ratio: 1536 by 2048 gives 2048
  // * 720 / 1536 = 960. With 190 reserved, an 820-unit card gets 770 / 820, about 0.94; a taller
  // screen stops at 1, so cards are not enlarged. A zero width, which could not be divided by,
  // falls back to the reference height.
  const platform::Vec2 screen = platform::Screen::Size();
  const float height = screen.x > 0 ? screen.y * platform::Canvas::kReferenceResolution.x / screen.x
                                    : platform::Canvas::kReferenceResolution.y;
  return std::min(1.0f, (height - reserved) / cardHeight);
}

// Stretched over the parent and scaled as a whole, so the card and its rows keep their unscaled
// numbers and shrink together.
GameObject& FitHolder(GameObject& parent, float scale) {
  GameObject* holder = parent.CreateChild("CardFit");
  holder->EnsureRectTransform().Stretch();
  holder->transform().SetLocalScale({scale, scale, 1});
  return *holder;
}

// The white art of a button or badge; without its picture the face stays plain.
platform::RectTransform& Glyph(GameObject& parent, const SpritePtr& icon, float side) {
  GameObject* picture = parent.CreateChild("Icon");
  platform::RectTransform& rect = picture->EnsureRectTransform();
  rect.Place({0.5f, 0.5f}, {0, 0}, {side, side});
  auto& image = picture->AddComponent<platform::Image>();
  image.SetSprite(icon);
  image.preserveAspect = true;
  image.raycastTarget = false;
  // Without a sprite the node is switched off but still exists, so callers can place the returned
  // rect either way.
  picture->SetActive(icon != nullptr);
  return rect;
}

// A round badge at `at` from the parent's right edge.
void IconCircle(GameObject& parent, const SpritePtr& icon, Color color, float side,
                platform::Vec2 at) {
  auto& circle = Widgets::MakePanel(parent, "IconCircle", color, side / 2);
  circle.raycastTarget = false;
  circle.rectTransform()->Place({1, 0.5f}, at, {side, side});
  Glyph(circle.gameObject(), icon, side * 0.6f);
}

// One switch row: the whole row is the switch's button. The knob rests left when on, as a
// right-to-left switch does.
void SwitchRow(GameObject& card, const char* name, const char* text, const SpritePtr& icon,
               Color iconColor, float y, const Look& look, PausePanel::Panel& panel, bool sound) {
  auto& row = Widgets::MakePanel(card, name, look.row, 26);
  row.rectTransform()->Place({0.5f, 1}, {0, y}, {540, 88});
  GameObject& node = row.gameObject();
  IconCircle(node, icon, iconColor, 60, {-48, 0});
  auto& label = Widgets::MakeLabel(node, "Label", text, 36, look.text, platform::FontWeight::Bold);
  label.rectTransform()->Place({1, 0.5f}, {-250, 0}, {280, 60});
  label.SetAlign(platform::TextAlign::Right);

  auto& track = Widgets::MakePanel(node, "Track", kTrackOff, 28);
  track.raycastTarget = false;
  track.rectTransform()->Place({0, 0.5f}, {86, 0}, {112, 56});
  auto& knob = Widgets::MakePanel(track.gameObject(), "Knob", kKnobOff, 23);
  knob.raycastTarget = false;
  // The knob is built at the right end in the off colours, so the switch reads as off until the
  // panel moves it.
  knob.rectTransform()->Place({0.5f, 0.5f}, {kKnobTravel, 0}, {46, 46});

  auto& button = node.AddComponent<platform::Button>();
  button.pressedScale = 0.98f;
  // One flag picks both the click handler and the panel fields the row fills. A panel with a music
  // row needs a sound row as well, because the on and off markers are made in this branch and not
  // in the other.
  if (sound) {
    button.onClick.AddListener([&panel] { panel.OnClickSoundButton(); });
    panel.soundImageToggle = &knob;
    panel.soundImageBackground = &track;
    // Both tracks stand at the same x, so the sound track's markers serve the music knob too.
    GameObject* on = track.gameObject().CreateChild("SwitchOn");
    on->EnsureRectTransform().Place({0.5f, 0.5f}, {-kKnobTravel, 0}, {1, 1});
    GameObject* off = track.gameObject().CreateChild("SwitchOff");
    off->EnsureRectTransform().Place({0.5f, 0.5f}, {kKnobTravel, 0}, {1, 1});
    panel.onTransform = on;
    panel.offTransform = off;
  } else {
    button.onClick.AddListener([&panel] { panel.OnClickMusicButton(); });
    panel.musicImageToggle = &knob;
    panel.musicImageBackground = &track;
  }
}

// A pill with its icon on the right, where a right-to-left reader starts.
platform::Button& Action(GameObject& card, const char* name, const char* text,
                         const SpritePtr& icon, Color color, platform::Vec2 at, float width,
                         std::function<void()> onClick) {
  auto& button = Widgets::MakeButton(card, name, text, color, std::move(onClick));
  GameObject& node = button.gameObject();
  node.rectTransform()->Place({0.5f, 1}, at, {width, 84});
  auto* label = node.Find("Label")->GetComponent<platform::Text>();
  label->SetFontSize(34);
  // The right inset of 76 clears the icon, whose 40 units centred 46 from the edge reach 66 in.
  label->rectTransform()->Stretch(24, 0, 76, 0);
  // Glyph centres the picture first; the second Place moves it to the right edge.
  Glyph(node, icon, 40).Place({1, 0.5f}, {-46, 0}, {40, 40});
  return button;
}

// A short line, hidden until it has something to say.
GameObject& Notice(GameObject& card, const char* name, const char* text, platform::Vec2 anchor,
                   float y, Color color) {
  auto& line = Widgets::MakeLabel(card, name, text, 26, color);
  line.rectTransform()->Place(anchor, {0, y}, {540, 44});
  line.gameObject().SetActive(false);
  return line.gameObject();
}

std::string FreeUses(int uses) {
  if (uses == 1) return events::Texts::Get(events::Texts::Key::FreeOnce);
  return events::Texts::Fill(events::Texts::Key::FreeUses, {shell::Persian::Number(uses)});
}

// A price as the hint buttons show theirs: the amount beside a coin.
void PriceChip(GameObject& parent, int price) {
  auto& chip = Widgets::MakePanel(parent, "Price", Theme::kInk.WithAlpha(0.85f), 18);
  chip.raycastTarget = false;
  // Sits under the hint's label or round picture, sharing its x of -82: the chip spans -62 to -22
  // vertically, just below the label's lower edge at -15 and the circle's at -17.
  chip.rectTransform()->Place({1, 0.5f}, {-82, -42}, {124, 40});
  CoinMaterial::BuildCoinIcon(chip.gameObject(), 28)
      .rectTransform()
      ->Place({1, 0.5f}, {-24, 0}, {28, 28});
  auto& amount = Widgets::MakeLabel(chip.gameObject(), "Amount", shell::Persian::Number(price), 26,
                                    Theme::kCream, platform::FontWeight::Bold);
  amount.rectTransform()->Stretch(6, 0, 42, 0);
}

// One entry of the hint help. Name and chip are plain pointers, so the strings behind them have to
// last until HelpEntry has run; text is owned because it can be put together from pieces.
struct HintEntry {
  const char* name;
  const char* chip;  // the label the level's button shows, or none for a round picture
  Color color;
  std::string text;
  int price;
};

void HelpEntry(GameObject& card, const HintEntry& entry, const SpritePtr& picture, float y) {
  GameObject* node = card.CreateChild(entry.name);
  node->EnsureRectTransform().Place({0.5f, 1}, {0, y}, {580, 180});
  if (entry.chip) {
    auto& chip = Widgets::MakePanel(*node, "Chip", entry.color, 24);
    chip.raycastTarget = false;
    chip.rectTransform()->Place({1, 0.5f}, {-82, 16}, {150, 62});
    auto& text = Widgets::MakeLabel(chip.gameObject(), "Label", entry.chip, 32, Theme::kWhite,
                                    platform::FontWeight::Bold);
    text.rectTransform()->Stretch();
  } else {
    IconCircle(*node, picture, entry.color, 66, {-82, 16});
  }
  PriceChip(*node, entry.price);
  auto& text = Widgets::MakeLabel(*node, "Text", entry.text, 27, Theme::kInk.WithAlpha(0.85f));
  platform::TextStyle style = text.style();
  // Wraps just inside the 404-unit box, which ends 414 from the left; the label on the right
  // starts at 423 of the entry's 580.
  style.wrapWidth = 400;
  style.lineSpacing = 0.92f;
  style.align = platform::TextAlign::Right;
  text.SetStyle(style);
  text.rectTransform()->Place({0, 0.5f}, {212, 0}, {404, 176});
}

// What each hint of the level screen does and costs, with the prices the hints themselves use.
GameObject& HintHelp(GameObject& root, const Icons& icons, PausePanel::Panel& panel) {
  using Brisola::Hint::LetterHint;
  using Brisola::Hint::TranslationHint;
  // Covers the root with its own dim and popup handler, so closing the help calls CloseHintPanel
  // and leaves the panel beneath to its own close path.
  auto& dim = Widgets::MakePanel(root, "HintHelpPanel", kDim, 0);
  dim.rectTransform()->Stretch();
  Widgets::MakePopup(dim.gameObject(), [&panel] { panel.CloseHintPanel(); });
  constexpr float kHeight = 820;
  GameObject& holder = FitHolder(dim.gameObject(), FitScale(kHeight, 190));
  auto& card = Widgets::MakePanel(holder, "HintHelpBox", Theme::kWhite, 40);
  card.SetGradient(Theme::kWhite, Theme::kCream);
  card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {640, kHeight});
  GameObject& box = card.gameObject();
  auto& title = Widgets::MakeLabel(box, "Title", events::Texts::Get(events::Texts::Key::HintHelp),
                                   42, Theme::kInk, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -66}, {560, 64});

  const HintEntry entries[] = {
      {"LetterHelp", events::Texts::Get(events::Texts::Key::LetterHintName), Theme::kGold,
       std::string(events::Texts::Get(events::Texts::Key::LetterHintHelp)) +
           FreeUses(LetterHint::FreeUses),
       LetterHint::Price},
      {"TranslationHelp", events::Texts::Get(events::Texts::Key::TranslationHintName), Theme::kTeal,
       std::string(events::Texts::Get(events::Texts::Key::TranslationHintHelp)) +
           FreeUses(TranslationHint::FreeUses),
       TranslationHint::Price},
      {"SkipHelp", nullptr, Theme::kTeal, events::Texts::Get(events::Texts::Key::SkipHelp),
       hints::SkipPanel::kPrice},
  };
  // Entries are 180 tall and 190 apart, at -205, -395 and -585. The last ends at -675 and the
  // close button's top is 114 above the card's bottom, or -706, so a fourth entry needs a taller
  // kHeight.
  float y = -205;
  for (const HintEntry& entry : entries) {
    HelpEntry(box, entry, icons.skip, y);
    y -= 190;
  }
  auto& close =
      Widgets::MakeButton(box, "HintHelpClose", events::Texts::Get(events::Texts::Key::GotIt),
                          Theme::kTeal, [&panel] { panel.CloseHintPanel(); });
  close.gameObject().rectTransform()->Place({0.5f, 0}, {0, 70}, {320, 88});
  dim.gameObject().SetActive(false);
  return dim.gameObject();
}

// The off colours equal the ones SwitchRow paints at first, so a switch that is off looks the same
// before and after the panel colours it.
void SetColors(PausePanel::Panel& panel) {
  panel.backGroundOnColor = Theme::kTeal;
  panel.backGroundOffColor = kTrackOff;
  panel.toggleOnColor = kKnobOn;
  panel.toggleOffColor = kKnobOff;
}

// The rows the popup and the page both begin with: the two switches, rating and the hint help,
// the buttons `width` wide and `gap` below the switches. Returns where the next row goes.
float SharedRows(GameObject& box, const Icons& icons, PausePanel::Panel& panel, float top,
                 float gap, const Look& look, float width) {
  auto* p = &panel;
  SwitchRow(box, "SoundButton", events::Texts::Get(events::Texts::Key::Sound), icons.sound,
            kSoundIcon, top, look, panel, true);
  SwitchRow(box, "MusicButton", events::Texts::Get(events::Texts::Key::Music), icons.music,
            kMusicIcon, top - kRow, look, panel, false);
  // From a top of -150 and a gap of 12, the popup's switches stand at -150 and -250, rating at
  // -362 and the help at -462, and -562 is returned; the page, with -70 and 8, gets back -478.
  float y = top - 2 * kRow - gap;
  panel.rateButton = &Action(box, "RateButton", events::Texts::Get(events::Texts::Key::RateGame),
                             icons.rate, Theme::kGold, {0, y}, width, [p] { p->Rate(); })
                          .gameObject();
  // Without it the rows below move up a row and the card is a row shorter.
  panel.onRateHidden = [&box, rateY = y] {
    // The children are walked when the callback runs, so rows added after SharedRows returned move
    // too. The strict comparison leaves the rate row and what is above it in place, and nodes
    // anchored to the bottom edge are skipped because they follow the card's shrinking height. It
    // is not repeatable: a second run would lift the rows another 100.
    for (std::size_t i = 0; i < box.ChildCount(); ++i) {
      platform::RectTransform* rect = box.Child(i)->rectTransform();
      if (rect && rect->anchorMax().y >= 1 && rect->anchoredPosition().y < rateY)
        rect->SetAnchoredPosition(rect->anchoredPosition() + platform::Vec2{0, kRow});
    }
    platform::RectTransform& card = *box.rectTransform();
    card.SetSizeDelta(card.sizeDelta() - platform::Vec2{0, kRow});
  };
  y -= kRow;
  Action(box, "HintHelpButton", events::Texts::Get(events::Texts::Key::HintHelp), icons.help,
         Theme::kTeal, {0, y}, width, [p] { p->ClickOnHintPanel(); });
  return y - kRow;
}

// The popup's card; returns its height.
float PopupRows(GameObject& box, Variant variant, const Icons& icons, PausePanel::Panel& panel) {
  auto* p = &panel;
  float y = SharedRows(box, icons, panel, -150, 12, kLight, 460);
  // Variant A stacks the two exits at -562 and -662; B puts them side by side, 256 wide at 136
  // either side of the centre, which leaves 16 between them and saves a row.
  if (variant == Variant::A) {
    Action(box, "LevelListButton", events::Texts::Get(events::Texts::Key::BackToLevels),
           icons.levels, Theme::kTealDark, {0, y}, 460, [p] { p->BackToLevelList(); });
    y -= kRow;
    Action(box, "ExitGameButton", events::Texts::Get(events::Texts::Key::Exit), icons.exit, kRed,
           {0, y}, 460, [p] { p->ExitGame(); });
  } else {
    Action(box, "ExitGameButton", events::Texts::Get(events::Texts::Key::Exit), icons.exit, kRed,
           {-136, y}, 256, [p] { p->ExitGame(); });
    Action(box, "LevelListButton", events::Texts::Get(events::Texts::Key::MapPage), icons.levels,
           Theme::kTealDark, {136, y}, 256, [p] { p->BackToLevelList(); });
  }
  panel.rateNotice =
      &Notice(box, "RateNotice", events::Texts::Get(events::Texts::Key::StoreDidNotOpen), {0.5f, 1},
              y - 74, Theme::kInk.WithAlpha(0.75f));
  // Turns the notice's negative y into a height with 50 units beneath its centre: 736 + 50 = 786
  // for variant A, 636 + 50 = 686 for B. The caller sizes the card from it, so rows added below
  // the notice have to be counted here.
  return -(y - 74) + 50;
}

// Takes the wanted top edge; since Place positions the centre, half the height comes off, so a
// 560-unit card at top 0 is centred at -280.
GameObject& SettingsCard(GameObject& root, float top, float height) {
  auto& card = Widgets::MakePanel(root, "SettingsBox", Theme::kInk, 40);
  card.rectTransform()->Place({0.5f, 1}, {0, top - height / 2}, {kCardWidth, height});
  return card.gameObject();
}

}  // namespace

platform::SpritePtr Icon(platform::Resources& resources, const char* name) {
  return Picture(resources, std::string("Image/pause/") + name);
}

platform::Template PausePanelTemplate(Variant variant, platform::Resources& resources) {
  // Loaded here and captured by value, so running the template needs no Resources, and a missing
  // picture is logged at setup, not at opening.
  const Icons icons = LoadIcons(resources);
  return [variant, icons](GameObject& root) {
    root.EnsureRectTransform().Stretch();
    auto& panel = root.AddComponent<PausePanel::Panel>();
    Widgets::MakePopup(
        root, [&panel] { panel.CloseButton(); }, [&panel] { return panel.Closing(); });
    SetColors(panel);
    auto& dim = Widgets::MakePanel(root, "PauseBackground", kDim, 0);
    dim.rectTransform()->Stretch();

    // Scale 1 is provisional: the card's height is known after PopupRows has placed the rows, and
    // the holder is then set to the fitted scale.
    GameObject& holder = FitHolder(root, 1);
    auto& card = Widgets::MakePanel(holder, "PauseBox", Theme::kWhite, 44);
    card.SetGradient(Theme::kWhite, Theme::kCream);
    GameObject& box = card.gameObject();
    auto& title = Widgets::MakeLabel(box, "Title", events::Texts::Get(events::Texts::Key::Paused),
                                     46, Theme::kInk, platform::FontWeight::Bold);
    title.rectTransform()->Place({0.5f, 1}, {0, -66}, {400, 70});
    const float height = PopupRows(box, variant, icons, panel);
    card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {kCardWidth, height});
    const float fit = FitScale(height, 60);
    holder.transform().SetLocalScale({fit, fit, 1});

    auto* p = &panel;
    auto& close = Widgets::MakeIconButton(box, "PauseCloseButton", icons.close, Theme::kInk, 64,
                                          [p] { p->CloseButton(); });
    close.gameObject().rectTransform()->Place({0, 1}, {62, -62}, {64, 64});

    panel.background = &dim;
    panel.basePanel = &box;
    panel.hintPanel = &HintHelp(root, icons, panel);
  };
}

platform::Template SettingsPageTemplate(Variant variant, platform::Resources& resources) {
  const Icons icons = LoadIcons(resources);
  return [variant, icons](GameObject& root) {
    root.EnsureRectTransform().Stretch();
    root.SetName("SettingsPage");
    // Same component as the popup, but as a page in the menu's row it registers no popup handler
    // and leaves background and basePanel unset here.
    auto& panel = root.AddComponent<PausePanel::Panel>();
    SetColors(panel);
    auto& title =
        Widgets::MakeLabel(root, "PageTitle", events::Texts::Get(events::Texts::Key::SettingsPage),
                           48, Theme::kWhite, platform::FontWeight::Bold);
    title.rectTransform()->Place({0.5f, 1}, {0, -80}, {480, 80});

    // Below the title, above the bottom bar, whatever the screen's height.
    const float height = (variant == Variant::A ? 5 : 4) * kRow + 60;
    // The height counts five rows for variant A, 5 * 100 + 60 = 560, and four for B, 460. Fitting
    // reserves 340 for the title above and the bar below: a screen 800 units high would scale A by
    // 460 / 560, about 0.82.
    GameObject& holder = FitHolder(root, FitScale(height, 170 + 170));
    // A top pivot makes the holder shrink towards its upper edge, so the scaled card keeps its
    // place under the title instead of drifting down.
    holder.rectTransform()->Place({0.5f, 1}, {0, -150}, {720, 0}, {0.5f, 1});
    GameObject& box = SettingsCard(holder, 0, height);
    const float y = SharedRows(box, icons, panel, -70, 8, kDark, 540);
    // Below the card, where the lines show without covering a row.
    panel.rateNotice =
        &Notice(box, "RateNotice", events::Texts::Get(events::Texts::Key::StoreDidNotOpen),
                {0.5f, 0}, -84, Theme::kSoftWhite);
    if (variant == Variant::A) {
      // Both lines hang below the card's bottom edge: this one spans 14 to 58 units under it and
      // the rate notice 62 to 106, so they can show together.
      GameObject* line =
          &Notice(box, "InputCodeNotice", events::Texts::Get(events::Texts::Key::InviteCodeSoon),
                  {0.5f, 0}, -36, Theme::kSoftWhite);
      auto& code =
          Action(box, "InputCodeButton", events::Texts::Get(events::Texts::Key::InviteCodeButton),
                 icons.code, Theme::kWhite.WithAlpha(0.14f), {0, y}, 540,
                 [line] { line->SetActive(true); });
      code.gameObject().AddComponent<Setting::InputCodeButton>().button = &code.gameObject();
    }
    panel.hintPanel = &HintHelp(root, icons, panel);
  };
}

platform::Template ExitPanelTemplate(platform::Resources& resources) {
  const Icons icons = LoadIcons(resources);
  return [icons](GameObject& root) {
    root.EnsureRectTransform().Stretch();
    auto& panel = root.AddComponent<ExitApp::ExitAppPanel>();
    Widgets::MakePopup(
        root, [&panel] { panel.Close(); }, [&panel] { return panel.Closing(); });
    auto& dim = Widgets::MakePanel(root, "ExitBackground", kDim, 0);
    dim.rectTransform()->Stretch();
    constexpr float kHeight = 480;
    // The content is fixed at 480 units, so unlike in the pause popup the final scale is known
    // before the card is built.
    GameObject& holder = FitHolder(root, FitScale(kHeight, 60));
    auto& card = Widgets::MakePanel(holder, "ExitBox", Theme::kWhite, 44);
    card.SetGradient(Theme::kWhite, Theme::kCream);
    card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {kCardWidth, kHeight});
    GameObject& box = card.gameObject();

    auto& badge = Widgets::MakePanel(box, "Badge", kRed, 55);
    badge.raycastTarget = false;
    badge.rectTransform()->Place({0.5f, 1}, {0, -95}, {110, 110});
    Glyph(badge.gameObject(), icons.exit, 60);

    auto& title =
        Widgets::MakeLabel(box, "Title", events::Texts::Get(events::Texts::Key::ExitQuestion), 40,
                           Theme::kInk, platform::FontWeight::Bold);
    title.rectTransform()->Place({0.5f, 1}, {0, -210}, {540, 64});
    auto& line =
        Widgets::MakeLabel(box, "Message", events::Texts::Get(events::Texts::Key::ExitSaved), 30,
                           Theme::kInk.WithAlpha(0.75f));
    line.rectTransform()->Place({0.5f, 1}, {0, -285}, {540, 50});

    auto* p = &panel;
    auto& stay =
        Widgets::MakeButton(box, "ExitStayButton", events::Texts::Get(events::Texts::Key::Stay),
                            Theme::kTeal, [p] { p->Close(); });
    // Staying is on the right and leaving on the left, 16 units apart. Their tops reach 126 above
    // the card's bottom, or -354, clear of the message that ends at -310.
    stay.gameObject().rectTransform()->Place({0.5f, 0}, {136, 80}, {256, 92});
    auto& leave =
        Widgets::MakeButton(box, "ExitConfirmButton", events::Texts::Get(events::Texts::Key::Exit),
                            kRed, [p] { p->Exit(); });
    leave.gameObject().rectTransform()->Place({0.5f, 0}, {-136, 80}, {256, 92});

    // The banner slot stays empty and takes no room.
    GameObject* banner = box.CreateChild("NativeBanner");
    banner->EnsureRectTransform().Place({0.5f, 0}, {0, 0}, {0, 0});
    panel.nativeBannerAdLoader = &banner->AddComponent<settings::NativeBannerAdLoader>();
    banner->SetActive(false);

    panel.basePanel = &box;
    panel.background = &dim;
  };
}

void InstallLevel(GameObject& header, platform::SceneContext& context) {
  auto& c = context.container();
  auto& resources = c.Resolve<platform::Resources>();
  // Both variants go in and the choice between them is not made here; the templates have to be set
  // before InstallBindings is called.
  PausePanel::Installer installer;
  installer.panelA = PausePanelTemplate(Variant::A, resources);
  installer.panelB = PausePanelTemplate(Variant::B, resources);
  installer.InstallBindings(c);

  // The pause button below gets this canvas rather than the header's; order 40 keeps it under the
  // player-data notice at 90.
  auto& canvas = Widgets::MakeCanvas(context.scene(), "PauseCanvas", 40);
  // Made with an empty handler because the click needs the PausePanel::Button component, which is
  // added to this same node afterwards.
  auto& face = Widgets::MakeIconButton(header, "PauseButton", Icon(resources, "pause"), Theme::kInk,
                                       SharedLayout::kHeaderButton, {});
  GameObject& node = face.gameObject();
  node.rectTransform()->Place({0, 1}, {SharedLayout::kPauseX, SharedLayout::kHeaderButtonY},
                              {SharedLayout::kHeaderButton, SharedLayout::kHeaderButton});
  auto& button = node.AddComponent<PausePanel::Button>();
  button.canvas = &canvas.gameObject();
  face.onClick.AddListener([&button] { button.ClickOnPauseButton(); });

  // The level screen's banner: nothing to show, so it takes no room.
  GameObject* banner = header.CreateChild("NativeAdBanner");
  banner->EnsureRectTransform().Place({0.5f, 0}, {0, 0}, {0, 0});
  auto& ads = banner->AddComponent<settings::NativeAdPanelCreator>();
  ads.icon = banner->CreateChild("BannerIcon");
  ads.icon->EnsureRectTransform();
}

void InstallMenu(GameObject& root, GameObject& pages, menus::BottomNavigationButton& settingsButton,
                 platform::SceneContext& context) {
  auto& c = context.container();
  auto& resources = c.Resolve<platform::Resources>();
  Setting::Installer settings;
  settings.settingA = SettingsPageTemplate(Variant::A, resources);
  settings.settingB = SettingsPageTemplate(Variant::B, resources);
  // The settings page goes into the row that holds the map and words pages, and its bar button
  // already exists with a null panel, so BuildPages has to run before this.
  settings.parent = &pages;
  settings.button = &settingsButton;
  settings.InstallBindings(c);

  ExitApp::Installer exit;
  exit.panel = ExitPanelTemplate(resources);
  exit.InstallBindings(c);
  // The spawner lives on a child node of the menu's root and gets that root as its canvas.
  GameObject* watch = root.CreateChild("ExitAppPanelSpawner");
  watch->AddComponent<ExitApp::ExitAppPanelSpawner>().canvas = &root;
}

}  // namespace PauseMaterial

}  // namespace scenes
