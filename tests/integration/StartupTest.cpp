/*
 * Builds the game's project on a desktop application, a player store in memory and recorded
 * notifications, then checks what the start scene, the project scope and the menu leave behind. A
 * fixture is built for each test; the test loads a scene with LoadNow and moves time on by running
 * frames of a sixtieth of a second. Results are read from the HTTP default headers, the recorded
 * calls, the active scene and a captured state dump. Time, headers and prefs are static and would
 * carry over between tests, so SetUp resets or installs them before the engine exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "events/MenuLevelMapSceneSetting.h"
#include "events/PlayEvents.h"
#include "events/SceneNames.h"
#include "events/ServiceEvents.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/PlayerStore.h"
#include "scenes/Composition.h"
#include "services/http/Http.h"
#include "shell/CustomLifeCycle.h"
#include "support/RecordingNotifications.h"
#include "unit/TestFolder.h"

namespace {

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Time::Reset();
    services::Http::ClearDefaultHeaders();
    dir = FreshTestFolder("qw-startup");
    app = std::make_unique<platform::DesktopApplication>(dir);
    // Starts away from 60, so that the check for 60 after the first frames proves that the start
    // scene's run changed it.
    app->SetTargetFrameRate(30);
    platform::Prefs::Install(&store.Values());
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), nullptr, nullptr, &images, &notifications},
        std::string(QW_SOURCE_DIR) + "/tests/fixtures/game/resources");
    analytics = std::make_unique<platform::JsonLinesAnalytics>(dir / "analytics.jsonl");
    scenes::Composition::StartUp startUp;
    startUp.playerStore = &store;
    startUp.analytics = analytics.get();
    scenes::Composition::Project(*engine, startUp);
    scenes::Composition::RegisterScenes(engine->scenes());
  }
  void TearDown() override {
    // The engine goes first: it was given plain pointers to the application, the image decoder,
    // the notifications and the analytics, which must outlive it. Prefs are uninstalled after
    // that, as they point into the store.
    engine.reset();
    analytics.reset();
    platform::Prefs::Install(nullptr);
    app.reset();
    std::filesystem::remove_all(dir);
  }
  void Run(float seconds) {
    // The frame count is cut to a whole number: 0.5 s gives 30 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Frame(1.0f / 60.0f);
  }

  std::filesystem::path dir;
  // The menu's pictures.
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::JsonLinesAnalytics> analytics;
  platform::PlayerStore store{":memory:"};
  RecordingNotifications notifications;
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(Startup, StartSceneSetsUpAndLoadsTheMenuBehindTheLoadingScreen) {
  engine->scenes().LoadNow(events::SceneNames::kStart);
  ASSERT_EQ(services::Http::Headers().size(), 2u)
      << "headers are added on wake, before any request";
  EXPECT_EQ(services::Http::Headers()[0].Key, "App-Version");
  EXPECT_EQ(services::Http::Headers()[0].Value, app->Version());
  EXPECT_EQ(services::Http::Headers()[1].Key, "Device-Id");
  EXPECT_EQ(services::Http::Headers()[1].Value, app->DeviceUniqueIdentifier());

  Run(0.5f);
  EXPECT_EQ(app->TargetFrameRate(), 60);
  // Delivered ones cleared, then the permission asked for, once.
  EXPECT_EQ(std::count(notifications.calls.begin(), notifications.calls.end(), "clear delivered"),
            1);
  ASSERT_EQ(notifications.calls.back(), "permission");
  EXPECT_EQ(notifications.calls.end()[-2], "clear delivered");
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kStart)
      << "the loading screen shows first";
  // With the 30 frames above, 60 have run by now, and the menu must have replaced the loading
  // screen.
  Run(0.5f);
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu);
}

TEST_F(Startup, ProjectScopeDeclaresEveryEventAndForwardsLifecycle) {
  auto& bus = engine->project().Resolve<platform::SignalBus>();
  EXPECT_TRUE(bus.IsDeclared<GameEvents::SubmitSuccess>());
  EXPECT_TRUE(bus.IsDeclared<GameEvents::OnServicesDependencyCheckComplete>());
  // The invoker lives in the persistent scene and watches scene changes from the start.
  EXPECT_NE(engine->scenes().persistent().FindRoot("CustomLifeCycleInvoker"), nullptr);
}

TEST_F(Startup, TheMenuReadsAHandedOverSetting) {
  events::MenuLevelMapSceneSetting setting;
  setting.OpenSeasonList = true;
  engine->scenes().LoadNow(events::SceneNames::kMainMenu,
                           [&](platform::di::Container& c) { c.BindInstance(setting); });
  const auto dump = platform::StateDump::Capture(*engine);
  EXPECT_EQ(dump["state"]["menu"]["openSeasonList"], true);
  // A second load without the extra binding must read false, which shows that the setting belongs
  // to the one load it was handed to.
  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  EXPECT_EQ(platform::StateDump::Capture(*engine)["state"]["menu"]["openSeasonList"], false);
}

}  // namespace
