/*
 * Assembles the main menu scene on one canvas: bindings go into the scene's container first, then
 * the pages and bottom bar are made, and the later builders hang their parts on the nodes those
 * return. What the previous scene handed over, a season-list setting and a notice, is optional and
 * read from the container before anything is drawn. Along the way it registers named state
 * sections whose callbacks describe the running menu when called, so what they capture has to stay
 * alive as long as the root node. Developer controls are created only when the container says so.
 */
#include <memory>
#include <string>

#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "events/MenuLevelMapSceneSetting.h"
#include "events/MenuNotice.h"
#include "events/SceneNames.h"
#include "events/Texts.h"
#include "map/LevelSetterOnMainMenu.h"
#include "map/MapInstaller.h"
#include "map/MapState.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/StateSection.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/ScreenHitTest.h"
#include "platform/ui/Text.h"
#include "review/ReviewBadge.h"
#include "review/ReviewPanel.h"
#include "scenes/Composition.h"
#include "scenes/DictionaryMaterial.h"
#include "scenes/HabitMaterial.h"
#include "scenes/MapMaterial.h"
#include "scenes/MenuMaterial.h"
#include "scenes/PauseMaterial.h"
#include "scenes/ReviewMaterial.h"
#include "scenes/Theme.h"
#include "scenes/TutorialMaterial.h"
#include "scenes/UpdateMaterial.h"
#include "scenes/Widgets.h"
#include "scenes/WordPageMaterial.h"
#include "settings/PausePanel.h"

