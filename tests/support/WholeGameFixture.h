#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/DictionaryData.h"
#include "events/BoardEvents.h"
#include "platform/app/DesktopApplication.h"
#include "platform/app/JsonLinesAnalytics.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerStore.h"
#include "scenes/Composition.h"

// The whole game as main() composes it (real scenes, pictures, analytics log), without renderer
// or fonts, over a player store file in `dir`, so a test can quit and start again.
class WholeGameFixture : public ::testing::Test {
 protected:
  static std::filesystem::path FixtureResources() {
    return std::filesystem::path(QW_SOURCE_DIR) / "tests/fixtures/game/resources";
  }

  // `prepare` runs on the store before the game reads it.
  void OpenGame(const std::filesystem::path& resources, bool developer = false,
                const std::function<void(platform::IKeyValueStore&)>& prepare = {}) {
    playerStore = std::make_unique<platform::PlayerStore>(dir / "player.db");
    store = &playerStore->Values();
    if (prepare) prepare(*store);
    platform::Prefs::Install(store);
    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(
        platform::EngineServices{app.get(), renderer, text, &images}, resources);
    analytics = std::make_unique<platform::JsonLinesAnalytics>(dir / "analytics.jsonl");
    scenes::Composition::StartUp startUp;
    startUp.playerStore = playerStore.get();
    startUp.analytics = analytics.get();
    startUp.developerMode = developer;
    startUp.allTutorialsSeen = !tutorials;
    startUp.bindFirst = bindFirst;
    scenes::Composition::Project(*engine, startUp);
    scenes::Composition::RegisterScenes(engine->scenes());
  }
  void CloseGame() {
    engine.reset();
    analytics.reset();
    app.reset();
    platform::Prefs::Install(nullptr);
    store = nullptr;
    playerStore.reset();
    content::DictionaryData::Reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // The word as the board submits it when a finger lifts, then `frames` frames.
  void Submit(const std::string& word, int frames = 1) {
    GameEvents::SubmitEvent submit;
    for (char c : word) {
      submit.imageIds.emplace_back(1, c);
      submit.answer.push_back(c);
    }
    engine->scenes().active()->signalBus().Fire(submit);
    Frames(frames);
  }

  // A renderer and a text rasterizer for tests that look at what is drawn; none by default.
  platform::IRenderer* renderer = nullptr;
  platform::ITextRasterizer* text = nullptr;
  // Whether the tutorials run; other tests play from a fresh profile without them.
  bool tutorials = false;
  // Bindings of the test's own, made before the project's.
  std::function<void(platform::di::Container&)> bindFirst;
  std::filesystem::path dir;
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder images;
  std::unique_ptr<platform::PlayerStore> playerStore;
  platform::IKeyValueStore* store = nullptr;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::JsonLinesAnalytics> analytics;
  std::unique_ptr<platform::Engine> engine;
};
