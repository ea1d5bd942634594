/*
 * Checks how download addresses are put together and that a composed game sends requests to them
 * with its own headers. The first tests use hand-filled WebRequestUrl values and cover joining,
 * missing entries and the check of a server address. The fixture then composes the real project
 * around an in-process server: Open builds a game, GeUrl gives the address, and running frames
 * brings the answer back to its handler. A test may call Open several times, because each call
 * closes the game before it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "events/SceneNames.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/store/PlayerStore.h"
#include "scenes/Composition.h"
#include "services/ServicesInstaller.h"
#include "services/http/Http.h"
#include "services/http/WebRequestUrl.h"
#include "support/LoopbackServer.h"
#include "unit/TestFolder.h"

namespace {

services::WebRequestUrl Urls(std::string download) {
  services::WebRequestUrl urls;
  // The DownloadUrl entry stays last, because the missing-base test removes it with pop_back.
  urls.baseUrl = {{services::UrlMode::ApiBaseUrl, "https://api.example.org"},
                  {services::UrlMode::DownloadUrl, std::move(download)}};
  urls.urlPath = {{"version", "v/version.json"}, {"absolute", "/elsewhere"}};
  return urls;
}

TEST(WebRequestUrl, JoinsBaseAndPathWithOneSlash) {
  // A base with or without a trailing slash gives the same address, while a path that starts with
  // a slash is returned as it stands, without the base.
  const struct {
    const char* base;
    const char* key;
    const char* address;
  } cases[] = {
      {"https://dl.example.org/files", "version", "https://dl.example.org/files/v/version.json"},
      {"https://dl.example.org/files/", "version", "https://dl.example.org/files/v/version.json"},
      {"https://dl.example.org/files", "absolute", "/elsewhere"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Urls(c.base).GeUrl(services::UrlMode::DownloadUrl, c.key), c.address) << c.base;
  EXPECT_EQ(Urls("x").GeUrl(services::UrlMode::ApiBaseUrl, "version"),
            "https://api.example.org/v/version.json");
}

TEST(WebRequestUrl, AMissingOrEmptyAddressIsAnErrorNamingIt) {
  services::WebRequestUrl noDownload = Urls("");
  // Takes the DownloadUrl entry out altogether; a missing base and an empty one are reported with
  // different texts.
  noDownload.baseUrl.pop_back();
  const struct {
    services::WebRequestUrl urls;
    const char* key;
    const char* names;
  } cases[] = {{noDownload, "version", "no DownloadUrl base"},
               {Urls(""), "version", "DownloadUrl base address is empty"},
               {Urls("https://dl.example.org"), "remote_config", "\"remote_config\""}};
  for (const auto& c : cases) {
    try {
      c.urls.GeUrl(services::UrlMode::DownloadUrl, c.key);
      // Reached only if GeUrl did not throw; the failure is recorded and the loop goes on to the
      // next case.
      ADD_FAILURE() << "no error for " << c.names;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
}

TEST(WebRequestUrl, OnlyHttpAndHttpsServersAreAccepted) {
  for (const char* good : {"http://127.0.0.1:8080", "https://dl.example.org/base/", "HTTP://h"})
    EXPECT_NO_THROW(services::WebRequestUrl::CheckServerUrl(good, "--server")) << good;
  // Refused are other schemes, an address without a scheme, an empty host with or without a path
  // after it, and a blank inside the path.
  for (const char* bad : {"ftp://h/x", "127.0.0.1:8080", "http://", "http:///path", "https://h/a b",
                          "file:///etc/passwd"}) {
    try {
      services::WebRequestUrl::CheckServerUrl(bad, "QUORVEL_SERVER");
      ADD_FAILURE() << "accepted " << bad;
    } catch (const std::invalid_argument& e) {
      // A match at position 0 means the message opens with the setting's name as passed in,
      // followed by the quoted value.
      EXPECT_EQ(std::string(e.what()).rfind("QUORVEL_SERVER: '", 0), 0u) << e.what();
    }
  }
}

// The project as main() composes it, with the shipped assets.
class HttpInTheGame : public ::testing::Test {
 protected:
  void Open(std::optional<std::string> server) {
    // The previous game's analytics writes from its own thread until it is gone.
    Close();
    // The facade is static, so what one game leaves in it would carry over into the next.
    services::Http::Reset();
    dir = FreshTestFolder("qw-http-game");
    app = std::make_unique<platform::DesktopApplication>(dir);
    // Prefs gets a pointer into this fixture's store; TearDown takes it out again before the store
    // is destroyed.
    platform::Prefs::Install(&store.Values());
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, nullptr, &images},
        std::string(QW_SOURCE_DIR) + "/resources");
    analytics = std::make_unique<platform::JsonLinesAnalytics>(dir / "analytics.jsonl");
    scenes::Composition::StartUp startUp;
    startUp.playerStore = &store;
    startUp.analytics = analytics.get();
    startUp.http = &client;
    // Without a server the field keeps its default, and the addresses in the shipped assets apply.
    if (server) startUp.downloadServer = *server;
    scenes::Composition::Project(*engine, startUp);
    scenes::Composition::RegisterScenes(engine->scenes());
  }
  // The engine goes first, since it was given raw pointers to the app and, through the start-up
  // values, to the analytics. On the first Open there is nothing to reset and `dir` is still
  // empty, so no folder is removed.
  void Close() {
    engine.reset();
    analytics.reset();
    app.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    Close();
    platform::Prefs::Install(nullptr);
    services::Http::Reset();
  }

  std::filesystem::path dir;
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  // Open does not recreate the store, so its values last across the games of one test.
  platform::PlayerStore store{":memory:"};
  platform::http::CurlHttpClient client;
  // Declared after the objects they borrow, these three are destroyed before them.
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::JsonLinesAnalytics> analytics;
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(HttpInTheGame, TheShippedAddressesAreOfflineUntilAServerIsGiven) {
  Open(std::nullopt);
  EXPECT_THROW(engine->project().Resolve<services::WebRequestUrl>().GeUrl(
                   services::UrlMode::DownloadUrl, "version"),
               std::runtime_error);
  // The base's own path is kept: `/qw/` joined with the shipped path gives `/qw/version.json`.
  Open("http://127.0.0.1:9/qw/");
  EXPECT_EQ(engine->project().Resolve<services::WebRequestUrl>().GeUrl(
                services::UrlMode::DownloadUrl, "version"),
            "http://127.0.0.1:9/qw/version.json");
}

TEST_F(HttpInTheGame, RequestsAfterStartCarryTheVersionAndDeviceHeaders) {
  LoopbackServer server;
  server.Route("/version.json", {200, "{}", {}, 0, true});
  // A second game in the same process starts the facade afresh, so each header goes once.
  for (int run = 0; run < 2; ++run) {
    Open(server.Url("/"));
    engine->scenes().LoadNow(events::SceneNames::kStart);
    bool done = false;
    services::Http::Get(engine->project().Resolve<services::WebRequestUrl>().GeUrl(
                            services::UrlMode::DownloadUrl, "version"),
                        [&](const services::DownloadHandler&) { done = true; });
    // The answer reaches its handler through the "Http" node, across the menu's load.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each frame advances game time by a fixed step, while the short sleep gives the real transfer
    // time to proceed. The deadline ends the loop if no answer comes.
    while (!done && std::chrono::steady_clock::now() < giveUp) {
      engine->Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done);
    EXPECT_NE(engine->scenes().persistent().FindRoot("Http"), nullptr);
    // The server outlives both games and keeps their requests in one list, one for each run, so
    // the run number picks the right one.
    const auto sent = server.Requests().at(run);
    EXPECT_EQ(sent.target, "/version.json");
    EXPECT_EQ(sent.Header("App-Version"), app->Version());
    EXPECT_EQ(sent.Header("Device-Id"), app->DeviceUniqueIdentifier());
    EXPECT_EQ(sent.Count("Device-Id"), 1);
  }
}

}  // namespace
