/*
 * Builds the dictionary's screens and the buttons that belong to them. The two modal templates
 * each add their own modal component and then run BuildCard, which makes the shared card and fills
 * the fields of the common base; the multi-word one goes on to add arrows and a page index.
 * Install gives both templates to the scene's dictionary installer. Pictures are loaded when a
 * template runs, not when it is made, so the Resources object must outlive the templates.
 */
#include "scenes/DictionaryMaterial.h"

#include <algorithm>
#include <exception>
#include <string>

#include "events/Texts.h"
#include "platform/core/GameObject.h"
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
#include "platform/web/PagePicture.h"
#include "platform/web/WebViewObject.h"
#include "play/DictionaryButton.h"
#include "scenes/LevelLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "words/DictionaryInstaller.h"
#include "words/MultiWordModal.h"
#include "words/SingleWordModal.h"
#include "words/SpeakerButton.h"
#include "words/StarButton.h"
#include "words/TestButton.h"

namespace scenes {

namespace DictionaryMaterial {
namespace {

using platform::Color;
using platform::GameObject;

constexpr int kSortingOrder = 40;  // above the win panel and the skip panel
constexpr platform::Vec2 kCard{660, 1160};
constexpr Color kDim = Color::Hex(0x0B0820, 0.7f);
constexpr Color kPage = Color::Hex(0xFBF8FF);

// The pictures are a nicety: one that cannot be read is logged and its control stays plain.
platform::SpritePtr Picture(platform::Resources& resources, const std::string& name) {
  try {
    return resources.LoadSprite("Image/dictionary/" + name);
  } catch (const std::exception& error) {
    platform::log::Error("the dictionary page shows no ", name, " picture: ", error.what());
    // Callers pass the null on to SetSprite or into a sprite pair without a test, so both must
    // accept a missing picture.
    return nullptr;
  }
}

// One name stands for two files: "star" loads "star-off" first and "star-on" second. Each is
// loaded on its own, so one can be missing without the other.
words::ButtonSpriteSetting Setting(platform::Resources& resources, const std::string& name) {
  return {Picture(resources, name + "-off"), Picture(resources, name + "-on")};
}

// Both components sit on the same node, which owns them; this only carries the pointers back to
// the caller.
struct IconButton {
  platform::Button* button;
  platform::Image* image;
};

// Makes no click handler: the caller adds its own component to the node and then connects the
// button to it.
IconButton MakeIconButton(GameObject& parent, const char* name, const platform::SpritePtr& idle,
                          platform::Vec2 anchor, platform::Vec2 position, float side) {
  GameObject* node = parent.CreateChild(name);
  node->EnsureRectTransform().Place(anchor, position, {side, side});
  auto& image = node->AddComponent<platform::Image>();
  image.SetSprite(idle);
  image.preserveAspect = true;
  auto& button = node->AddComponent<platform::Button>();
  button.pressedScale = 0.9f;
  return {&button, &image};
}

// A strip at the foot of the page's rect, over the page, for when no sound can be heard.
GameObject& SilentNotice(GameObject& card) {
  auto& strip = Widgets::MakePanel(card, "SilentNotice", Theme::kInk.WithAlpha(0.85f), 20);
  // Covers 272 to 328 units above the card's foot, just inside the page's rect, whose lower edge
  // is at 1160 - 130 - 760 = 270.
  strip.rectTransform()->Place({0.5f, 0}, {0, 300}, {600, 56});
  strip.raycastTarget = false;
  auto& line =
      Widgets::MakeLabel(strip.gameObject(), "Line",
                         events::Texts::Get(events::Texts::Key::SoundSilent), 26, Theme::kCream);
  line.rectTransform()->Stretch(12, 0, 12, 0);
  // Starts hidden; the speaker button gets this node as its silentNotice.
  strip.gameObject().SetActive(false);
  return strip.gameObject();
}

// What both pages share; returns the card.
GameObject& BuildCard(GameObject& root, Brisola::Dictionary::Modal& modal,
                      platform::Resources& resources) {
  root.EnsureRectTransform();
  root.AddComponent<platform::Canvas>().sortingOrder = kSortingOrder;
  // The modal sits on this same root, so the references these callbacks hold last as long as the
  // root does.
  Widgets::MakePopup(
      root, [&modal] { modal.OnCloseClick(); }, [&modal] { return modal.Closing(); });
  auto& dim = Widgets::MakePanel(root, "Dim", kDim, 0);
  dim.rectTransform()->Stretch();  // takes every press meant for what lies below

  // Screens wider than 9:16 are shorter than the card in reference units.
  const platform::Vec2 screen = platform::Screen::Size();
  // Converts the screen's height into reference units at a canvas as wide as the reference. A
  // width of zero would divide by zero, so the reference height is used instead.
  const float height = screen.x > 0 ? screen.y * platform::Canvas::kReferenceResolution.x / screen.x
                                    : platform::Canvas::kReferenceResolution.y;
  // Keeps 20 units free above and below and does not enlarge the card. A height of 1000 gives 960
  // / 1160, about 0.83; from 1200 upwards the scale is 1.
  const float fit = std::min(1.0f, (height - 40) / kCard.y);
  // The scale goes on a holder around the card, so the card keeps its own scale and all positions
  // inside can be written for the full 660 by 1160.
  GameObject* holder = root.CreateChild("CardFit");
  holder->EnsureRectTransform().Stretch();
  holder->transform().SetLocalScale({fit, fit, 1});
  auto& card = Widgets::MakePanel(*holder, "DictionaryCard", Theme::kWhite, 44);
  card.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, kCard);
  card.SetGradient(Theme::kWhite, Color::Hex(0xF4F0FF));
  GameObject& body = card.gameObject();

