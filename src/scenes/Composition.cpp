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

namespace Composition {

void Project(platform::Engine& engine, const StartUp& startUp) {
  using namespace platform;
  di::Container& project = engine.project();
  if (startUp.playerStore) {
    project.BindInstance<PlayerStore>(*startUp.playerStore);
    project.BindInstance<IKeyValueStore>(startUp.playerStore->Values());
  }
  if (startUp.analytics) project.BindInstance<IAnalyticsService>(*startUp.analytics);
  if (startUp.audio) project.BindInstance<IAudio>(startUp.audio);
  if (startUp.speech) project.BindInstance<ISpeech>(startUp.speech);
  if (startUp.haptics) project.BindInstance<IHaptics>(startUp.haptics);
  project.BindValue<bool>("DeveloperMode", startUp.developerMode);
  project.BindValue<bool>(TutorialFlags::kAllSeenBinding, startUp.allTutorialsSeen);
  if (startUp.http) project.BindInstance<http::IHttpClient>(*startUp.http);
  if (startUp.imageEncoder) project.BindInstance<IImageEncoder>(*startUp.imageEncoder);
  if (!startUp.downloadServer.empty())
    project.BindValue<std::string>(ServicesInstaller::kDownloadServer, startUp.downloadServer);
  if (startUp.storeLink) project.BindInstance<IStoreLink>(*startUp.storeLink);
  if (startUp.webViews) project.BindInstance<web::IWebViewFactory>(*startUp.webViews);
  if (startUp.bindFirst) startUp.bindFirst(project);
  engine.InstallProject(InstallProject);
}

void InstallProject(platform::di::Container& container) {
  EventsInstaller::BindProject(container);
  // Before any scene: the menu's installers read the switches while they install.
  ServicesInstaller::BindRemoteConfig(container);
  WordsInstaller::BindSound(container);
  ServicesInstaller::BindProject(container,
                                 LastUnlockedLevel{[] { return LevelMapData::GetLastLevel(); }});
  PlayInstaller::BindProject(container);
  CoinsInstaller::BindProject(container);
  WordsInstaller::BindFoundWords(container);
  ReviewInstaller::BindProject(container, MenuMaterial::kWordsOpens);
  // After the coins and the review: today's gift is paid as the project starts.
  MapInstaller::BindDailyHabit(container);
  CoinsInstaller::BindLowMoneyPopup(container, CoinMaterial::LowMoneyPopupTemplate());
  BoardInstaller::BindProject(container);
  ContentInstaller::BindProject(container);
  HintsInstaller::BindProject(container);
  MapInstaller::BindLevelLoadFailure(container);
  NoticeMaterial::BuildPlayerDataNotice(container);
}

void RegisterScenes(platform::SceneManager& scenes) {
  scenes.Register(SceneNames::kStart, [](platform::SceneContext& c) { StartScene(c); });
  scenes.Register(SceneNames::kMainMenu, [](platform::SceneContext& c) { MenuScene(c); });
  scenes.Register(SceneNames::kGame, [](platform::SceneContext& c) { LevelScene(c); });
  scenes.Register(SceneNames::kReview, [](platform::SceneContext& c) { ReviewScene(c); });
}

void BindBoardSelection(platform::di::Container& c, const BoardMaterial::BoardNodes& board) {
  BoardInstaller::BindSceneObjects(c, *board.line, *board.zoomRow, board.zoomTemplate);
  BoardInstaller::BindSelection(c);
}

void BindBoardTiles(platform::di::Container& c, const BoardMaterial::BoardNodes& board) {
  BoardInstaller::BindTiles(c, {board.tileTemplate, board.board, board.gridLayout});
  BoardInstaller::BindKeyboard(c);
}

void BindBoard(platform::di::Container& c, const BoardMaterial::BoardNodes& board) {
  BoardInstaller::BindSubmitInvoker(c);
  BindBoardSelection(c, board);
  ContentInstaller::BindSpriteManager(c);
  BindBoardTiles(c, board);
}

}  // namespace Composition
