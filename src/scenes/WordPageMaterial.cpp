/*
 * Builds the main menu's words page and the templates of the items its lists show. Build binds the
 * factories first, then lays out title, counter, lists, tabs and review strip, and wires the
 * labels, panels and scroll windows into the tab components. WordTemplate and LevelTemplate return
 * closures that furnish an empty root object, and BindWordFactory reuses the word item for a scene
 * without level headings. The lists must exist before the tab buttons, because each button is
 * given the panel it belongs to.
 */
#include "scenes/WordPageMaterial.h"

#include <map>
#include <string>
#include <vector>

#include "events/Texts.h"
#include "menus/ListWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/di/Container.h"
#include "platform/engine/StateSection.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/ReviewMaterial.h"
#include "scenes/SharedLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "shell/PersianNumbers.h"
#include "wordpage/ButtonTab.h"
#include "wordpage/FavoriteListTab.h"
#include "wordpage/NavBar.h"
#include "wordpage/WordListLevel.h"
#include "wordpage/WordListTab.h"
#include "wordpage/WordPage.h"
#include "wordpage/WordPageInstaller.h"
#include "wordpage/WordPageState.h"
#include "words/FoundWordManager.h"
#include "words/StarButton.h"
#include "words/WordListWord.h"

namespace scenes {

namespace WordPageMaterial {
namespace {

using platform::Color;
using platform::GameObject;

constexpr Color kLavender = Color::Hex(0xEDE7FF);
constexpr float kListWidth = 660;
// The tabs mirror each other around the bar's centre. At 300 wide they span 10 to 310 and -310 to
// -10, which leaves 20 between them and 20 at either end of the 660 wide bar.
constexpr float kTabX = 160;  // tab 0 on the right, as the page reads
constexpr float kBarTop = SharedLayout::kMenuBarHeight;
// Must match the bar placed in Build: centred 185 below the top and 80 high, it ends at 185 + 40 =
// 225.
constexpr float kTabsBottom = 225;
// The review strip starts at 225 + 12 = 237, so with a height of kStripHeight it ends 13 above the
// list.
constexpr float kListTop = kTabsBottom + ReviewMaterial::kStripHeight + 25;  // below the review

// For decoration only: with raycasts off, a press on the panel goes to whatever lies behind it.
platform::RoundedRect& Plain(GameObject& parent, std::string name, Color color, float radius) {
  auto& rect = Widgets::MakePanel(parent, std::move(name), color, radius);
  rect.raycastTarget = false;
  return rect;
}

// Raycasts are off so that a label lying over a button or a scroll area does not swallow its
// presses and drags.
platform::Text& Label(GameObject& parent, std::string name, std::string text, float size,
                      Color color, platform::FontWeight weight = platform::FontWeight::Regular) {
  auto& label = Widgets::MakeLabel(parent, std::move(name), std::move(text), size, color, weight);
  label.raycastTarget = false;
  return label;
}

// The body is invisible but remains the press area, since the label ignores raycasts. The button's
// listener holds a reference to the tab, which works because both components sit on the same
// object.
wordpage::ButtonTab& MakeTab(GameObject& bar, const char* name, const char* label, int index,
                             float x, GameObject& panel) {
  auto& body = Widgets::MakePanel(bar, name, Theme::kWhite.WithAlpha(0), 34);
  body.rectTransform()->Place({0.5f, 0.5f}, {x, 0}, {300, 68});
  auto& text =
      Label(body.gameObject(), "Label", label, 30, Theme::kWhite, platform::FontWeight::Bold);
  text.rectTransform()->Stretch();
  auto& tab = body.gameObject().AddComponent<wordpage::ButtonTab>();
  tab.index = index;
  tab.rightToLeft = true;
  tab.buttonNavigationPanel = &panel;
  tab.text = &text;
  // Tab 0 is the one open at the start, so only the others begin in the disabled color. The text
  // has to be assigned by now.
  if (index != 0) tab.SetDisableColor();
  auto& press = body.gameObject().AddComponent<platform::Button>();
  press.SetTargetGraphic(&body);
  press.onClick.AddListener([&tab] { tab.Click(); });
  return tab;
}

// A list that scrolls up and down under the tabs, and the line it shows when it has nothing.
struct ListParts {
  // Plain pointers into the tree that MakeList builds; the struct owns nothing.
  GameObject* panel = nullptr;
  GameObject* content = nullptr;
  GameObject* notFound = nullptr;
  menus::ListWindow* window = nullptr;
};
ListParts MakeList(GameObject& area, const char* name, const char* empty) {
  ListParts parts;
  // Transparent, so a drag between the items still reaches the scroll view.
  auto& panel = Widgets::MakePanel(area, name, Theme::kWhite.WithAlpha(0), 0);
  panel.rectTransform()->Stretch();
  parts.panel = &panel.gameObject();
  parts.content = parts.panel->CreateChild("Content");
  // Anchor and pivot are both at the top centre, so the content grows downwards from height 0 and
  // its first item stays at the top edge.
  parts.content->EnsureRectTransform().Place({0.5f, 1}, {0, 0}, {kListWidth, 0}, {0.5f, 1});
  auto& scroll = parts.panel->AddComponent<platform::ScrollRect>();
  scroll.horizontal = false;
  scroll.SetContent(parts.content);
  Widgets::AddScrollbar(*parts.panel, scroll);
  parts.window = &parts.panel->AddComponent<menus::ListWindow>();
  parts.window->scroll = &scroll;
  // Hangs on the panel and not on the scrolled content, so it keeps its place whatever the list
  // holds.
  auto& line = Label(*parts.panel, "NotFound", empty, 32, Theme::kSoftWhite);
  line.rectTransform()->Place({0.5f, 0.6f}, {0, 0}, {600, 200});
  // The style is copied, changed and set back as a whole, which keeps the size, color and weight
  // given above.
  platform::TextStyle style = line.style();
  style.wrapWidth = -1;
  line.SetStyle(style);
  parts.notFound = &line.gameObject();
  return parts;
}

}  // namespace

// The closure captures the sprite and colors by value because it runs long after this call has
// returned.
platform::Template WordTemplate(platform::SpritePtr star, Color top, Color bottom) {
  return [star, top, bottom](GameObject& root) {
    // 640 leaves 10 on either side of the 660 wide list.
    root.EnsureRectTransform().SetSizeDelta({640, WordList::Level::Level::kItemHeight});
    auto& card = Widgets::MakePanel(root, "Card", Theme::kWhite, 24);
    // An inset of 4 on each side makes two items that touch show a gap of 8 between their cards.
    card.rectTransform()->Stretch(4, 4, 4, 4);
    card.SetGradient(top, bottom);
    auto& item = root.AddComponent<WordList::Word>();

    // The star stars the word where it stands; the item dims it when the word is not starred.
    GameObject* mark = card.gameObject().CreateChild("Star");
    // The star covers 12 to 68 from the card's left edge; the English text starts at 80.
    mark->EnsureRectTransform().Place({0, 0.5f}, {40, 0}, {56, 56});
    auto& starImage = mark->AddComponent<platform::Image>();
    starImage.preserveAspect = true;
    starImage.SetSprite(star);
    // Without a picture the item's star pointer stays unset and the mark is hidden, so no star
    // button exists to press.
    if (star) {
      item.star = &starImage;
      auto& press = mark->AddComponent<platform::Button>();
      press.pressedScale = 0.9f;
      auto& starButton = mark->AddComponent<words::StarButton>();
      // Both states use the same picture, because the starred look comes from dimming and not from
      // a second sprite.
      starButton.levelButtonSetting = {star, star};
      starButton.button = &press;
      starButton.image = &starImage;
      press.onClick.AddListener([&starButton] { starButton.Click(); });
    } else {
      mark->SetActive(false);
    }

    auto& english =
        Label(card.gameObject(), "English", "", 36, Theme::kInk, platform::FontWeight::Bold);
    // The card is 640 - 8 = 632 wide, so the left half is 316. Less 84 that is 232, and shifted by
    // 38 the box runs from 80 to 312.
    english.rectTransform()->SetAnchors({0, 0}, {0.5f, 1});
    english.rectTransform()->SetSizeDelta({-84, 0});
    english.rectTransform()->SetAnchoredPosition({38, 0});
    english.SetAlign(platform::TextAlign::Left);
    english.bestFit = true;
    item.text = &english;

    auto& persian = Label(card.gameObject(), "Persian", "", 30, Theme::kTealDark);
    // Starts at 45% of the card, about 284, and ends 20 before the right edge. The box overlaps
    // the English one by some 28 units, but the two texts align to opposite sides and shrink by
    // bestFit.
    persian.rectTransform()->SetAnchors({0.45f, 0}, {1, 1});
    persian.rectTransform()->SetSizeDelta({-20, 0});
    persian.rectTransform()->SetAnchoredPosition({-10, 0});
    persian.SetAlign(platform::TextAlign::Right);
    persian.bestFit = true;
    item.meaning = &persian;

    auto& chip = Plain(card.gameObject(), "BonusMark", Theme::kGold, 14);
    chip.rectTransform()->Place({0.5f, 0}, {-40, 22}, {96, 30});
    auto& chipText =
        Label(chip.gameObject(), "Text", events::Texts::Get(events::Texts::Key::BonusChip), 20,
              Theme::kInk, platform::FontWeight::Bold);
    chipText.rectTransform()->Stretch();
    item.bonusMark = &chip.gameObject();

    // The root has no graphic of its own, so the card serves as the button's target. The star has
    // its own button on a child, which takes the presses that land on it.
    auto& press = root.AddComponent<platform::Button>();
    press.SetTargetGraphic(&card);
    press.onClick.AddListener([&item] { item.Click(); });
  };
}

platform::Template LevelTemplate() {
  return [](GameObject& root) {
    // The size of a level without words, since the template cannot know how many will be added.
    root.EnsureRectTransform().SetSizeDelta({kListWidth, WordList::Level::Level::HeightFor(0)});
    auto& group = root.AddComponent<WordList::Level::Level>();
    auto& plate = Plain(root, "Heading", Theme::kGold.WithAlpha(0.16f), 26);
    // Spans 465 to 655 of the 660 wide row. The rule beside it is 430 wide around 225, so it runs
    // from 10 to 440 and stops 25 before the plate.
    plate.rectTransform()->Place({1, 1}, {-100, -40}, {190, 54});
    auto& heading =
        Label(plate.gameObject(), "Text", "", 30, Theme::kGold, platform::FontWeight::Bold);
    heading.rectTransform()->Stretch();
    group.text = &heading;
    auto& rule = Plain(root, "Rule", Theme::kWhite.WithAlpha(0.14f), 2);
    rule.rectTransform()->Place({0, 1}, {(kListWidth - 210) / 2, -40}, {kListWidth - 230, 4});
    GameObject* words = root.CreateChild("Words");
    // Starts right below the heading and, pivoted at its top, extends downwards as words are
    // added.
    words->EnsureRectTransform().Place({0.5f, 1}, {0, -WordList::Level::Level::kHeadingHeight},
                                       {640, 0}, {0.5f, 1});
    group.wordParent = words;
  };
}

// The installer's level template is left unset, since this scene lists words without levels.
void BindWordFactory(platform::di::Container& container, platform::Scene& scene,
                     platform::SpritePtr star) {
  wordpage::WordPageInstaller installer;
  // Lavender on the white win panel, where a white card would not show.
  installer.word = WordTemplate(std::move(star), kLavender, Color::Hex(0xE0D6FF));
  installer.scene = &scene;
  installer.InstallBindings(container);
}

// Expects Resources and the found-word store to be resolvable from the context's container. The
// returned pointers refer to components in the page's tree and to the container's store.
Parts Build(GameObject& page, platform::SceneContext& context) {
  auto& c = context.container();
  auto& resources = c.Resolve<platform::Resources>();
  wordpage::WordPageInstaller installer;
  installer.word = WordTemplate(resources.LoadSprite(kStar), Theme::kWhite, kLavender);
  installer.level = LevelTemplate();
  installer.scene = &context.scene();
  installer.InstallBindings(c);

  Parts parts;
  parts.store = &c.Resolve<words::FoundWordManager>();
  auto& title =
      Widgets::MakeLabel(page, "PageTitle", events::Texts::Get(events::Texts::Key::WordsPageTitle),
                         48, Theme::kWhite, platform::FontWeight::Bold);
  // Shifted 50 to the right to make room for the counter. On a page 720 wide the title's left edge
  // is 360 + 50 - 200 = 210, just where the counter ends (115 + 95).
  title.rectTransform()->Place({0.5f, 1}, {50, -80}, {400, 80});

  // The counter in the top corner a right-to-left reader reaches last: dictionary / found.
  auto& counter = Plain(page, "WordCounter", Theme::kInk, 32);
  counter.rectTransform()->Place({0, 1}, {115, -80}, {190, 64});
  GameObject* book = counter.gameObject().CreateChild("Icon");
  book->EnsureRectTransform().Place({1, 0.5f}, {-32, 0}, {40, 40});
  auto& bookImage = book->AddComponent<platform::Image>();
  bookImage.SetSprite(resources.LoadSprite("Image/menu/words-on"));
  bookImage.raycastTarget = false;
  auto& count =
      Label(counter.gameObject(), "Count", "", 28, Theme::kCream, platform::FontWeight::Bold);
  // The icon takes up 12 to 52 from the right edge, so the text keeps 56 clear there.
  count.rectTransform()->Stretch(10, 0, 56, 0);

  auto& wordPage = page.AddComponent<wordpage::WordPage>();
  wordPage.titleText = &title;
  wordPage.wordCounter = &counter.gameObject();
  parts.page = &wordPage;

  GameObject* area = page.CreateChild("TabArea");
  // Insets run left, bottom, right, top: the area stays 10 above the menu bar and begins below the
  // review strip.
  area->EnsureRectTransform().Stretch(0, kBarTop + 10, 0, kListTop);
  // The other tab waits a screen to the side: on the neighbouring page, were it not clipped.
  area->AddComponent<platform::RectMask>();
  ListParts all =
      MakeList(*area, "WordListPanel", events::Texts::Get(events::Texts::Key::WordsEmpty));
  ListParts starred =
      MakeList(*area, "FavoritePanel", events::Texts::Get(events::Texts::Key::FavoritesEmpty));

  // The tab component gets the counter's text, which was created empty above.
  auto& words = all.panel->AddComponent<wordpage::WordListTab>();
  words.text = &count;
  words.notFoundText = all.notFound;
  words.list = all.window;
  parts.words = &words;

  auto& bar = Plain(page, "Tabs", Theme::kInk.WithAlpha(0.6f), 40);
  bar.rectTransform()->Place({0.5f, 1}, {0, -185}, {660, 80});
  MakeTab(bar.gameObject(), "WordsTab", events::Texts::Get(events::Texts::Key::AllWordsTab), 0,
          kTabX, *all.panel);
  wordpage::ButtonTab& favoritesTab =
      MakeTab(bar.gameObject(), "FavoritesTab",
              events::Texts::Get(events::Texts::Key::FavoritesTab), 1, -kTabX, *starred.panel);
  // The chip covers 16 to 80 from the tab's left edge, so the label is moved to start at 80.
  favoritesTab.text->rectTransform()->Stretch(80, 0, 0, 0);
  auto& chip = Plain(favoritesTab.gameObject(), "Chip", Theme::kGold, 20);
  chip.rectTransform()->Place({0, 0.5f}, {48, 0}, {64, 40});
  // The tab counts again each time it opens; until then, what the store holds.
  std::size_t starredCount = 0;
  // isFavorite adds 1 for a starred word and 0 for any other.
  for (const events::Word& w : parts.store->GetFromFile()) starredCount += w.isFavorite;
  auto& chipText = Label(chip.gameObject(), "Count",
                         shell::Persian::Number(static_cast<std::int64_t>(starredCount)), 26,
                         Theme::kInk, platform::FontWeight::Bold);
  chipText.rectTransform()->Stretch();
  auto& underline = Plain(bar.gameObject(), "TabUnderline", Theme::kTeal, 3);
  // Starts under tab 0, the one that is open first.
  underline.rectTransform()->Place({0.5f, 0}, {kTabX, 6}, {200, 6});
  underline.gameObject().AddComponent<wordpage::NavBar>();

  parts.review = &ReviewMaterial::BuildStrip(page, kTabsBottom + 12);

  auto& favorites = starred.panel->AddComponent<wordpage::FavoriteListTab>();
  favorites.text = &chipText;
  favorites.notFoundText = starred.notFound;
  favorites.list = starred.window;
  parts.favorites = &favorites;
  // The closure copies parts, so the tabs and the store must be filled in before this line; a
  // pointer set later would stay null in the copy.
  page.AddComponent<platform::StateSection>("words", [parts] {
    return wordpage::WordPageState(parts.words, parts.favorites, parts.store);
  });
  return parts;
}

}  // namespace WordPageMaterial

}  // namespace scenes
