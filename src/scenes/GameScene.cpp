/*
 * Composes a level scene: LevelScene builds the screen's nodes, binds the services and rules that
 * work on them, and then publishes state for scripts. The level is bound first, because its model
 * gives the layout that the board, hints, rows and bonus are placed by. Pieces that the bindings
 * need, such as the board's nodes and the win panel, are built beforehand and passed to
 * InstallLevelScene, which puts them in the scene's container. The board's tiles and the answer
 * rows are bound after that. The state sections look up their sources in the container or the
 * scene each time they are read.
 */
#include <memory>
#include <string>

#include "board/BoardInstaller.h"
#include "board/BoardState.h"
#include "board/SymbolPositionChanger.h"
#include "coins/ResourceManager.h"
#include "content/ContentInstaller.h"
#include "content/ILevelDataHandler.h"
#include "content/LevelDataHandler.h"
#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "hints/HintByWrongAnswer.h"
#include "hints/HintManager.h"
#include "hints/HintsInstaller.h"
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
#include "play/LevelSaver.h"
#include "play/PlayInstaller.h"
#include "play/WinHandler.h"
#include "play/WinPanelActivator.h"
#include "scenes/BoardMaterial.h"
#include "scenes/BonusMaterial.h"
#include "scenes/CoinMaterial.h"
#include "scenes/Composition.h"
#include "scenes/DictionaryMaterial.h"
#include "scenes/EncourageMaterial.h"
#include "scenes/HintMaterial.h"
#include "scenes/LegacyHintMaterial.h"
#include "scenes/LevelHeaderMaterial.h"
#include "scenes/LevelLayout.h"
#include "scenes/PauseMaterial.h"
#include "scenes/RowsMaterial.h"
#include "scenes/SharedLayout.h"
#include "scenes/SkipMaterial.h"
#include "scenes/TutorialMaterial.h"
#include "scenes/Widgets.h"
#include "scenes/WinPanelMaterial.h"
#include "scenes/WordPageMaterial.h"
#include "services/ServicesInstaller.h"
#include "services/analytics/EventTracker.h"
#include "settings/PausePanel.h"
#include "words/WordsInstaller.h"

