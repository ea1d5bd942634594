/*
 * Builds an engine around a desktop application and a test folder before each test and takes both
 * down afterwards. SetUp installs a project scope that holds one SignalBus with Ping declared;
 * tests then load scenes through scenes() and advance time with Frames().
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/app/DesktopApplication.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "unit/TestFolder.h"

// An engine without renderer or fonts, a root bus and a throwaway data folder.
class EngineFixture : public ::testing::Test {
 public:
  struct Ping {
    int value = 0;
  };

 protected:
  void SetUp() override {
    platform::Time::Reset();
    dir = FreshTestFolder("qw-engine");
    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(platform::EngineServices{app.get()}, dir);
    engine->InstallProject([this](platform::di::Container& c) {
      auto root = std::make_shared<platform::SignalBus>();
      root->DeclareSignal<Ping>();
      bus = root.get();
      c.BindInstance<platform::SignalBus>(root);
    });
  }
  void TearDown() override {
    // The engine was built with a raw pointer to app, so it goes first; the folder goes once
    // neither can use it.
    engine.reset();
    app.reset();
    std::filesystem::remove_all(dir);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
  }
  platform::SceneManager& scenes() { return engine->scenes(); }

  std::filesystem::path dir;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::Engine> engine;
  // Not owned: the project container keeps the bus alive, so this is unusable after the engine is
  // reset.
  platform::SignalBus* bus = nullptr;
};