  auto& title =
      Widgets::MakeLabel(body, "DictionaryTitle", "", 60, Theme::kInk, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1}, {0, -70}, {400, 90});
  modal.title = &title;

  auto star =
      MakeIconButton(body, "StarButton", Picture(resources, "star-off"), {1, 1}, {-80, -70}, 84);
  auto& starButton = star.button->gameObject().AddComponent<words::StarButton>();
  // The off picture is already on the image; the component gets both so that it can switch between
  // them.
  starButton.levelButtonSetting = Setting(resources, "star");
  starButton.button = star.button;
  starButton.image = star.image;
  star.button->onClick.AddListener([&starButton] { starButton.Click(); });

  auto speaker = MakeIconButton(body, "SpeakerButton", Picture(resources, "speaker-off"), {0, 1},
                                {80, -70}, 84);
  auto& speakerButton = speaker.button->gameObject().AddComponent<words::SpeakerButton>();
  speakerButton.speakerSetting = Setting(resources, "speaker");
  speakerButton.button = speaker.button;
  speakerButton.image = speaker.image;
  speaker.button->onClick.AddListener([&speakerButton] { speakerButton.PlaySound(); });
  speakerButton.silentNotice = &SilentNotice(body);

  auto& page = Widgets::MakePanel(body, "WebViewRect", kPage, 24);
  // The centre is 130 down to the page's top edge plus half its height of 760. The title ends at
  // 70 + 45 = 115, so 15 units stay free above the page. The 270 below it hold the arrows and
  // index, centred 200 above the foot, and the close button at 75.
  page.rectTransform()->Place({0.5f, 1}, {0, -130 - 380}, {620, 760});
  page.raycastTarget = false;
  // The panel marks the place and size of the page; the page itself comes from webViewTemplate
  // below.
  modal.webViewReference = &page.gameObject();
  auto& notice = Widgets::MakeLabel(page.gameObject(), "WebViewNotice", "", 36, Theme::kInk);
  notice.rectTransform()->Stretch(40, 40, 40, 40);
  notice.gameObject().SetActive(false);
  // The panel behind takes no presses, so the notice has to take them itself for its button to
  // work. A press on it opens the page in the browser.
  notice.raycastTarget = true;
  auto& again = notice.gameObject().AddComponent<platform::Button>();
  again.onClick.AddListener([&modal] { modal.OpenInBrowser(); });
  modal.notice = &notice;
  modal.webViewTemplate = WebViewTemplate();

  auto* closing = &modal;
  auto& close =
      Widgets::MakeButton(body, "CloseButton", events::Texts::Get(events::Texts::Key::Close),
                          Theme::kTealDark, [closing] { closing->OnCloseClick(); });
  close.gameObject().rectTransform()->Place({0.5f, 0}, {0, 75}, {300, 88});
  return body;
}

}  // namespace

// The picture is added before the view because the view needs it as its surface. Both stretch over
// whatever parent the template is run under.
platform::Template WebViewTemplate() {
  return [](GameObject& root) {
    root.EnsureRectTransform().Stretch();
    auto& surface = root.AddComponent<platform::web::PagePicture>();
    surface.SetColor(Theme::kWhite);
    auto& view = root.AddComponent<platform::web::WebViewObject>();
    view.surface = &surface;
  };
}

// The modal is added first because BuildCard stores the parts in it and connects the buttons to
// it. The same holds for the multi-word page.
platform::Template SingleWordModalTemplate(platform::Resources& resources) {
  return [&resources](GameObject& root) {
    auto& modal = root.AddComponent<Brisola::Dictionary::SingleWordModal>();
    BuildCard(root, modal, resources);
  };
}

