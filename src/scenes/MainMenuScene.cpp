#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/StateSection.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "shell/MenuLevelMapSceneSetting.h"
#include "shell/SceneNames.h"

// The menu until the season map exists: the title, a line about the game and the way to play.
void BuildMainMenuScene(platform::SceneContext& context) {
  auto* scenes = &context.container().Resolve<platform::SceneManager>();
  const auto* setting = context.container().TryResolve<MenuLevelMapSceneSetting>();
  const bool openSeasonList = setting && setting->OpenSeasonList;

  auto& canvas = Widgets::MakeCanvas(context.scene(), "Canvas");
  platform::GameObject& root = canvas.gameObject();
  Widgets::MakeBackground(root);
  root.AddComponent<platform::StateSection>("menu", [openSeasonList] {
    return nlohmann::json{{"openSeasonList", openSeasonList}};
  });

  auto& title = Widgets::MakeLabel(root, "Title", "Quorvel Words", 72, Theme::kWhite,
                                   platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 0.78f}, {0, 0}, {680, 100});

  auto& card = Widgets::MakePanel(root, "Card", Theme::kWhite.WithAlpha(0.12f), 36);
  card.rectTransform()->Place({0.5f, 0.6f}, {0, 0}, {640, 250});
  auto& about = Widgets::MakeLabel(card.gameObject(), "About",
                                   "بیش از 3000 واژه‌ی انگلیسی در 500 مرحله", 32, Theme::kCream);
  about.rectTransform()->Stretch(24, 90, 24, 20);
  auto& hint = Widgets::MakeLabel(card.gameObject(), "Hint", "حروف را به هم وصل کن و کلمه بساز",
                                  28, Theme::kSoftWhite);
  hint.rectTransform()->Stretch(24, 20, 24, 160);

  auto& play = Widgets::MakeButton(root, "PlayButton", "بازی", Theme::kTeal,
                                   [scenes] { scenes->LoadScene(SceneNames::kGame); });
  play.gameObject().rectTransform()->Place({0.5f, 0.32f}, {0, 0}, {360, 110});
}
