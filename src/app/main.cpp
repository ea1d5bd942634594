
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "content/LevelMapDataHandler.h"
#include "events/SceneNames.h"
#include "events/Texts.h"
#include "platform/app/CommandRunner.h"
#include "platform/app/DataFolderLock.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/DesktopNotifications.h"
#include "platform/app/DesktopStoreLink.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/app/StopSignals.h"
#include "platform/app/UrlLauncher.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/dbus/DbusNotifications.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameStats.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/ScriptDriver.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/DesktopRemoteConfig.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/EspeakSpeech.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/store/Files.h"
#include "platform/store/PlayerStore.h"
#include "platform/web/ModuleWebViews.h"
#include "platform/web/SystemBrowserView.h"
#include "scenes/Composition.h"
#include "services/http/WebRequestUrl.h"

namespace app {

namespace {

#ifndef QW_DEFAULT_RESOURCES
#define QW_DEFAULT_RESOURCES "resources"
#endif
#ifndef QW_INSTALLED_RESOURCES
#define QW_INSTALLED_RESOURCES "../share/quorvel-words/resources"
#endif

// Where the window stood when the game last closed (platform::sdl::WindowPlacement's text).
constexpr const char* kWindowPlacement = "WindowPlacement";

// The content: the folder named on the command line, else the installed one beside the
// executable (bin/../share/quorvel-words/resources, wherever the prefix is), else the source
// tree's that a build runs from.
std::filesystem::path ResourcesFolder(const Options& options) {
  if (!options.resources.empty()) return options.resources;
  const std::filesystem::path self = platform::DesktopNotifications::ExecutablePath();
  if (!self.empty()) {
    std::error_code error;
    const std::filesystem::path installed =
        (self.parent_path() / QW_INSTALLED_RESOURCES).lexically_normal();
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return QW_DEFAULT_RESOURCES;
}

// Pages are drawn in the game where WebKitGTK and a display are there; otherwise a window goes
// to the system browser, and a headless run opens nothing. WebKit comes from a module opened on
// the first page, beside the executable in a build, in lib/quorvel-words/ when installed.
std::unique_ptr<platform::web::IWebViewFactory> WebViews(const Options& options,
                                                         platform::IUrlLauncher& browser) {
  auto fallback =
      std::make_unique<platform::web::SystemBrowserViews>(options.headless ? nullptr : &browser);
#ifdef QW_HAVE_WEBKIT
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) {
    const std::filesystem::path self = platform::DesktopNotifications::ExecutablePath();
    const std::filesystem::path folder = self.empty() ? "." : self.parent_path();
    return std::make_unique<platform::web::ModuleWebViews>(
        std::vector<std::filesystem::path>{folder / QW_WEBKIT_MODULE,
                                           folder / "../lib/quorvel-words" / QW_WEBKIT_MODULE},
        std::move(fallback));
  }
#endif
  return fallback;
}

// The icons the notifications name, as files the desktop's notification service can read.
std::string IconFile(const std::filesystem::path& resources, const std::string& name) {
  for (const char* extension : {".png", ".svg"}) {
    const std::filesystem::path file = resources / (name + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error))
      return std::filesystem::absolute(file, error).string();
  }
  return {};
}

// A second start on a folder that a running game holds: it says so and leaves, the running
// game coming to the front where the desktop lets it.
constexpr int kAlreadyRunningStatus = 3;

int AlreadyOpen(const Options& options, const platform::DesktopApplication& app,
                const platform::DataFolderLock& lock) {
  using namespace platform;
  const char* const text = events::Texts::Get(events::Texts::Key::AlreadyOpen);
  log::Error(text, " (", app.PersistentDataPath().string(), " is held by process ", lock.Holder(),
             ")");
  if (options.headless) return kAlreadyRunningStatus;
  if (lock.Holder() > 0) ::kill(lock.Holder(), SIGUSR2);
  dbus::DbusNotifications desktop;
  std::string error;
  if (!desktop.Notify({"Quorvel Words", "", "", "Quorvel Words", text, 0}, error))
    sdl::ShowMessage("Quorvel Words", text);
  return kAlreadyRunningStatus;
}

// What a notification's timer runs: no window, no scenes.
int PostNotification(const Options& options, int id) {
  using namespace platform;
  // A timer that outlived its player's folder shows nothing and makes no folder.
  const std::filesystem::path folder =
      options.dataDir.empty() ? DesktopApplication::DefaultDataDir() : options.dataDir;
  std::error_code error;
  if (!std::filesystem::exists(folder / "player.db", error)) {
    log::Info("no player data in ", folder.string(), "; notification ", id, " not shown");
    return 0;
  }
  DesktopApplication app(options.dataDir);
  PlayerStore playerStore(app.PersistentDataPath() / "player.db");
  dbus::DbusNotifications desktop;
  const int status = DesktopNotifications::Post(playerStore, app.PersistentDataPath(), id, desktop);
  playerStore.Flush();
  return status;
}

int Run(const Options& options) {
  using namespace platform;
  log::SetLevel(options.verbose ? log::Level::Debug : log::Level::Info);
  if (options.postNotification) return PostNotification(options, *options.postNotification);
  if (options.seed) Random::Seed(*options.seed);
  if (options.clockOffsetDays != 0)
    WallClock::Use([offset = std::chrono::days(options.clockOffsetDays)] {
      return std::chrono::system_clock::now() + offset;
    });

  std::string server = options.server;
  if (const char* fromEnvironment = std::getenv("QUORVEL_SERVER");
      server.empty() && fromEnvironment && *fromEnvironment) {
    server = fromEnvironment;
    services::WebRequestUrl::CheckServerUrl(server, "QUORVEL_SERVER");
  }

  InstallStopSignals();
  DesktopApplication app(options.dataDir);
  log::Debug("player data in ", app.PersistentDataPath().string());
  // Two games on one folder would each write back what it read over the other's progress.
  // The raise request is answered from the moment the lock can be seen held.
  InstallRaiseSignal();
  const DataFolderLock folderLock(app.PersistentDataPath());
  if (!folderLock.Held()) return AlreadyOpen(options, app, folderLock);
  if (!folderLock.Problem().empty())
    log::Warning("the player folder is not locked: ", folderLock.Problem());
  PlayerStore playerStore(app.PersistentDataPath() / "player.db");
  Prefs::Install(&playerStore.Values());
  struct PrefsGuard {
    ~PrefsGuard() { Prefs::Install(nullptr); }
  } prefsGuard;
  // Outlives the engine and the services that send through it: its answers are only handed
  // out while the engine polls it.
  http::CurlHttpClient httpClient;
  // The backend addresses are bound when the project is built; the first fetch comes after.
  // Without an address every start is an offline one: defaults and the values activated at an
  // earlier start.
  const services::WebRequestUrl* backend = nullptr;
  remoteconfig::DesktopRemoteConfig remoteConfig(
      &httpClient, playerStore.Values(), [&backend]() -> std::optional<std::string> {
        if (!backend) return std::nullopt;
        try {
          return backend->GeUrl(services::UrlMode::DownloadUrl, "remote_config");
        } catch (const std::exception& e) {
          log::Debug("remote configuration offline: ", e.what());
          return std::nullopt;
        }
      });
  remoteconfig::Service::Install(&remoteConfig);
  struct RemoteConfigGuard {
    ~RemoteConfigGuard() { remoteconfig::Service::Install(nullptr); }
  } remoteConfigGuard;

  // Headless runs mix sound for real but send it nowhere.
  if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
  sdl::SdlContext sdl(options.headless ? sdl::SdlContext::kNone : sdl::SdlContext::kVideo);
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<sdl::SdlRenderer> offscreen;
  IRenderer* renderer = nullptr;
  if (options.headless) {
    offscreen = sdl::SdlRenderer::Offscreen(options.width, options.height);
    renderer = offscreen.get();
  } else {
    sdl::WindowOptions windowOptions;
    windowOptions.fitDisplay = true;
    windowOptions.placement =
        sdl::WindowPlacement::Parse(playerStore.Values().GetString(kWindowPlacement));
    window = std::make_unique<sdl::SdlWindow>(windowOptions);
    renderer = &window->renderer();
  }
  const std::filesystem::path resources = ResourcesFolder(options);
  log::Debug("content from ", resources.string());
  if (!std::filesystem::is_directory(resources))
    throw std::runtime_error("the resources folder " + resources.string() + " does not exist");

  // The game's text and the dictionary page's web process (which inherits the environment)
  // find the shipped fonts in the same folder.
  const std::vector<std::filesystem::path> fonts = {resources / Resources::kFontFolder};
  sdl::SdlTextRasterizer text(fonts);
  text.ReadFaces();
  if (!getenv("FONTCONFIG_FILE")) {
    // Absolute: the page's web process may start in another folder (a relative --data-dir).
    const std::filesystem::path fontConfig =
        std::filesystem::absolute(app.PersistentDataPath() / "fonts.conf");
    try {
      WriteFileAtomically(fontConfig, sdl::FontConfigFile(fonts));
      setenv("FONTCONFIG_FILE", fontConfig.c_str(), 0);
    } catch (const std::exception& e) {
      log::Warning("the dictionary page keeps the system's fonts: ", e.what());
    }
  }
  sdl::SdlImageDecoder images;
  sdl::SdlImageEncoder pngEncoder;
  JsonLinesAnalytics analytics(app.PersistentDataPath() / "analytics.jsonl");

  // Headless runs (tests, CI) keep their notifications in the store: no timer outlives them.
  SpawnCommandRunner commands;
  dbus::DbusNotifications desktop;
  DesktopNotifications notifications(
      playerStore,
      {app.PersistentDataPath(), DesktopNotifications::ExecutablePath(), !options.headless,
       [resources](const std::string& icon) { return IconFile(resources, icon); }},
      commands, &desktop);
  Engine engine({&app, renderer, &text, &images, &notifications}, resources);
  if (!options.content.empty()) {
    Resources::CheckContentPack(options.content);
    engine.resources().SetContentFolder(options.content);
  }
  // Nobody sees a headless frame until a screenshot asks for it.
  if (options.headless) engine.rasterise = Engine::Rasterise::OnCapture;
  XdgOpenLauncher browser;
  DesktopStoreLink storeLink(browser);
  const std::unique_ptr<web::IWebViewFactory> webViews = WebViews(options, browser);
  scenes::Composition::StartUp startUp;
  startUp.playerStore = &playerStore;
  startUp.analytics = &analytics;
  startUp.developerMode = options.developer;
  startUp.allTutorialsSeen = options.noTutorials;
  startUp.audio = std::make_shared<sdl::SdlAudio>(engine.resources());
  startUp.speech = std::make_shared<sdl::EspeakSpeech>();
  startUp.haptics = std::make_shared<sdl::SdlHaptics>();
  startUp.http = &httpClient;
  startUp.imageEncoder = &pngEncoder;
  startUp.downloadServer = server;
  startUp.storeLink = &storeLink;
  startUp.webViews = webViews.get();
  scenes::Composition::Project(engine, startUp);
  backend = engine.project().TryResolve<services::WebRequestUrl>();
  scenes::Composition::RegisterScenes(engine.scenes());
  if (options.level) {
    // Straight to a level, as the map would open it.
    auto& handler = engine.project().Resolve<LevelMap::LevelDataHandler>();
    handler.SetLevelNumber(*options.level);
    engine.scenes().LoadNow(events::SceneNames::kGame, [&handler](di::Container& c) {
      c.BindInstance<LevelMap::LevelDataHandler>(handler);
    });
  } else {
    engine.scenes().LoadNow(events::SceneNames::kStart);
  }

  std::unique_ptr<ScriptDriver> driver;
  if (!options.script.empty()) {
    driver = std::make_unique<ScriptDriver>(
        engine, [](const Bitmap& frame, const std::filesystem::path& path) {
          sdl::SavePng(frame, path);
          log::Info("screenshot ", path.string());
        });
    driver->Load(options.script);
  }

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long frames = 0;
  std::unique_ptr<FrameStats> frameStats;
  int scenesBuilt = 0;
  int sceneWatch = 0;
  if (!options.frameStats.empty()) {
    frameStats = std::make_unique<FrameStats>();
    sceneWatch = engine.scenes().AddActiveSceneChanged(
        [&scenesBuilt](const std::string&, const std::string&) { ++scenesBuilt; });
  }
  std::vector<sdl::AppEvent> events;
  while (!app.QuitRequested()) {
    if (StopSignalReceived()) {
      log::Info("stopping on signal ", StopSignalReceived());
      break;
    }
    if (options.frames && frames >= *options.frames) break;
    if (TakeRaiseRequest() && window) window->Raise();
    float dt = 1.0f / 60.0f;
    if (window) {
      events.clear();
      window->PollEvents(engine.input(), events);
      for (const auto& e : events) {
        if (e.kind == sdl::AppEvent::Quit) app.Quit();
        if (e.kind == sdl::AppEvent::Focus) engine.NotifyFocus(e.value);
        if (e.kind == sdl::AppEvent::Pause) engine.NotifyPause(e.value);
      }
      if (app.QuitRequested()) break;
      const auto now = Clock::now();
      dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
    }
    if (driver) {
      driver->BeforeFrame();
      if (driver->finished() && options.headless) break;
    }
    if (frameStats) {
      const int builtBefore = scenesBuilt;
      const auto start = Clock::now();
      engine.Frame(dt);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      // The first frame draws the scene built before the loop: that scene's opening too.
      frameStats->Record(engine.scenes().ActiveSceneName(), frames, ms,
                         scenesBuilt != builtBefore || frames == 0);
    } else {
      engine.Frame(dt);
    }
    ++frames;
    if (window) {
      // Sleep off the rest of the frame; the renderer does not wait for vsync.
      const int fps = std::max(1, app.TargetFrameRate());
      const auto budget = std::chrono::duration<double>(1.0 / fps);
      const auto spent = Clock::now() - last;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  engine.NotifyQuit();
  if (window) playerStore.Values().SetString(kWindowPlacement, window->Placement().ToText());
  playerStore.Flush();
  if (frameStats) {
    engine.scenes().RemoveObserver(sceneWatch);
    frameStats->Write(options.frameStats);
  }
  // A stopped run says so in its status, as a signal's default action would.
  if (StopSignalReceived()) return 128 + StopSignalReceived();
  return driver ? driver->exitCode() : 0;
}

}  // namespace

}  // namespace app

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures and textures are large and come and go with scenes: a fixed threshold keeps every
  // one of them in pages of its own, given back when freed, where the moving default would put
  // later ones in the heap, which keeps what it grew to.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  app::Options options;
  try {
    options = app::Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quorvel-words: %s\n%s", e.what(), app::Options::Usage());
    return 2;
  }
  if (options.help) {
    std::fputs(app::Options::Usage(), stdout);
    return 0;
  }
  try {
    return app::Run(options);
  } catch (const std::exception& e) {
    platform::log::Error(e.what());
    return 1;
  }
}
