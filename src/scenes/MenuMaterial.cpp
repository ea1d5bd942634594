/*
 * Builds the main menu's row of pages and the bottom bar that moves between them, and reports
 * their condition as JSON. A page index ties the parts together: it places a button on the bar,
 * picks its page node and name, and is the button's slot in the returned Pages. BuildPages makes
 * the page nodes before the bar, since BuildButton hands a page to its button. Describe later
 * reads those buttons back through the Pages pointers.
 */
#include "scenes/MenuMaterial.h"

#include <string>

#include "events/Texts.h"
#include "menus/BottomNavigationButton.h"
#include "menus/ButtomNavigationBar.h"
#include "menus/EmptyBottomNavigationPanel.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/SharedLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace MenuMaterial {
namespace {

constexpr float kBarHeight = SharedLayout::kMenuBarHeight;
constexpr float kButtonWidth = 240;  // three buttons across the 720 reference width
// Indexed by page number, so the order has to follow kSettingsPage 0, kWordsPage 1 and kMapPage 2.
constexpr const char* kPageNames[] = {"SettingsPage", "WordsPage", "MapPage"};

struct Tab {
  int page;
  const char* button;
  const char* icon;
  events::Texts::Key label;
  int opens;
};
constexpr Tab kTabs[] = {
    {kSettingsPage, "SettingsButton", "settings", events::Texts::Key::SettingsPage, kSettingsOpens},
    {kWordsPage, "WordsButton", "words", events::Texts::Key::WordsPage, kWordsOpens},
    {kMapPage, "MapButton", "map", events::Texts::Key::MapPage, kMapOpens},
};

// Centre of a page's button, measured from the bar's left edge: half a button in, then one width
// per page, which gives 120, 360 and 600 for pages 0, 1 and 2.
float ButtonX(int page) {
  return kButtonWidth * (static_cast<float>(page) + 0.5f);
}

platform::Text& TopTitle(platform::GameObject& page, const char* title) {
  auto& label =
      Widgets::MakeLabel(page, "PageTitle", title, 48, Theme::kWhite, platform::FontWeight::Bold);
  label.rectTransform()->Place({0.5f, 1}, {0, -80}, {480, 80});
  return label;
}

platform::GameObject& BuildButton(platform::GameObject& bar, platform::Resources& resources,
                                  const Tab& tab, platform::GameObject* page) {
  // Fully transparent: this panel is the tap area, while the icon inside it is the press's target
  // graphic.
  auto& body = Widgets::MakePanel(bar, tab.button, Theme::kWhite.WithAlpha(0), 0);
  platform::GameObject& node = body.gameObject();
  node.rectTransform()->Place({0, 0}, {ButtonX(tab.page), kBarHeight / 2},
                              {kButtonWidth, kBarHeight});
  platform::GameObject* icon = node.CreateChild("Icon");
  icon->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 18}, {72, 72});
  auto& image = icon->AddComponent<platform::Image>();
  image.raycastTarget = false;
  auto& label =
      Widgets::MakeLabel(node, "Label", events::Texts::Get(tab.label), 26, Theme::kSoftWhite);
  label.rectTransform()->Place({0.5f, 0.5f}, {0, -44}, {kButtonWidth, 40});
  auto& badge = Widgets::MakePanel(*icon, "Badge", Theme::Color::Hex(0xE8505B), 11);
  badge.rectTransform()->Place({1, 1}, {-4, -4}, {22, 22});
  badge.raycastTarget = false;

  auto& button = node.AddComponent<menus::BottomNavigationButton>();
  button.panel = page;
  button.buttonId = tab.page;
  button.firstOpenLevel = tab.opens;
  button.image = &image;
  button.onSprite = resources.LoadSprite(std::string("Image/menu/") + tab.icon + "-on");
  button.offSprite = resources.LoadSprite(std::string("Image/menu/") + tab.icon + "-off");
  button.notificationBadge = &badge.gameObject();
  // Starts on the map, in step with the highlight bar's first position; Describe reads this field
  // to tell which page is shown.
  button.state = kMapPage;
  auto& press = node.AddComponent<platform::Button>();
  press.SetTargetGraphic(&image);
  press.onClick.AddListener([&button] { button.Click(); });
  return node;
}

}  // namespace

