/*
 * Gives HTTP tests the services::Http facade on top of a real curl client, an engine, a loopback
 * server and a fresh folder with its own configuration. Requests leave through the client and
 * their answers come out while the engine runs frames, so a test sends first and then calls
 * RunUntil. The facade is static and keeps its state between tests, so it is reset both before and
 * after each one.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/app/DesktopApplication.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/store/Files.h"
#include "services/http/Http.h"
#include "support/LoopbackServer.h"
#include "unit/TestFolder.h"

// The facade over a real client and an engine whose frames hand the answers out, with a
// "HttpConfig" asset of the test's own.
class HttpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    services::Http::Reset();
    dir = FreshTestFolder("qw-http");
    // Has to be written before Install for its values to count. The key Timout must keep this
    // spelling, which the timeout test relies on.
    WriteConfig(R"({"Headers": [{"Key": "X-Game", "Value": "quorvel"}], "Timout": 10})");
    app = std::make_unique<platform::DesktopApplication>(dir / "data");
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, nullptr, &images}, dir / "resources");
    client = std::make_unique<platform::http::CurlHttpClient>();
    Install();
  }
  void TearDown() override {
    // The engine goes before the client, which the facade was given as a raw pointer, so no frame
    // can run once the client is gone.
    engine.reset();
    client.reset();
    services::Http::Reset();
    std::filesystem::remove_all(dir);
  }

  void WriteConfig(const std::string& json) {
    platform::WriteFileAtomically(dir / "resources/HttpConfig.json", json);
  }
  // Hands over raw pointers while the fixture keeps ownership. Call it again after changing the
  // configuration or the client; a released client is passed as null.
  void Install() {
    services::Http::Install({client.get(), &engine->scenes().persistent(), &engine->project(),
                             &engine->resources(), &images, &encoder, dir / "data"});
  }
  // Frames until `done` holds; ten seconds at most.
  void RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      engine->Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal assertion leaves only this helper, so the calling test still runs its next lines.
    ASSERT_TRUE(done()) << "no answer within ten seconds";
  }

  std::filesystem::path dir;
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  platform::sdl::SdlImageEncoder encoder;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::http::CurlHttpClient> client;
  LoopbackServer server;
};
