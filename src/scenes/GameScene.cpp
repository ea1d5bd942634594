#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "shell/SceneNames.h"

// The level screen until the board exists: its frame and the way back.
void BuildGameScene(platform::SceneContext& context) {
  auto* scenes = &context.container().Resolve<platform::SceneManager>();
  auto& canvas = Widgets::MakeCanvas(context.scene(), "Canvas");
  platform::GameObject& root = canvas.gameObject();
  Widgets::MakeBackground(root);

  auto& title = Widgets::MakeLabel(root, "LevelTitle", "مرحله", 48, Theme::kWhite,
                                   platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1.0f}, {0, -90}, {600, 80});

  auto& ring = Widgets::MakePanel(root, "Board", Theme::kWhite.WithAlpha(0.10f), 260);
  ring.rectTransform()->Place({0.5f, 0.3f}, {0, 0}, {520, 520});
  ring.raycastTarget = false;

  auto& back = Widgets::MakeButton(root, "ExitLevelButton", "بازگشت", Theme::kTealDark,
                                   [scenes] { scenes->LoadScene(SceneNames::kMainMenu); });
  back.gameObject().rectTransform()->Place({0.0f, 1.0f}, {130, -90}, {220, 80});
}
