/*
 * Fills the dependency containers the program runs on. Project binds the services and switches of
 * the process, then has the engine run InstallProject, which calls each module's project-wide
 * installers in a fixed order. RegisterScenes ties scene names to the functions that build them.
 * The BindBoard functions give scenes the board's bindings whole or in two halves, so that a scene
 * can put its own bindings between the halves.
 */
#include "scenes/Composition.h"

#include "board/BoardInstaller.h"
#include "coins/CoinsInstaller.h"
#include "content/ContentInstaller.h"
#include "content/LevelMapData.h"
#include "events/EventsInstaller.h"
#include "events/SceneNames.h"
#include "hints/HintsInstaller.h"
#include "map/MapInstaller.h"
#include "platform/app/Analytics.h"
#include "platform/app/StoreLink.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/Speech.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/http/HttpClient.h"
#include "platform/resources/ImageEncoder.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "platform/web/WebView.h"
#include "play/PlayInstaller.h"
#include "review/ReviewInstaller.h"
#include "scenes/CoinMaterial.h"
#include "scenes/MenuMaterial.h"
#include "scenes/NoticeMaterial.h"
#include "services/ServicesInstaller.h"
#include "tutorial/TutorialFlags.h"
#include "words/WordsInstaller.h"

namespace scenes {

namespace Composition {

// A service left unset is not bound at all, so the installers can tell it is missing and no null
// gets into the container.
void Project(platform::Engine& engine, const StartUp& startUp) {
  using namespace platform;
  di::Container& project = engine.project();
  // One store gives two bindings, itself and its values, so code that asks for either works on the
  // same player's data.
  if (startUp.playerStore) {
    project.BindInstance<PlayerStore>(*startUp.playerStore);
    project.BindInstance<IKeyValueStore>(startUp.playerStore->Values());
  }
  if (startUp.analytics) project.BindInstance<IAnalyticsService>(*startUp.analytics);
  if (startUp.audio) project.BindInstance<IAudio>(startUp.audio);
  if (startUp.speech) project.BindInstance<ISpeech>(startUp.speech);
  if (startUp.haptics) project.BindInstance<IHaptics>(startUp.haptics);
  // Two switches share the type bool, so each is bound under a name. They are bound even when
  // false.
  project.BindValue<bool>("DeveloperMode", startUp.developerMode);
  project.BindValue<bool>(tutorial::TutorialFlags::kAllSeenBinding, startUp.allTutorialsSeen);
  if (startUp.http) project.BindInstance<http::IHttpClient>(*startUp.http);
  if (startUp.imageEncoder) project.BindInstance<IImageEncoder>(*startUp.imageEncoder);
  if (!startUp.downloadServer.empty())
    project.BindValue<std::string>(services::ServicesInstaller::kDownloadServer,
                                   startUp.downloadServer);
  if (startUp.storeLink) project.BindInstance<IStoreLink>(*startUp.storeLink);
  if (startUp.webViews) project.BindInstance<web::IWebViewFactory>(*startUp.webViews);
  // Runs after the services above and before the installers. It may be unset, and calling an empty
  // std::function throws, hence the test.
  if (startUp.bindFirst) startUp.bindFirst(project);
  // Comes last because the installers may ask for anything bound above. InstallProject is passed
  // as a function for the engine to call.
  engine.InstallProject(InstallProject);
}

// The order matters, since an installer may use what earlier ones bound while it is still
// installing. A new one belongs after those it depends on.
void InstallProject(platform::di::Container& container) {
  events::EventsInstaller::BindProject(container);
  // Before any scene: the menu's installers read the switches while they install.
  services::ServicesInstaller::BindRemoteConfig(container);
  words::WordsInstaller::BindSound(container);
  // Passes a function instead of a number, so the last level is read when it is asked for and not
  // fixed at start-up.
  services::ServicesInstaller::BindProject(
      container, services::LastUnlockedLevel{[] { return content::LevelMapData::GetLastLevel(); }});
  play::PlayInstaller::BindProject(container);
  coins::CoinsInstaller::BindProject(container);
  words::WordsInstaller::BindFoundWords(container);
  review::ReviewInstaller::BindProject(container, MenuMaterial::kWordsOpens);
  // After the coins and the review: today's gift is paid as the project starts.
  map::MapInstaller::BindDailyHabit(container);
  // Hands over a template; the popup's nodes are made when it is run.
  coins::CoinsInstaller::BindLowMoneyPopup(container, CoinMaterial::LowMoneyPopupTemplate());
  board::BoardInstaller::BindProject(container);
  content::ContentInstaller::BindProject(container);
  hints::HintsInstaller::BindProject(container);
  map::MapInstaller::BindLevelLoadFailure(container);
  NoticeMaterial::BuildPlayerDataNotice(container);
}

// A default argument is not part of a function's type, so LevelScene, with its optional hooks,
// needs a lambda to be called with the context alone. The others follow the same form.
void RegisterScenes(platform::SceneManager& scenes) {
  scenes.Register(events::SceneNames::kStart, [](platform::SceneContext& c) { StartScene(c); });
  scenes.Register(events::SceneNames::kMainMenu, [](platform::SceneContext& c) { MenuScene(c); });
  scenes.Register(events::SceneNames::kGame, [](platform::SceneContext& c) { LevelScene(c); });
  scenes.Register(events::SceneNames::kReview, [](platform::SceneContext& c) { ReviewScene(c); });
}

// Dereferences the line and the zoom row, which are null in a fresh BoardNodes, so the board has
// to be built first.
void BindBoardSelection(platform::di::Container& c, const BoardMaterial::BoardNodes& board) {
  board::BoardInstaller::BindSceneObjects(c, *board.line, *board.zoomRow, board.zoomTemplate);
  board::BoardInstaller::BindSelection(c);
}

// The second half. Whatever must hear the tiles announced has to be bound between
// BindBoardSelection and this call.
void BindBoardTiles(platform::di::Container& c, const BoardMaterial::BoardNodes& board) {
  board::BoardInstaller::BindTiles(c, {board.tileTemplate, board.board, board.gridLayout});
  board::BoardInstaller::BindKeyboard(c);
}

// The sprite manager goes between the two halves, so it is bound before the tiles.
void BindBoard(platform::di::Container& c, const BoardMaterial::BoardNodes& board) {
  board::BoardInstaller::BindSubmitInvoker(c);
  BindBoardSelection(c, board);
  content::ContentInstaller::BindSpriteManager(c);
  BindBoardTiles(c, board);
}

}  // namespace Composition

}  // namespace scenes