namespace scenes {

namespace {

// Developer panel in the bottom corner above the bar: type a level number, open every level up
// to it.
void BuildDeveloperPanel(platform::GameObject& root) {
  // The handler is left empty because the setter it needs does not exist yet; the listener is
  // added once the panel is built.
  auto& toggle = Widgets::MakeButton(root, "DevToggle", "dev", Theme::kDisabled, {});
  toggle.gameObject().rectTransform()->Place({1, 0}, {-70, 200}, {110, 60});
  toggle.gameObject().GetComponentInChildren<platform::Text>(true)->SetFontSize(28);

  auto& panel = Widgets::MakePanel(root, "DevPanel", Theme::kInk.WithAlpha(0.95f), 24);
  panel.rectTransform()->Place({0.5f, 0}, {0, 320}, {640, 140});
  auto& setter = panel.gameObject().AddComponent<map::LevelSetterOnMainMenu>();
  setter.panel = &panel.gameObject();

  auto& field = Widgets::MakePanel(panel.gameObject(), "LevelNumberField", Theme::kWhite, 16);
  field.rectTransform()->Place({0, 0.5f}, {200, 0}, {360, 80});
  auto& fieldText = Widgets::MakeLabel(field.gameObject(), "Text", "", 36, Theme::kInk);
  fieldText.rectTransform()->Stretch(16, 0, 16, 0);
  auto& input = field.gameObject().AddComponent<platform::InputField>();
  input.placeholder = events::Texts::Get(events::Texts::Key::DevLevelNumber);
  input.characterLimit = 10;
  input.SetTextComponent(&fieldText);
  setter.levelNumber = &input;

  // The click handlers run long after this function returns, so they copy a pointer to the
  // component rather than refer to a local.
  auto* setterPtr = &setter;
  auto& unlock = Widgets::MakeButton(panel.gameObject(), "UnlockButton",
                                     events::Texts::Get(events::Texts::Key::DevUnlock),
                                     Theme::kGold, [setterPtr] { setterPtr->OnUnlockButton(); });
  unlock.gameObject().rectTransform()->Place({1, 0.5f}, {-120, 0}, {200, 80});
  // The panel's own active flag is the only record of open or closed, so there is no second flag
  // to keep in step.
  toggle.onClick.AddListener([setterPtr, &panel] {
    if (panel.gameObject().activeSelf())
      setterPtr->OnDeActiveUnlocker();
    else
      setterPtr->OnActiveUnlocker();
  });
  // Starts hidden, so the first press of the toggle takes the opening branch.
  panel.gameObject().SetActive(false);
}

// Above the title: why the menu opened instead of a level.
void BuildNotice(platform::GameObject& root, const std::string& text) {
  auto& panel = Widgets::MakePanel(root, "Notice", Theme::kCream, 28);
  panel.rectTransform()->Place({0.5f, 0.91f}, {0, 0}, {660, 120});
  auto& label = Widgets::MakeLabel(panel.gameObject(), "NoticeText", text, 30, Theme::kInk);
  // The insets leave the text 604 by 96 of the panel's 660 by 120.
  label.rectTransform()->Stretch(28, 12, 28, 12);
}

}  // namespace

// The menu: its pages and bottom bar, the season map on the map page.
void Composition::MenuScene(platform::SceneContext& context) {
  auto& c = context.container();
  // Comes before the resolves and builders below, which take their services from this container.
  map::MapInstaller::BindMenu(c);
  DictionaryMaterial::Install(context);
  const auto* setting = c.TryResolve<events::MenuLevelMapSceneSetting>();
  const bool openSeasonList = setting && setting->OpenSeasonList;
  // The binding is checked first, so a container without it means false and ResolveId is not
  // reached.
  const bool developer = c.HasBinding<bool>("DeveloperMode") && c.ResolveId<bool>("DeveloperMode");
  auto* mapData = &c.Resolve<content::LevelMapData>();
  const auto* handedNotice = c.TryResolve<events::MenuNotice>();
  // Copied out of the container; without a handed notice it is empty, and then no panel is built.
  const std::string notice = handedNotice ? handedNotice->text : std::string();

  auto& canvas = Widgets::MakeCanvas(context.scene(), "Canvas");
  platform::GameObject& root = canvas.gameObject();
  Widgets::MakeBackground(root);
  const MenuMaterial::Pages pages =
      MenuMaterial::BuildPages(root, c.Resolve<platform::Resources>());
  // The page has to be in the tree under the canvas by now: BuildMapPage looks for a Canvas among
  // its parents and fits it to the screen before the map's first snap measures the view.
  MapMaterial::BuildMapPage(*pages.map, context);
  const WordPageMaterial::Parts words = WordPageMaterial::Build(*pages.words, context);
  review::ReviewBadge& reviewBadge =
      ReviewMaterial::BuildBadge(*pages.buttons[MenuMaterial::kWordsPage]);
  root.AddComponent<platform::StateSection>(
      "review", [review = words.review, &reviewBadge] { return review->State(reviewBadge); });
  PauseMaterial::InstallMenu(root, *pages.row, *pages.buttons[MenuMaterial::kSettingsPage],
                             context);
  // The setting, the notice and the page pointers are copied, as they are locals here; the level
  // numbers are read through mapData on each call, so they follow progress made while the menu is
  // open.
  root.AddComponent<platform::StateSection>("menu", [openSeasonList, mapData, notice, pages, &c] {
    return nlohmann::json{{"openSeasonList", openSeasonList},
                          {"lastUnlockedLevel", mapData->LastLevelUnlocked()},
                          {"selectedLevel", mapData->SelectedLevelNumber()},
                          {"notice", notice},
                          {"navigation", MenuMaterial::Describe(pages)},
                          {"map", map::MapState(c)}};
  });
  root.AddComponent<platform::StateSection>(
      "settings", [&context] { return PausePanel::State(context.scene()); });
  if (!notice.empty()) BuildNotice(root, notice);
  HabitMaterial::Build(*pages.map, root);
  root.AddComponent<platform::StateSection>(
      "habit", [&context] { return HabitMaterial::Describe(context.scene()); });
  TutorialMaterial::BuildMenu(root, context, *pages.buttons[MenuMaterial::kWordsPage]);
  // The hit test is looked up on each call, and Describe is handed null if none is bound then.
  root.AddComponent<platform::StateSection>("tutorial", [&context] {
    return TutorialMaterial::Describe(context.scene(),
                                      context.container().TryResolve<platform::ScreenHitTest>());
  });

  // Over the map, so a prompt to update is the first thing the player sees.
  UpdateMaterial::Build(context);

  if (developer) {
    BuildDeveloperPanel(root);
    DictionaryMaterial::BuildTestButton(root);
  }
}

}  // namespace scenes