Pages BuildPages(platform::GameObject& root, platform::Resources& resources) {
  Pages pages;
  platform::GameObject* row = root.CreateChild("Pages");
  row->EnsureRectTransform().Stretch();
  pages.row = row;
  // Slot 0 stays null, because the loop below makes no settings page; that button therefore starts
  // with a null panel.
  platform::GameObject* nodes[3] = {};
  for (int i : {kWordsPage, kMapPage}) {
    nodes[i] = row->CreateChild(kPageNames[i]);
    nodes[i]->EnsureRectTransform().Stretch();
  }
  pages.words = nodes[kWordsPage];
  pages.map = nodes[kMapPage];

  auto& mapPanel = pages.map->AddComponent<menus::EmptyBottomNavigationPanel>();
  mapPanel.titleText = &TopTitle(*pages.map, events::Texts::Get(events::Texts::Key::MapPage));

  auto& bar = Widgets::MakePanel(root, "BottomBar", Theme::kInk, 36);
  // Taller than it shows, so only its top corners are round.
  bar.rectTransform()->Place({0.5f, 0}, {0, kBarHeight / 2 - 20}, {720, kBarHeight + 40});
  platform::GameObject* buttons = bar.gameObject().CreateChild("Buttons");
  // The bar's lower edge lies 40 units below the screen's: its centre is at kBarHeight / 2 - 20
  // and it is kBarHeight + 40 tall. Adding the 40 back here centres the buttons on the visible
  // part.
  buttons->EnsureRectTransform().Place({0.5f, 0}, {0, 40 + kBarHeight / 2}, {720, kBarHeight});

  auto& highlight = Widgets::MakePanel(*buttons, "HighlightBar", Theme::kTeal.WithAlpha(0.28f), 30);
  highlight.rectTransform()->Place({0, 0}, {ButtonX(kMapPage), kBarHeight / 2}, {190, 124});
  highlight.raycastTarget = false;
  highlight.gameObject().AddComponent<menus::ButtomNavigationBar>();

  // Sized up front because the loop stores by page index instead of appending.
  pages.buttons.resize(3);
  for (const Tab& tab : kTabs)
    pages.buttons[tab.page] = BuildButton(*buttons, resources, tab, nodes[tab.page])
                                  .GetComponent<menus::BottomNavigationButton>();

  // The map page's shortcut to the settings page, in the top corner a right-to-left reader
  // reaches last.
  menus::BottomNavigationButton* settingsButton = pages.buttons[kSettingsPage];
  auto& shortcut = Widgets::MakePanel(*pages.map, "SettingShortcut", Theme::kInk, 36);
  shortcut.rectTransform()->Place({0, 1}, {70, -80}, {72, 72});
  platform::GameObject* gear = shortcut.gameObject().CreateChild("Icon");
  gear->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {48, 48});
  auto& gearImage = gear->AddComponent<platform::Image>();
  gearImage.SetSprite(resources.LoadSprite("Image/menu/settings-on"));
  gearImage.raycastTarget = false;
  // Goes through the bar button's own Click, so the shortcut and the bar act alike. The captured
  // pointer relies on that button, built under the same root, outliving the shortcut.
  shortcut.gameObject().AddComponent<platform::Button>().onClick.AddListener(
      [settingsButton] { settingsButton->Click(); });
  // A locked settings button hides its shortcut from the start; mapPanel keeps the node in its
  // setting field.
  shortcut.gameObject().SetActive(!settingsButton->IsLocked());
  mapPanel.setting = &shortcut.gameObject();
  return pages;
}

// Expects non-null buttons whose buttonId and state lie in 0 to 2, since both index kPageNames. An
// empty button list gives MapPage instead of reading a front element.
nlohmann::json Describe(const Pages& pages) {
  nlohmann::json buttons = nlohmann::json::array();
  for (const menus::BottomNavigationButton* b : pages.buttons)
    buttons.push_back({{"name", b->gameObject().name()},
                       {"page", kPageNames[b->buttonId]},
                       {"locked", b->IsLocked()},
                       {"pulsing", b->IsPulsing()},
                       {"badge", b->BadgeShown()}});
  // Every button keeps the same state: the page the last finished slide brought on screen.
  const int shown = pages.buttons.empty() ? kMapPage : pages.buttons.front()->state;
  return {{"page", kPageNames[shown]}, {"buttons", buttons}};
}

}  // namespace MenuMaterial

}  // namespace scenes
