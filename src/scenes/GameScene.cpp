#include <memory>
#include <string>

#include "content/ILevelDataHandler.h"
#include "content/LevelDataHandler.h"
#include "content/LevelDeserializerInstaller.h"
#include "content/LevelMapDataHandler.h"
#include "menus/LevelMapData.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/StateSection.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/analytics/EventTracker.h"
#include "shell/SceneNames.h"

// The level screen until the board exists: the level's letters, its frame and the way back.
void BuildGameScene(platform::SceneContext& context) {
  auto& c = context.container();
  auto& tracker = c.Resolve<EventTracker>();
  tracker.ScreenView("main_game", "main_game");
  Brisola::LevelDeserializerInstaller().InstallBindings(c);
  c.Bind<ILevelDataHandler>().To<Brisola::LevelDataHandler>().FromFactory(
      [](platform::di::Container& c) {
        return std::make_unique<Brisola::LevelDataHandler>(c.Resolve<Brisola::LevelModel>());
      });
  c.BindInterfacesAndSelfTo<LevelMapData>().FromFactory([](platform::di::Container& c) {
    return std::make_unique<LevelMapData>(c.Resolve<platform::IKeyValueStore>(),
                                          c.Resolve<platform::SceneManager>());
  });

  auto* scenes = &c.Resolve<platform::SceneManager>();
  const int levelNumber = c.Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber;
  const auto& level = c.Resolve<ILevelDataHandler>();
  tracker.OpenLevel(levelNumber);

  auto& canvas = Widgets::MakeCanvas(context.scene(), "Canvas");
  platform::GameObject& root = canvas.gameObject();
  Widgets::MakeBackground(root);
  root.AddComponent<platform::StateSection>("level", [levelNumber] {
    return nlohmann::json{{"number", levelNumber}};
  });

  auto& title =
      Widgets::MakeLabel(root, "LevelTitle", "مرحله‌ی " + std::to_string(levelNumber), 48,
                         Theme::kWhite, platform::FontWeight::Bold);
  title.rectTransform()->Place({0.5f, 1.0f}, {0, -90}, {600, 80});

  auto& ring = Widgets::MakePanel(root, "Board", Theme::kWhite.WithAlpha(0.10f), 260);
  ring.rectTransform()->Place({0.5f, 0.3f}, {0, 0}, {520, 520});
  ring.raycastTarget = false;
  std::string letters;
  for (const std::string& letter : level.GetSymbolName())
    letters += (letters.empty() ? "" : " ") + letter;
  auto& shown = Widgets::MakeLabel(ring.gameObject(), "Letters", letters, 64, Theme::kCream,
                                   platform::FontWeight::Bold);
  shown.rectTransform()->Stretch();

  auto& back = Widgets::MakeButton(root, "ExitLevelButton", "بازگشت", Theme::kTealDark,
                                   [scenes] { scenes->LoadScene(SceneNames::kMainMenu); });
  back.gameObject().rectTransform()->Place({0.0f, 1.0f}, {130, -90}, {220, 80});
}
