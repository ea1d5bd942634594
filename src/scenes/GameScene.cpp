#include <memory>
#include <string>

#include "board/SymbolPositionChanger.h"
#include "board/SymbolSpawnerInstaller.h"
#include "coins/ResourceManager.h"
#include "content/ILevelDataHandler.h"
#include "content/LevelDataHandler.h"
#include "content/LevelDeserializerInstaller.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "hints/HintByWrongAnswer.h"
#include "hints/HintManager.h"
#include "installers/BoardBindings.h"
#include "installers/PlayInstallers.h"
#include "installers/SoundInstallers.h"
#include "platform/app/Analytics.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/engine/StateSection.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenHitTest.h"
#include "play/AnswerSymbolGroupSpawner.h"
#include "play/LevelManager.h"
#include "play/LevelSaveInstaller.h"
#include "play/LevelSaver.h"
#include "play/WinHandler.h"
#include "play/WinPanelActivator.h"
#include "scenes/BoardMaterial.h"
#include "scenes/BonusMaterial.h"
#include "scenes/CoinMaterial.h"
#include "scenes/DictionaryMaterial.h"
#include "scenes/EncourageMaterial.h"
#include "scenes/HintMaterial.h"
#include "scenes/LegacyHintMaterial.h"
#include "scenes/LevelHeaderMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/PauseMaterial.h"
#include "scenes/RowsMaterial.h"
#include "scenes/Scenes.h"
#include "scenes/SharedLayout.h"
#include "scenes/SkipMaterial.h"
#include "scenes/TutorialMaterial.h"
#include "scenes/Widgets.h"
#include "scenes/WinPanelMaterial.h"
#include "scenes/WordPageMaterial.h"
#include "services/analytics/EventTracker.h"
#include "settings/PausePanel.h"

namespace {

// The level scene's own part of the composition (the board, the rows and the rules), in the
// order its pieces rely on: the zoom row and the selection are bound before the board, so they
// hear the board announce its tiles.
void InstallLevelScene(platform::SceneContext& context, const BoardMaterial::BoardNodes& board,
                       WinPanelActivator& winPanel) {
  auto& c = context.container();
  auto& tracker = c.Resolve<EventTracker>();
  tracker.ScreenView("main_game", "main_game");
  const int levelNumber = c.Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber;
  c.BindValue<int>("LevelNumber", levelNumber);
  PlayInstallers::BindLevelTimer(c, levelNumber, context.name());
  PlayInstallers::BindSubmission(c);
  c.BindInstance<WinPanelActivator>(winPanel);
  BoardBindings::BindSceneObjects(c, *board.line, *board.zoomRow, board.zoomTemplate);
  BoardBindings::BindSelection(c);
  SoundInstallers::InstallWordSoundPlayer(c);

  // What every level scene shares.
  PlayInstallers::BindLevelManager(c);
  SoundInstallers::InstallVibrationManager(c);
  c.BindInterfacesAndSelfTo<HintByWrongAnswer>().AsSingle();
  BoardBindings::BindSpriteManager(c);
  LevelMapData::Bind(c);
  // The level's own tracker serves the scene instead of the project's.
  c.Bind<EventTracker>().NonLazy();
  WinHandler::Bind(c);

  WordPageMaterial::BindWordFactory(
      c, context.scene(), c.Resolve<platform::Resources>().LoadSprite(WordPageMaterial::kStar));
  c.Bind<ILevelDataHandler>().To<Brisola::LevelDataHandler>();
  tracker.OpenLevel(levelNumber);
}

}  // namespace

void BuildGameScene(platform::SceneContext& context) {
  auto& c = context.container();
  // The level list first: the screen is laid out from the level's letters and word lengths.
  Brisola::LevelDeserializerInstaller().InstallBindings(c);
  const auto& model = c.Resolve<Brisola::LevelModel>();

  auto& canvas = Widgets::MakeCanvas(context.scene(), "Canvas");
  const LevelLayout layout = LevelLayout::Of(canvas, model, c.Resolve<SymbolPositionChanger>());
  platform::GameObject& root = canvas.gameObject();
  Widgets::MakeBackground(root);
  LevelHeaderMaterial::Build(root, PauseMaterial::Icon(c.Resolve<platform::Resources>(), "back"));
  CoinMaterial::BuildCoinCounter(root).rectTransform()->Place({1, 1}, SharedLayout::kCoinCounterAt,
                                                              SharedLayout::kCoinCounterSize);
  SkipMaterial::Build(root, context);
  const BoardMaterial::BoardNodes board = BoardMaterial::Build(root, layout);
  HintMaterial::BuildWordHints(root, layout);
  DictionaryMaterial::BuildLevelButton(root, layout, c.Resolve<platform::Resources>());
  BonusMaterial::Build(root, layout, c.Resolve<platform::Resources>());
  // Beyond any level a player can reach, so the legacy buttons remove themselves at start.
  const int legacyFrom = LegacyHintMaterial::BeyondLastLevel(c.Resolve<LevelModels>());
  c.BindInstance(*LegacyHintMaterial::Build(root, layout, legacyFrom).manager);
  auto area = RowsMaterial::BuildAnswerArea(root, layout);
  root.AddComponent<LevelSaver>();
  EncourageMaterial::Build(root);
  TutorialMaterial::BuildLevel(root, context, board);
  WinPanelActivator& winPanel = WinPanelMaterial::Build(context.scene());

  InstallLevelScene(context, board, winPanel);
  PauseMaterial::InstallLevel(root, context);
  // Over the header's buttons too.
  BonusMaterial::BuildOverlays(root, layout);
  DictionaryMaterial::Install(context);
  LevelSaveInstaller().InstallBindings(c);
  SymbolSpawnerInstaller({board.tileTemplate, board.board, board.gridLayout}).InstallBindings(c);
  BoardBindings::BindKeyboard(c);
  area.installer.InstallBindings(c);

  // What scripts and tests read of a running level.
  const int levelNumber = c.Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber;
  root.AddComponent<platform::StateSection>("level", [&c, levelNumber, &context] {
    const platform::GameObject* win = context.scene().FindDeep("WinPanel");
    nlohmann::json state = c.Resolve<LevelManager>().State();
    state["number"] = levelNumber;
    state["coins"] = c.Resolve<ResourceManager>().GetCoinValue();
    state["openPanel"] = win && win->activeInHierarchy() ? "win" : "none";
    state["rows"] = c.Resolve<AnswerSymbolGroupSpawner>().State();
    state["praise"] = EncourageMaterial::Describe(context.scene());
    state["bonus"] = BonusMaterial::Describe(context.scene());
    return state;
  });
  root.AddComponent<platform::StateSection>("board", [&c] { return BoardBindings::Describe(c); });
  root.AddComponent<platform::StateSection>("tutorial", [&context] {
    return TutorialMaterial::Describe(context.scene(),
                                      context.container().TryResolve<platform::ScreenHitTest>());
  });
  root.AddComponent<platform::StateSection>(
      "settings", [&context] { return PausePanel::State(context.scene()); });
}