platform::Template MultiWordModalTemplate(platform::Resources& resources) {
  return [&resources](GameObject& root) {
    auto& modal = root.AddComponent<Brisola::Dictionary::MultiWordModal>();
    GameObject& card = BuildCard(root, modal, resources);
    // The shared part knows only the base type, so the star button is fetched by the name
    // BuildCard gave it. The result is used without a test; rename it in both places.
    modal.starButton = card.Find("StarButton")->GetComponent<words::StarButton>();

    // Loaded before the arrows are made, because each arrow starts with the lockSprite of its
    // pair.
    modal.leftArrowSetting = Setting(resources, "arrow-left");
    modal.rightArrowSetting = Setting(resources, "arrow-right");
    auto left = MakeIconButton(card, "LeftArrow", modal.leftArrowSetting.lockSprite, {0, 0},
                               {100, 200}, 90);
    auto right = MakeIconButton(card, "RightArrow", modal.rightArrowSetting.lockSprite, {1, 0},
                                {-100, 200}, 90);
    modal.leftArrow = left.button;
    modal.leftArrowImage = left.image;
    modal.rightArrow = right.button;
    modal.rightArrowImage = right.image;
    // Two looks for a disabled arrow: faint at 35 percent, or fully opaque. Both arrows start with
    // the faint one, and the modal keeps the two colours to choose from.
    modal.defaultDisabledColor = Color{1, 1, 1, 0.35f};
    modal.selectedDisabledColor = Color{1, 1, 1, 1};
    left.button->disabledColor = modal.defaultDisabledColor;
    right.button->disabledColor = modal.defaultDisabledColor;
    auto* pages = &modal;
    // The argument is the direction: -1 for the left arrow, 1 for the right.
    left.button->onClick.AddListener([pages] { pages->OnArrowClick(-1); });
    right.button->onClick.AddListener([pages] { pages->OnArrowClick(1); });

    auto& index = Widgets::MakeLabel(card, "DictionaryIndex", "", 44, Theme::kInk,
                                     platform::FontWeight::Bold);
    // At the same height as the arrows and centred between them. On the 660-unit card it spans 220
    // to 440, while the arrows end at 145 and begin again at 515.
    index.rectTransform()->Place({0.5f, 0}, {0, 200}, {220, 70});
    modal.index = &index;
  };
}

// The button is made without a handler because the component that handles the press can only be
// added once the button's node exists.
void BuildTestButton(GameObject& parent) {
  auto& button = Widgets::MakeButton(parent, "DictionaryTestButton", "dict", Theme::kDisabled, {});
  button.gameObject().rectTransform()->Place({1, 0}, {-70, 270}, {110, 60});
  button.gameObject().GetComponentInChildren<platform::Text>(true)->SetFontSize(28);
  auto& test = button.gameObject().AddComponent<Brisola::Dictionary::TestButton>();
  // Set before any press can arrive, so the first OnClick starts from true.
  test.state = true;
  button.onClick.AddListener([&test] { test.OnClick(); });
}

void Install(platform::SceneContext& context) {
  // Both templates keep this reference and load their pictures through it each time a modal is
  // built, so it has to stay valid as long as the scene can open one.
  auto& resources = context.container().Resolve<platform::Resources>();
  Brisola::Dictionary::Installer(context.scene(), SingleWordModalTemplate(resources),
                                 MultiWordModalTemplate(resources))
      .InstallBindings(context.container());
}

// Counted from the right edge, the centre is dictionaryInset plus half the disc's size, so the
// disc's edge lies exactly at the inset. The disc takes the press, while the picture on it lets
// presses through.
void BuildLevelButton(GameObject& parent, const LevelLayout& layout,
                      platform::Resources& resources) {
  const float side = LevelLayout::kDictionarySize;
  auto& disc =
      Widgets::MakePanel(parent, "LevelDictionaryButton", Theme::kInk.WithAlpha(0.85f), side / 2);
  disc.rectTransform()->Place(
      {1, 1}, {-(layout.dictionaryInset + side / 2), -layout.dictionaryCentre}, {side, side});
  GameObject& node = disc.gameObject();
  auto& press = node.AddComponent<platform::Button>();
  press.pressedScale = 0.92f;
  GameObject* book = node.CreateChild("Book");
  book->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {side * 0.62f, side * 0.62f});
  auto& image = book->AddComponent<platform::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  auto& button = node.AddComponent<play::DictionaryButton>();
  // No sprite is set on the image here; the component gets both pictures and the image and decides
  // which one to show.
  button.setting = Setting(resources, "book");
  button.button = &press;
  button.image = &image;
  press.onClick.AddListener([&button] { button.OnClick(); });
}

}  // namespace DictionaryMaterial

}  // namespace scenes