namespace scenes {

namespace {

// The level scene's own part of the composition (the board, the rows and the rules), in the
// order its pieces rely on: the zoom row and the selection are bound before the board, so they
// hear the board announce its tiles.
void InstallLevelScene(platform::SceneContext& context, const BoardMaterial::BoardNodes& board,
                       play::WinPanelActivator& winPanel) {
  // EventTracker and LevelDataHandler must be resolvable before this runs. The screen view is
  // reported before anything is bound here, and the level's opening only after the last binding.
  auto& c = context.container();
  auto& tracker = c.Resolve<services::EventTracker>();
  tracker.ScreenView("main_game", "main_game");
  const int levelNumber = c.Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber;
  // Bound under a name, as a bare int says nothing of its meaning. The number is copied once, so
  // the timer, this binding and OpenLevel below all get the same one.
  c.BindValue<int>("LevelNumber", levelNumber);
  play::PlayInstaller::BindLevelTimer(c, levelNumber, context.name());
  board::BoardInstaller::BindSubmitInvoker(c);
  play::PlayInstaller::BindPhraseValidator(c);
  // The panel is already built in the scene, so the container is given that instance instead of
  // making one.
  c.BindInstance<play::WinPanelActivator>(winPanel);
  Composition::BindBoardSelection(c, board);
  words::WordsInstaller::BindWordSoundPlayer(c);

  // What every level scene shares.
  play::PlayInstaller::BindLevelManager(c);
  words::WordsInstaller::BindVibration(c);
  hints::HintsInstaller::BindLevel(c);
  content::ContentInstaller::BindSpriteManager(c);
  content::ContentInstaller::BindLevelMapData(c);
  services::ServicesInstaller::BindLevelTracker(c);
  play::PlayInstaller::BindWinHandler(c);

  WordPageMaterial::BindWordFactory(
      c, context.scene(), c.Resolve<platform::Resources>().LoadSprite(WordPageMaterial::kStar));
  content::ContentInstaller::BindLevelDataHandler(c);
  tracker.OpenLevel(levelNumber);
}

}  // namespace

void Composition::LevelScene(platform::SceneContext& context, const LevelHooks& hooks) {
  auto& c = context.container();
  // The level list first: the screen is laid out from the level's letters and word lengths.
  content::ContentInstaller::BindLevel(
      c, hooks.level ? hooks.level(c.Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber)
                     : nullptr);
  // BindLevel above has to come first, since it provides the level this resolves. Without a level
  // hook it is passed nullptr in place of the hook's result.
  const auto& model = c.Resolve<Brisola::LevelModel>();

  auto& canvas = Widgets::MakeCanvas(context.scene(), "Canvas");
  // Worked out once and shared by the builders below, so the board, the buttons beside it and the
  // rows agree on the same measures.
  const LevelLayout layout =
      LevelLayout::Of(canvas, model, c.Resolve<board::SymbolPositionChanger>());
  platform::GameObject& root = canvas.gameObject();
  Widgets::MakeBackground(root);
  LevelHeaderMaterial::Build(root, PauseMaterial::Icon(c.Resolve<platform::Resources>(), "back"));
  CoinMaterial::BuildCoinCounter(root).rectTransform()->Place({1, 1}, SharedLayout::kCoinCounterAt,
                                                              SharedLayout::kCoinCounterSize);
  SkipMaterial::Build(root, context);
  // The returned nodes are used three more times: by the tutorial, by the selection bound in
  // InstallLevelScene, and by BindBoardTiles, which must come after that selection.
  const BoardMaterial::BoardNodes board = BoardMaterial::Build(root, layout);
  HintMaterial::BuildWordHints(root, layout);
  DictionaryMaterial::BuildLevelButton(root, layout, c.Resolve<platform::Resources>());
  BonusMaterial::Build(root, layout, c.Resolve<platform::Resources>());
  // Beyond any level a player can reach, so the legacy buttons remove themselves at start.
  const int legacyFrom =
      hooks.legacyHintsFrom > 0
          ? hooks.legacyHintsFrom
          : LegacyHintMaterial::BeyondLastLevel(c.Resolve<content::LevelModels>());
  // A positive `legacyHintsFrom` is taken as it is; zero or less falls back to the count of level
  // models plus two, so 100 models give 102.
  const LegacyHintMaterial::LegacyHints legacy =
      LegacyHintMaterial::Build(root, layout, legacyFrom);
  // The manager is a component that Build has just put on the column's node, so it is bound as an
  // existing instance.
  c.BindInstance(*legacy.manager);
  // The hook runs on a half-built screen: the legacy hints exist, but the answer rows, the win
  // panel and the bindings of InstallLevelScene do not yet.
  if (hooks.legacyHintsBuilt) hooks.legacyHintsBuilt(legacy);
  // The rows' nodes are made now, while `area.installer` is kept to run as the last binding, after
  // the board's tiles.
  auto area = RowsMaterial::BuildAnswerArea(root, layout);
  root.AddComponent<play::LevelSaver>();
  EncourageMaterial::Build(root);
  TutorialMaterial::BuildLevel(root, context, board);
  // Has to exist before InstallLevelScene, which binds this very panel.
  play::WinPanelActivator& winPanel = WinPanelMaterial::Build(context.scene());

  InstallLevelScene(context, board, winPanel);
  PauseMaterial::InstallLevel(root, context);
  // Over the header's buttons too.
  BonusMaterial::BuildOverlays(root, layout);
  DictionaryMaterial::Install(context);
  play::PlayInstaller::BindLevelSave(c);
  Composition::BindBoardTiles(c, board);
  area.installer.InstallBindings(c);

  // What scripts and tests read of a running level.
  const int levelNumber = c.Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber;
  // The lambda outlives this call. `c` and `context` are references themselves, so capturing them
  // reaches the container and the context, not locals, and both must live as long as the section
  // is read. `levelNumber` is a local and is therefore copied.
  root.AddComponent<platform::StateSection>("level", [&c, levelNumber, &context] {
    // Searched for on each read. A panel that is missing, inactive or under an inactive parent
    // reads as "none".
    const platform::GameObject* win = context.scene().FindDeep("WinPanel");
    // The entries below are added to the manager's own state, and would replace an entry of the
    // same name in it.
    nlohmann::json state = c.Resolve<play::LevelManager>().State();
    state["number"] = levelNumber;
    state["coins"] = c.Resolve<coins::ResourceManager>().GetCoinValue();
    state["openPanel"] = win && win->activeInHierarchy() ? "win" : "none";
    state["rows"] = c.Resolve<play::AnswerSymbolGroupSpawner>().State();
    state["praise"] = EncourageMaterial::Describe(context.scene());
    state["bonus"] = BonusMaterial::Describe(context.scene());
    return state;
  });
  root.AddComponent<platform::StateSection>("board",
                                            [&c] { return board::BoardState::Describe(c); });
  // The hit test is looked up at each read, with TryResolve because it is optional here.
  root.AddComponent<platform::StateSection>("tutorial", [&context] {
    return TutorialMaterial::Describe(context.scene(),
                                      context.container().TryResolve<platform::ScreenHitTest>());
  });
  root.AddComponent<platform::StateSection>(
      "settings", [&context] { return PausePanel::State(context.scene()); });
}

}  // namespace scenes
