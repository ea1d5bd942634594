// The game in a browser page: the desktop's composition with the browser's backends. Files live
// in the page's file system: the content and fonts packaged with the build, the player's folder
// beside them.
#include <emscripten.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/SceneNames.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/browser/BrowserHost.h"
#include "platform/browser/BrowserTab.h"
#include "platform/browser/FetchHttpClient.h"
#include "platform/browser/FolderFonts.h"
#include "platform/browser/IframeViews.h"
#include "platform/browser/PageAutomation.h"
#include "platform/browser/PlayerFolderSync.h"
#include "platform/browser/Unavailable.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/ScriptDriver.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/DesktopRemoteConfig.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/EspeakSpeech.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/store/PlayerStore.h"
#include "scenes/Composition.h"

namespace app {

namespace {

// Where the build's packaged files appear in the page's file system.
constexpr const char* kResources = "/resources";
constexpr const char* kFonts = "/fonts";
constexpr const char* kIcuData = "/icu";
constexpr const char* kPlayer = "/player";
// espeak-ng finds its data in the folder's espeak-ng-data.
constexpr const char* kEspeakData = "/espeak";

// Everything a frame uses. The browser keeps calling frames after main() has gone, so this
// lives on the heap for the page's lifetime.
struct Game {
  platform::DesktopApplication app{kPlayer};
  platform::PlayerStore playerStore{app.PersistentDataPath() / "player.db"};
  platform::browser::PlayerFolderSync playerSync{app.PersistentDataPath()};
  platform::browser::FetchHttpClient http;
  platform::remoteconfig::DesktopRemoteConfig remoteConfig{
      &http, playerStore.Values(), []() -> std::optional<std::string> { return std::nullopt; }};
  platform::sdl::SdlContext sdl{platform::sdl::SdlContext::kVideo};
  platform::sdl::SdlWindow window{};
  platform::browser::CanvasFit canvas{window.native()};
  platform::sdl::SdlTextRasterizer text{std::make_unique<platform::browser::FolderFontFinder>(
      std::vector<std::filesystem::path>{kFonts})};
  platform::sdl::SdlImageDecoder images;
  platform::sdl::SdlImageEncoder pngEncoder;
  platform::JsonLinesAnalytics analytics{app.PersistentDataPath() / "analytics.jsonl"};
  platform::browser::NoNotifications notifications;
  platform::browser::BrowserTabLauncher tabs;
  platform::browser::BrowserStoreLink storeLink{tabs};
  // The dictionary page's files are served beside the game, under dist/.
  platform::browser::IframeViews webViews{
      std::filesystem::path(kResources) / "dist", "dist/", [this](platform::Vec2 p) {
        return platform::browser::ViewportToCanvas(window.renderer(), p);
      }};
  platform::Engine engine{{&app, &window.renderer(), &text, &images, &notifications}, kResources};
  // Names points as scripts do, for the page's automation; it runs no script.
  platform::ScriptDriver points{engine,
                                [](const platform::Bitmap&, const std::filesystem::path&) {}};
  platform::browser::PageAutomation automation{
      engine, window, [this](const std::string& target) { return points.ScreenPoint(target); }};
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
  std::vector<platform::sdl::AppEvent> events;
  bool firstFrame = true;
};

void Compose(Game& game) {
  using namespace platform;
  Prefs::Install(&game.playerStore.Values());
  remoteconfig::Service::Install(&game.remoteConfig);
  scenes::Composition::StartUp startUp;
  startUp.playerStore = &game.playerStore;
  startUp.analytics = &game.analytics;
  startUp.audio = std::make_shared<sdl::SdlAudio>(game.engine.resources());
  // Words without a shipped clip are spoken by espeak-ng, each between two frames.
  startUp.speech = std::make_shared<sdl::EspeakSpeech>("en-us", browser::BetweenFrames);
  startUp.haptics = std::make_shared<sdl::SdlHaptics>();
  startUp.http = &game.http;
  startUp.imageEncoder = &game.pngEncoder;
  // The site that serves the game says what is new (version.json beside the page).
  startUp.downloadServer = browser::PageFolderAddress();
  startUp.storeLink = &game.storeLink;
  startUp.webViews = &game.webViews;
  scenes::Composition::Project(game.engine, startUp);
  scenes::Composition::RegisterScenes(game.engine.scenes());
  game.engine.scenes().LoadNow(events::SceneNames::kStart);
}

void Frame(Game& game) {
  using namespace platform;
  game.canvas.Update();
  game.events.clear();
  game.window.PollEvents(game.engine.input(), game.events);
  for (const auto& e : game.events) {
    if (e.kind == sdl::AppEvent::Focus) game.engine.NotifyFocus(e.value);
    if (e.kind == sdl::AppEvent::Pause) game.engine.NotifyPause(e.value);
  }
  const auto now = std::chrono::steady_clock::now();
  const float dt = std::min(0.1f, std::chrono::duration<float>(now - game.last).count());
  game.last = now;
  game.engine.Frame(dt);
  game.playerSync.AfterFrame();
  if (game.firstFrame) {
    game.firstFrame = false;
    // The page's loading screen and its browser test wait for this.
    EM_ASM({
      if (Module.onFirstFrame) Module.onFirstFrame();
    });
    log::Info("first frame");
  }
}

}  // namespace

}  // namespace app

int main() {
  try {
    platform::browser::UseIcuData(app::kIcuData);
    setenv("ESPEAK_DATA_PATH", app::kEspeakData, 1);
    app::Game* game = new app::Game();
    app::Compose(*game);
    platform::browser::RunFrames([game] {
      try {
        app::Frame(*game);
      } catch (const std::exception& e) {
        platform::log::Error(e.what());
        emscripten_cancel_main_loop();
      }
    });
  } catch (const std::exception& e) {
    platform::log::Error(e.what());
    return 1;
  }
}
