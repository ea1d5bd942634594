/*
 * Checks how CustomLifeCycle passes pause, focus and quit on to registered objects, and when a
 * registration ends. Its lists are shared by the whole process, so the fixtures clear them before
 * and after each test. The plain tests add objects by hand; the scene tests run a small engine
 * whose two scenes bind a SceneTimer through CustomBinder, and follow the registrations as scenes
 * load, reload and unload. Calls are observed through g_calls and a static counter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/DesktopApplication.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "shell/CustomBinder.h"
#include "shell/CustomLifeCycle.h"
#include "unit/TestFolder.h"

namespace {

std::vector<std::string> g_calls;

struct PauseFocusQuit : shell::IApplicationPause,
                        shell::IApplicationFocus,
                        shell::IApplicationQuit {
  void OnApplicationPause(bool) override { g_calls.push_back("pause"); }
  void OnApplicationFocus(bool) override { g_calls.push_back("focus"); }
  void OnApplicationQuit() override { g_calls.push_back("quit"); }
};
struct FocusQuit : shell::IApplicationFocus, shell::IApplicationQuit {
  std::string tag = "focus";
  void OnApplicationFocus(bool) override { g_calls.push_back(tag); }
  void OnApplicationQuit() override { g_calls.push_back("quit"); }
};
struct QuitOnly : shell::IApplicationQuit {
  void OnApplicationQuit() override { g_calls.push_back("quit"); }
};
struct Thrower : shell::IApplicationFocus {
  void OnApplicationFocus(bool) override { throw std::runtime_error("broken"); }
};
// Like the level timer: focus and quit, and it leaves when its scene stops being active.
struct SceneTimer : shell::IApplicationFocus,
                    shell::IApplicationQuit,
                    shell::IDisposeAfterChangeScene {
  // Static because the container makes the instances and the tests hold no pointer to them. It
  // outlasts a test, so the scene fixture sets it back to 0.
  static inline int focusCalls = 0;
  void OnApplicationFocus(bool) override { ++focusCalls; }
  void OnApplicationQuit() override {}
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::CustomLifeCycle::Clear();
    g_calls.clear();
  }
  // The plain tests register locals by address, and those are gone by now, so no later dispatch
  // may find them.
  void TearDown() override { shell::CustomLifeCycle::Clear(); }
};

TEST_F(Lifecycle, AnObjectSitsInTheFirstListItsClassImplements) {
  PauseFocusQuit all;
  FocusQuit focusQuit;
  QuitOnly quit;
  shell::CustomLifeCycle::AddToLists(&all, false, "");
  shell::CustomLifeCycle::AddToLists(&focusQuit, false, "");
  shell::CustomLifeCycle::AddToLists(&quit, false, "");
  // Three objects give one entry per list: the order is pause, focus, quit, and the first match
  // ends the search. `all` implements all three and is still called for pause alone.
  EXPECT_EQ(shell::CustomLifeCycle::PauseCount(), 1u);
  EXPECT_EQ(shell::CustomLifeCycle::FocusCount(), 1u);
  EXPECT_EQ(shell::CustomLifeCycle::QuitCount(), 1u);

  shell::CustomLifeCycle::OnApplicationPause(true);
  shell::CustomLifeCycle::OnApplicationFocus(false);
  shell::CustomLifeCycle::OnApplicationQuit();
  // The focus object's quit is never dispatched: it is only in the focus list.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"pause", "focus", "quit"}));

  shell::CustomLifeCycle::RemoveFromLists(&focusQuit);
  EXPECT_EQ(shell::CustomLifeCycle::FocusCount(), 0u);
}

TEST_F(Lifecycle, AThrowingObjectDoesNotStopTheNext) {
  // Registered ahead of the object that must still be called, so an exception that ended the
  // dispatch would leave g_calls empty.
  Thrower thrower;
  FocusQuit after;
  shell::CustomLifeCycle::AddToLists(&thrower, false, "");
  shell::CustomLifeCycle::AddToLists(&after, false, "");
  shell::CustomLifeCycle::OnApplicationFocus(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"focus"}));
}

class LifecycleScenes : public Lifecycle {
 protected:
  void SetUp() override {
    Lifecycle::SetUp();
    SceneTimer::focusCalls = 0;
    dir = FreshTestFolder("qw-lifecycle");
    app = std::make_unique<platform::DesktopApplication>(dir);
    engine = std::make_unique<platform::Engine>(platform::EngineServices{app.get()}, dir);
    engine->InstallProject([](platform::di::Container& c) {
      c.BindInstance<platform::SignalBus>(std::make_shared<platform::SignalBus>());
    });
    // Watching begins before any scene is loaded, so the first scene's registrations can already
    // end with it.
    shell::CustomLifeCycle::WatchScenes(engine->scenes());
    for (const char* name : {"Level", "Menu"}) {
      engine->scenes().Register(name, [name](platform::SceneContext& ctx) {
        // The scene's name goes along with the registration and ties it to that scene. NonLazy has
        // the timer created during the load; nothing here asks the container for it, so otherwise
        // there would be no instance to register.
        shell::CustomBinder::BindCustomInterfaceAndSelf<SceneTimer>(
            ctx.container(), [](SceneTimer&) { g_calls.push_back("hook"); }, name)
            .NonLazy();
      });
    }
  }
  void TearDown() override {
    // Registrations go first, while the scene objects they refer to still exist. Then the engine
    // goes before the app it holds a raw pointer to.
    shell::CustomLifeCycle::Clear();
    engine.reset();
    app.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<platform::DesktopApplication> app;
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(LifecycleScenes, TheBinderRegistersEachInstanceThenRunsTheHook) {
  engine->scenes().LoadNow("Level");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"hook"}));
  EXPECT_EQ(shell::CustomLifeCycle::FocusCount(), 1u);
  EXPECT_EQ(shell::CustomLifeCycle::QuitCount(), 0u) << "focus comes first; quit is never used";
  shell::CustomLifeCycle::OnApplicationFocus(false);
  EXPECT_EQ(SceneTimer::focusCalls, 1);
}

TEST_F(LifecycleScenes, RegistrationsEndWithTheSceneAlsoOnReload) {
  engine->scenes().LoadNow("Level");
  engine->scenes().LoadNow("Level");  // retry: the same scene again
  EXPECT_EQ(shell::CustomLifeCycle::FocusCount(), 1u) << "only the new level's object";
  // Had the first load's timer stayed registered, this one call would add 2 to the counter.
  shell::CustomLifeCycle::OnApplicationFocus(false);
  EXPECT_EQ(SceneTimer::focusCalls, 1);

  engine->scenes().LoadNow("Menu");
  EXPECT_EQ(shell::CustomLifeCycle::FocusCount(), 1u) << "the menu's own object only";
  // Leaving a scene with no other to follow must end its registrations too.
  engine->scenes().UnloadActive();
  EXPECT_EQ(shell::CustomLifeCycle::FocusCount(), 0u);
}

}  // namespace
