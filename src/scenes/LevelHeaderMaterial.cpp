#include "scenes/LevelHeaderMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/ExitLevelButton.h"
#include "play/TextChanger.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"

namespace LevelHeaderMaterial {

using platform::GameObject;

void Build(GameObject& parent, const platform::SpritePtr& backIcon) {
  // From the left: the way back (20-84), the pause button (100-164) that the scene adds, the
  // title, then the skip control (426-494) and the coin counter (500-700).
  auto& title =
      Widgets::MakeLabel(parent, "LevelTitle", "", 44, Theme::kWhite, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.0f, 1.0f}, {296, -70}, {244, 80});
  title.SetAlign(platform::TextAlign::Center);
  title.gameObject().AddComponent<Category::TextChanger>().text = &title;

  auto& exit =
      Widgets::MakeIconButton(parent, "ExitLevelButton", backIcon, Theme::kTealDark, kButton, {});
  GameObject* exitNode = &exit.gameObject();
  exitNode->rectTransform()->Place({0.0f, 1.0f}, {52, -70}, {kButton, kButton});
  auto& onExit = exitNode->AddComponent<ExitLevelButton>();
  exit.onClick.AddListener([&onExit] { onExit.OnClick(); });
}

}  // namespace LevelHeaderMaterial
