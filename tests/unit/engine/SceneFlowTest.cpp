/*
 * Checks the order in which scenes are built, injected, woken, updated and torn down, and what
 * survives a failed build. The helper objects append a line to g_log when a hook runs, and most
 * tests compare the whole log, so an extra, absent or misplaced call fails them. The SceneFlow
 * fixture registers scenes A and B, and tests add scenes of their own where they need other
 * bindings. LoadNow switches at once, while LoadScene and LoadSceneAsync need Frames to run before
 * the switch happens.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Instantiate.h"

using namespace platform;

namespace {

// Lives at namespace scope because objects still write to it while the engine is being destroyed,
// after a test's body has ended.
std::vector<std::string> g_log;

struct Handed {
  int value = 0;
};

// A scene object that listens on the bus, is disposed in two phases and logs it all.
class Listener : public di::IDisposable, public di::ILateDisposable {
 public:
  // Subscribes but never unsubscribes, so a ping logged after the scene has gone would show that
  // the scene's end failed to drop the registration.
  Listener(std::string tag, SignalBus& bus) : tag_(std::move(tag)) {
    bus.Subscribe<EngineFixture::Ping, &Listener::OnPing>(this);
  }
  void OnPing(const EngineFixture::Ping& p) {
    g_log.push_back(tag_ + ".ping" + std::to_string(p.value));
  }
  void Dispose() override { g_log.push_back(tag_ + ".Dispose"); }
  void LateDispose() override { g_log.push_back(tag_ + ".LateDispose"); }

 private:
  std::string tag_;
};

class Behaviour : public Component, public di::IInjectable {
 public:
  Handed* handed = nullptr;
  // Handed is optional: scenes A and B do not bind it, so handed stays null there and Awake logs
  // "nothing".
  void InjectDependencies(di::Container& c) override { handed = c.TryResolve<Handed>(); }

 protected:
  void Awake() override {
    g_log.push_back(std::string("Awake sees ") + (handed ? "injection" : "nothing"));
  }
  void Start() override { g_log.push_back("Start"); }
  void Update() override { g_log.push_back("Update"); }
};

// Fails the scope's build after the other objects of the scene were made.
class Exploding : public di::IInitializable {
 public:
  void Initialize() override { throw std::runtime_error("wengine.json: there is no level 9"); }
};

// Throws from both hooks, so the teardown has to get past two errors from one node.
class ThrowsOnDestroy : public Component {
 protected:
  void OnDisable() override { throw std::runtime_error("disable failed"); }
  void OnDestroy() override { throw std::runtime_error("destroy failed"); }
};

class DestroyLogger : public Component {
 protected:
  void OnDestroy() override { g_log.push_back("node.OnDestroy"); }
};

// A service of a scope, and a node that still reports to it as it goes.
class Tally : public di::IDisposable {
 public:
  explicit Tally(std::string tag) : tag_(std::move(tag)) {}
  ~Tally() override { g_log.push_back(tag_ + " freed"); }
  // Writes the count as it stands at disposal. A hook that ran later would be absent from the
  // number, and the destructor's own line shows when the memory goes.
  void Dispose() override { g_log.push_back(tag_ + ".Dispose after " + std::to_string(uses)); }
  int uses = 0;

 private:
  std::string tag_;
};

class ReportsToTally : public Component, public di::IInjectable {
 public:
  // Keeps a plain pointer to an object the container owns, so the hooks below are valid only while
  // that scope has not freed it.
  void InjectDependencies(di::Container& c) override { tally = &c.Resolve<Tally>(); }

 protected:
  // OnDisable and OnDestroy add one each, so a count of 2 proves that both ran before Tally was
  // disposed.
  void OnDisable() override { ++tally->uses; }
  void OnDestroy() override {
    ++tally->uses;
    g_log.push_back("OnDestroy");
  }

 private:
  Tally* tally = nullptr;
};

class SceneFlow : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Needed for each test, because the teardown of the previous test's engine can log after its
    // last check.
    g_log.clear();
    // Each scene binds two listeners; the name of the scene tags them.
    for (const char* name : {"A", "B"}) {
      // The captured name is a pointer to a string literal, so it stays valid when the installer
      // runs long after this loop.
      scenes().Register(name, [name](SceneContext& ctx) {
        for (const char* who : {"1", "2"}) {
          const std::string tag = std::string(name) + who;
          // Nothing in these scenes asks for a Listener, so NonLazy is what gets it made and
          // subscribed. The tag is captured by value because the factory runs after the loop's
          // string is gone.
          ctx.container()
              .BindInterfacesAndSelfTo<Listener>()
              .WithId(tag)
              .FromFactory([tag](di::Container& c) {
                return std::make_unique<Listener>(tag, c.Resolve<SignalBus>());
              })
              .NonLazy();
        }
        ctx.scene().CreateRoot("node")->AddComponent<Behaviour>();
      });
    }
  }
};

TEST_F(SceneFlow, UnloadDisposesEverythingBeforeAnyLateDisposeAndEndsSceneListeners) {
  int projectPings = 0;
  // Registered before A loads, so it belongs to no scene and has to hear both pings.
  bus->Subscribe<Ping>(this, [&](const Ping&) { ++projectPings; });
  scenes().LoadNow("A");
  bus->Fire(Ping{1});
  scenes().LoadNow("B");
  bus->Fire(Ping{2});
  // A1 and A2 both finish Dispose before either starts LateDispose, and B's node wakes only after
  // that. Ping 2 reaches B's listeners alone.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"Awake sees nothing", "A1.ping1", "A2.ping1", "A1.Dispose",
                                      "A2.Dispose", "A1.LateDispose", "A2.LateDispose",
                                      "Awake sees nothing", "B1.ping2", "B2.ping2"}));
  EXPECT_EQ(projectPings, 2) << "project registrations outlive the scenes";
}

TEST_F(SceneFlow, DestroyHooksRunWhileTheScopeStillHoldsWhatTheyUse) {
  scenes().Register("C", [](SceneContext& ctx) {
    // Bound without NonLazy: the Tally is made when the node's injection resolves it.
    ctx.container().BindInterfacesAndSelfTo<Tally>().FromFactory(
        [](di::Container&) { return std::make_unique<Tally>("scene"); });
    ctx.scene().CreateRoot("user")->AddComponent<ReportsToTally>();
  });
  scenes().LoadNow("C");
  scenes().LoadNow("A");
  // The node's hooks raise uses to 2, then the service is disposed and freed, and only then does
  // A's node wake.
  EXPECT_EQ(g_log, (std::vector<std::string>{"OnDestroy", "scene.Dispose after 2", "scene freed",
                                             "Awake sees nothing"}));

  // The project scope ends the same way, after its persistent nodes' hooks.
  g_log.clear();
  engine->project().BindInterfacesAndSelfTo<Tally>().FromFactory(
      [](di::Container&) { return std::make_unique<Tally>("project"); });
  InstantiateRoot([](GameObject& root) { root.AddComponent<ReportsToTally>(); }, "user",
                  scenes().persistent(), engine->project());
  // Destroying the engine unloads the active scene A first, then the persistent node, and the
  // project's container last, so the node can still reach the project's Tally.
  engine.reset();
  EXPECT_EQ(g_log, (std::vector<std::string>{"A1.Dispose", "A2.Dispose", "A1.LateDispose",
                                             "A2.LateDispose", "OnDestroy",
                                             "project.Dispose after 2", "project freed"}));
}

TEST_F(SceneFlow, AFailingDestroyHookStopsNeitherTheOtherNodesNorTheDisposePhases) {
  scenes().Register("C", [](SceneContext& ctx) {
    ctx.container()
        .BindInterfacesAndSelfTo<Listener>()
        .FromFactory([](di::Container& c) {
          return std::make_unique<Listener>("C1", c.Resolve<SignalBus>());
        })
        .NonLazy();
    ctx.scene().CreateRoot("bad")->AddComponent<ThrowsOnDestroy>();
    ctx.scene().CreateRoot("good")->AddComponent<DestroyLogger>();
  });
  scenes().LoadNow("C");
  // The hooks' errors must end inside the unload. If they got out, A would not load and C1 would
  // miss its dispose phases.
  EXPECT_NO_THROW(scenes().LoadNow("A"));
  EXPECT_EQ(g_log, (std::vector<std::string>{"node.OnDestroy", "C1.Dispose", "C1.LateDispose",
                                             "Awake sees nothing"}));
}

TEST_F(SceneFlow, ReloadingTheSameSceneLeavesOnlyTheNewListeners) {
  scenes().LoadNow("A");
  scenes().LoadNow("A");
  // Drops the lines of both builds and of the unload between them. A registration left from the
  // first load would then show as a second A1.ping3.
  g_log.clear();
  bus->Fire(Ping{3});
  EXPECT_EQ(g_log, (std::vector<std::string>{"A1.ping3", "A2.ping3"}));
}

TEST_F(SceneFlow, HandOverIsBoundBeforeInstallersAndInjectedBeforeAwake) {
  Handed handed{7};
  Handed* seenByInstaller = nullptr;
  scenes().Register("C", [&](SceneContext& ctx) {
    // Resolving here works only if the hand-over callback given to LoadNow has already bound
    // Handed.
    seenByInstaller = &ctx.container().Resolve<Handed>();
    ctx.scene().CreateRoot("node")->AddComponent<Behaviour>();
  });
  scenes().LoadNow("C", [&](di::Container& c) { c.BindInstance(handed); });
  // Comparing addresses shows that the container hands out the caller's own object and not a copy.
  EXPECT_EQ(seenByInstaller, &handed);
  EXPECT_EQ(g_log.front(), "Awake sees injection");
  EXPECT_EQ(scenes().ActiveScene()->FindRoot("node")->GetComponent<Behaviour>()->handed, &handed);
}

TEST_F(SceneFlow, LoadsHappenAtTheFrameBoundaryAndStartPrecedesUpdate) {
  scenes().LoadNow("A");
  scenes().LoadScene("B");
  EXPECT_EQ(scenes().ActiveSceneName(), "A") << "a load waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(scenes().ActiveSceneName(), "B");
  // B was loaded in the frame just run, yet its Start is still to come: the first of the next two
  // frames logs Start and Update, the second only Update.
  g_log.clear();
  Frames(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Start", "Update", "Update"}));
}

TEST_F(SceneFlow, BackgroundLoadWaitsUntilActivationIsAllowed) {
  scenes().LoadNow("A");
  auto load = scenes().LoadSceneAsync("B");
  // Set before any frame runs, since a frame with activation allowed would switch to B.
  load->allowSceneActivation = false;
  Frames(5);
  EXPECT_EQ(scenes().ActiveSceneName(), "A");
  EXPECT_FALSE(load->isDone);
  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_EQ(scenes().ActiveSceneName(), "B");
  EXPECT_TRUE(load->isDone);
}

TEST_F(SceneFlow, UnknownSceneIsAClearError) {
  // Caught by hand because the message is checked too: it has to name the scene that was asked
  // for. FAIL is reached only when nothing was thrown.
  try {
    scenes().LoadNow("Nowhere");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
  }
}

TEST_F(SceneFlow, AFailedBuildWritesNothingBackAndGoesToTheHandler) {
  scenes().Register("Broken", [](SceneContext& ctx) {
    ctx.container()
        .BindInterfacesAndSelfTo<Listener>()
        .FromFactory([](di::Container& c) {
          return std::make_unique<Listener>("X", c.Resolve<SignalBus>());
        })
        .NonLazy();
    // Its Initialize throws once the listener X exists and has subscribed, so the failed build has
    // something to let go of.
    ctx.container().BindInterfacesTo<Exploding>().AsSingle();
    ctx.scene().CreateRoot("node")->AddComponent<DestroyLogger>();
  });
  std::vector<std::string> unloaded;
  scenes().AddSceneUnloaded([&](const std::string& name) { unloaded.push_back(name); });
  std::vector<std::string> failures;
  scenes().SetLoadFailed([&](const std::string& name, const std::exception& error) {
    failures.push_back(name + ": " + error.what());
    // This only queues A. Returning true marks the error as handled, so LoadNow("Broken") below
    // returns normally.
    scenes().LoadScene("A");
    return true;
  });

  scenes().LoadNow("A");
  g_log.clear();
  scenes().LoadNow("Broken");
  EXPECT_EQ(failures, (std::vector<std::string>{"Broken: wengine.json: there is no level 9"}));
  // A was unloaded before the build failed and the queued load has not run, so no scene is active
  // until the next frame.
  EXPECT_EQ(scenes().active(), nullptr);
  EXPECT_EQ(unloaded, (std::vector<std::string>{"A", "Broken"}))
      << "what registered under the failed scene's name lets go";
  // Fired while no scene is active: a listener left over from A or Broken would add a ping line to
  // the log.
  bus->Fire(Ping{5});
  EXPECT_EQ(g_log, (std::vector<std::string>{"A1.Dispose", "A2.Dispose", "A1.LateDispose",
                                             "A2.LateDispose", "node.OnDestroy"}))
      << "the scene left before is unloaded as always; the failed one is neither disposed nor "
         "listening any more";
  Frames(1);
  EXPECT_EQ(scenes().ActiveSceneName(), "A") << "the handler's load happens at the next frame";

  // A handler that declines, or none, lets the error go on.
  scenes().SetLoadFailed([](const std::string&, const std::exception&) { return false; });
  EXPECT_THROW(scenes().LoadNow("Broken"), std::runtime_error);
  // An empty function takes the handler away, which is the "none" case.
  scenes().SetLoadFailed({});
  EXPECT_THROW(scenes().LoadNow("Broken"), std::runtime_error);
  // The log was last cleared before the first failed load, so this covers all three failures.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "X.Dispose"), 0);
}

TEST_F(SceneFlow, InstantiatedTemplatesAreInjectedBeforeTheyWake) {
  Handed handed{1};
  scenes().Register("D", [](SceneContext& ctx) { ctx.scene().CreateRoot("parent"); });
  scenes().LoadNow("D", [&](di::Container& c) { c.BindInstance(handed); });
  g_log.clear();
  GameObject* parent = scenes().ActiveScene()->FindRoot("parent");
  // Behaviour is added inside the template function, but its Awake has to wait until the container
  // has injected the new node. Waking on AddComponent would log "nothing".
  GameObject& made = Instantiate([](GameObject& root) { root.AddComponent<Behaviour>(); }, "made",
                                 *parent, scenes().active()->container());
  EXPECT_EQ(made.parent(), parent);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Awake sees injection"}));
}

}  // namespace
