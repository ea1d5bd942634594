#include "scenes/LevelHeaderMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/ExitLevelButton.h"
#include "play/TextChanger.h"
#include "scenes/SharedLayout.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace scenes {

namespace LevelHeaderMaterial {

using platform::GameObject;

void Build(GameObject& parent, const platform::SpritePtr& backIcon) {
  // From the left: the way back, the pause button that the scene adds, the title; the skip
  // control and the coin counter at the right.
  auto& title =
      Widgets::MakeLabel(parent, "LevelTitle", "", 44, Theme::kWhite, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.0f, 1.0f}, {SharedLayout::kTitleX, SharedLayout::kHeaderButtonY},
                               SharedLayout::kTitleSize);
  title.SetAlign(platform::TextAlign::Center);
  title.gameObject().AddComponent<Category::TextChanger>().text = &title;

  auto& exit = Widgets::MakeIconButton(parent, "ExitLevelButton", backIcon, Theme::kTealDark,
                                       SharedLayout::kHeaderButton, {});
  GameObject* exitNode = &exit.gameObject();
  exitNode->rectTransform()->Place({0.0f, 1.0f},
                                   {SharedLayout::kBackX, SharedLayout::kHeaderButtonY},
                                   {SharedLayout::kHeaderButton, SharedLayout::kHeaderButton});
  auto& onExit = exitNode->AddComponent<play::ExitLevelButton>();
  exit.onClick.AddListener([&onExit] { onExit.OnClick(); });
}

}  // namespace LevelHeaderMaterial

}  // namespace scenes
