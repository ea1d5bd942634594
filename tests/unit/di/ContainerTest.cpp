/*
 * Exercises a dependency container from binding to teardown. Bindings say how an object is made
 * and under which type or id it answers; Resolve finds or makes it, looking through parent scopes,
 * and Build checks the bindings, makes the eager ones and initialises them before ticking and
 * disposal. Many tests have their objects write constructions, lifecycle calls and destructions to
 * one shared log and compare it with an exact sequence, so the order of calls is part of what they
 * fix. The later tests cover constructor lists, components injected after they are made, and
 * factories.
 */
#include "platform/di/Container.h"

#include "platform/di/Injected.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::di;
using Log = std::vector<std::string>;

// Can be made with no arguments, so binding it needs no factory.
struct Plain {
  int value = 0;
};
// The explicit constructor removes the default one, so a bare binding of this type is refused and
// the tests supply a factory.
struct NoDefault {
  explicit NoDefault(int v) : value(v) {}
  int value;
};

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};
// Comes before IGreeter among the bases of Service, so the two usually lie at different addresses
// in the object. A container that handed out the object's address without converting it to the
// interface would be caught.
class IOther {
 public:
  virtual ~IOther() = default;
  int other = 42;
};

// Records every lifecycle call and its own destruction.
class Service : public IOther,
                public IGreeter,
                public IInitializable,
                public ITickable,
                public ILateTickable,
                public IDisposable,
                public ILateDisposable {
 public:
  // The log is held by reference and the destructor still writes to it, so it must outlive the
  // container that owns the service.
  Service(Log& log, std::string name) : log_(log), name_(std::move(name)) {
    log_.push_back("new " + name_);
  }
  ~Service() override { log_.push_back("~" + name_); }
  std::string Greet() const override { return name_; }
  void Initialize() override { log_.push_back("init " + name_); }
  void Tick() override { log_.push_back("tick " + name_); }
  void LateTick() override { log_.push_back("late tick " + name_); }
  void Dispose() override { log_.push_back("dispose " + name_); }
  void LateDispose() override { log_.push_back("late dispose " + name_); }

 private:
  Log& log_;
  std::string name_;
};

// Constructor injection: what each form of parameter receives.
struct Wheel {
  int size = 16;
};
class IEngine {
 public:
  virtual ~IEngine() = default;
  virtual int Power() const = 0;
};
struct Motor : IEngine {
  explicit Motor(Log& log) { log.push_back("motor"); }
  int Power() const override { return 90; }
};
struct Car {
  // The forms differ in what they ask for: a reference must be answered, a value is copied, a
  // pointer may be null, Id looks up by name and Container& receives the scope itself. The Inject
  // list has to follow the order of these parameters.
  Car(IEngine& engine, Wheel wheel, const Wheel* spare, Plain* missing, int gears, Container& from)
      : engine(engine), wheel(wheel), spare(spare), missing(missing), gears(gears), from(from) {}
  using Inject = Args<IEngine&, Wheel, const Wheel*, Plain*, Id<"Gears", int>, Container&>;

  IEngine& engine;
  Wheel wheel;
  const Wheel* spare;
  Plain* missing;
  int gears;
  Container& from;
};
// Built from others the container builds in turn, one of them named.
struct Garage {
  // The engine arrives twice, directly and through the car, which lets a test check that both are
  // the same object.
  Garage(Log& log, Car& car, IEngine& engine) : car(car), engine(engine) {
    log.push_back("garage");
  }
  using Inject = Args<Id<"log", Log&>, Car&, IEngine&>;
  Car& car;
  IEngine& engine;
};

class ContainerTest : public ::testing::Test {
 protected:
  // Gives a factory, not a service: nothing is logged until the container calls it. The name is
  // captured by value because that call comes after Make has returned.
  auto Make(std::string name) {
    return [this, name](Container&) { return std::make_unique<Service>(log, name); };
  }
  Log log;
};

// A single answers with the same address each time and a transient with a new one. Bound instances
// keep their own address, and a value bound under a name does not answer a request made without
// one.
TEST_F(ContainerTest, ScopesAndSources) {
  Container c(nullptr, "Game");
  Plain external{5};
  auto shared = std::make_shared<Plain>(Plain{6});
  c.Bind<Plain>().AsSingle();
  c.Bind<IGreeter>().To<Service>().AsTransient().FromFactory(Make("t"));
  c.Bind<NoDefault>().FromFactory([](Container&) { return std::make_shared<NoDefault>(3); });
  c.BindInstance(external).WithId("external");
  c.BindInstance(shared).WithId("shared");
  c.BindValue<int>("LevelNumber", 12);

  EXPECT_EQ(&c.Resolve<Plain>(), &c.Resolve<Plain>());
  EXPECT_NE(&c.Resolve<IGreeter>(), &c.Resolve<IGreeter>());
  EXPECT_EQ(c.Resolve<NoDefault>().value, 3);
  EXPECT_EQ(&c.ResolveId<Plain>("external"), &external);
  EXPECT_EQ(&c.ResolveId<Plain>("shared"), shared.get());
  EXPECT_EQ(c.ResolveId<int>("LevelNumber"), 12);
  EXPECT_EQ(c.TryResolveId<int>("Other"), nullptr);
  EXPECT_EQ(c.TryResolve<int>(), nullptr);
}

TEST_F(ContainerTest, ChildScopesFallBackToTheParentChain) {
  Container project(nullptr, "Project");
  project.Bind<Plain>();
  project.BindValue<int>("n", 1);
  std::unique_ptr<Container> scene = project.CreateSubContainer("Scene");
  scene->BindValue<int>("n", 2);  // a child may answer the same need itself
  std::unique_ptr<Container> tile = scene->CreateSubContainer("Tile");

  // The search goes Tile, Scene, Project and stops at the first answer. Plain is found in Project,
  // while n is found in Scene as 2 before the 1 in Project is reached.
  EXPECT_EQ(&tile->Resolve<Plain>(), &project.Resolve<Plain>());
  EXPECT_EQ(tile->ResolveId<int>("n"), 2);
  EXPECT_EQ(project.ResolveId<int>("n"), 1);
  EXPECT_EQ(tile->parent(), scene.get());
  EXPECT_EQ(project.ResolveAll<int>().size(), 0u);  // named values only answer by name
}

TEST_F(ContainerTest, InterfacesAndSelfShareOneObject) {
  Container c;
  c.BindInterfacesAndSelfTo<Service, IGreeter>().FromFactory(Make("s"));
  // The same class is bound a second time, but under an id, so it neither clashes with the first
  // binding nor answers requests without an id.
  c.BindInterfacesTo<Service, IOther>().FromFactory(Make("hidden")).WithId("h");

  Service& self = c.Resolve<Service>();
  EXPECT_EQ(&c.Resolve<IGreeter>(), static_cast<IGreeter*>(&self));
  // ITickable answers although the binding lists only IGreeter, and the service named "h" is not
  // among the results.
  EXPECT_EQ(c.ResolveAll<ITickable>(), (std::vector<ITickable*>{&self}));
  EXPECT_EQ(c.TryResolve<IOther>(), nullptr);  // not listed for the self binding
  EXPECT_EQ(c.ResolveId<IOther>("h").other, 42);
  EXPECT_EQ(c.TryResolveId<Service>("h"), nullptr);  // interfaces only
}

TEST_F(ContainerTest, BuildCreatesEagerBindingsThenInitialisesInBindingOrder) {
  Container c;
  // Nothing resolves this one and it is not marked NonLazy, so "new lazy" must be absent from the
  // log.
  c.Bind<Service>().FromFactory(Make("lazy"));
  c.Bind<Plain>().NonLazy().OnInstantiated([&](Container&, Plain&) { log.push_back("plain"); });
  // First needs second, so second is made first; initialisation still follows the table.
  c.BindInterfacesTo<Service>().WithId("first").FromFactory([&](Container& c) {
    c.ResolveId<IGreeter>("second");
    return std::make_unique<Service>(log, "first");
  });
  c.BindInterfacesTo<Service, IGreeter>().WithId("second").FromFactory(Make("second"));

  // Making "first" runs its factory, which asks for "second" before it constructs anything. That
  // gives "new second", "new first", while Initialize waits until both exist and then runs first,
  // second.
  c.Build();
  EXPECT_EQ(log, (Log{"plain", "new second", "new first", "init first", "init second"}));
  EXPECT_THROW(c.Build(), BindError);
}

TEST_F(ContainerTest, TicksInBindingOrderAndDisposesInTwoPhasesAcrossObjects) {
  Container c;
  c.BindInterfacesTo<Service>().WithId("a").FromFactory(Make("a"));
  c.BindInterfacesTo<Service>().WithId("b").FromFactory(Make("b"));
  c.Build();
  // Drops the "new" and "init" lines from Build so that the expected log starts at the first tick.
  log.clear();

  c.Tick();
  c.BindInterfacesAndSelfTo<Service>().FromFactory(Make("late"));
  c.Resolve<Service>();  // made after Build: joins the lists as it appears
  c.LateTick();
  c.Dispose();
  // A second Dispose must add nothing to the log.
  c.Dispose();
  // Every Dispose runs before the first LateDispose, both in binding order, and only then are the
  // objects destroyed, last made first. A LateDispose may therefore still use the other objects.
  EXPECT_EQ(log, (Log{"tick a", "tick b", "new late", "init late", "late tick a", "late tick b",
                      "late tick late", "dispose a", "dispose b", "dispose late", "late dispose a",
                      "late dispose b", "late dispose late", "~late", "~b", "~a"}));
  EXPECT_THROW(c.Resolve<Service>(), ResolveError);
}

// The child asks first, yet the hook receives c, which holds the binding. The single is hooked
// once and keeps value 1 for both callers, while the transient is hooked on each of its two
// requests.
TEST_F(ContainerTest, HookRunsOncePerNewObjectWithItsContainer) {
  Container c(nullptr, "Game");
  int singles = 0, transients = 0;
  c.Bind<Plain>().OnInstantiated([&](Container& from, Plain& p) {
    EXPECT_EQ(&from, &c);
    p.value = ++singles;
  });
  c.Bind<NoDefault>()
      .AsTransient()
      .FromFactory([](Container&) { return std::make_unique<NoDefault>(0); })
      .OnInstantiated([&](Container&, NoDefault&) { ++transients; });
  auto child = c.CreateSubContainer("child");

  EXPECT_EQ(child->Resolve<Plain>().value, 1);
  EXPECT_EQ(c.Resolve<Plain>().value, 1);
  child->Resolve<NoDefault>();
  c.Resolve<NoDefault>();
  EXPECT_EQ(singles, 1);
  EXPECT_EQ(transients, 2);
}

struct CycleA;
struct CycleB {
  CycleA* a;
};
struct CycleA {
  CycleB* b;
};

// Each case misuses a fresh Scene under a fresh Project and lists fragments the message must
// contain. bindError separates faults in the bindings themselves from requests that cannot be
// answered.
TEST_F(ContainerTest, ErrorsNameTheTypeAndContainer) {
  struct Case {
    const char* name;
    std::function<void(Container&)> misuse;
    std::vector<std::string> inMessage;
    bool bindError;
  };
  const Case cases[] = {
      {"nothing answers",
       [](Container& c) { c.Resolve<Plain>(); },
       {"Plain", "'Scene'", "'Project'"},
       false},
      {"nothing answers the id",
       [](Container& c) { c.ResolveId<int>("LevelNumber"); },
       {"int", "LevelNumber"},
       false},
      {"cycle",
       [](Container& c) {
         // Resolving CycleA runs its factory, which needs CycleB, whose factory asks for CycleA
         // while it is still being made. The message spells out that chain.
         c.Bind<CycleA>().FromFactory(
             [](Container& c) { return std::make_unique<CycleA>(CycleA{&c.Resolve<CycleB>()}); });
         c.Bind<CycleB>().FromFactory(
             [](Container& c) { return std::make_unique<CycleB>(CycleB{&c.Resolve<CycleA>()}); });
         c.Resolve<CycleA>();
       },
       {"cycle", "CycleA -> ", "CycleB -> ", "CycleA"},
       false},
      {"two answers for one interface",
       [](Container& c) {
         // Both bindings offer IGreeter without an id, so asking for one has no single answer.
         // That counts as a resolve error, because the bindings themselves are allowed.
         c.BindInterfacesTo<Service, IGreeter>().FromFactory(
             [](Container&) -> std::unique_ptr<Service> { return nullptr; });
         c.BindInterfacesTo<Service, IGreeter>().FromFactory(
             [](Container&) -> std::unique_ptr<Service> { return nullptr; });
         c.Resolve<IGreeter>();
       },
       {"IGreeter", "'Scene'"},
       false},
      {"factory gives nothing",
       [](Container& c) {
         c.Bind<Plain>().FromFactory([](Container&) -> std::unique_ptr<Plain> { return nullptr; });
         c.Resolve<Plain>();
       },
       {"Plain"},
       false},
      {"duplicate",
       [](Container& c) {
         // The clash is reported by Build at the latest, as a bind error, with no need to resolve
         // the type.
         c.Bind<Plain>();
         c.Bind<Plain>();
         c.Build();
       },
       {"Plain", "already bound", "'Scene'"},
       true},
      {"duplicate id",
       [](Container& c) {
         c.BindValue<int>("n", 1);
         c.BindValue<int>("n", 2);
         c.Build();
       },
       {"int", "'n'"},
       true},
      {"no default constructor",
       [](Container& c) {
         c.Bind<NoDefault>();
         c.Build();
       },
       {"NoDefault", "FromConstructor"},
       true},
      {"a parameter nothing answers",
       [](Container& c) {
         // Only the fifth parameter can be answered, so construction stops at the first one,
         // IEngine. Parameters are counted from 1 in the message.
         c.BindValue<int>("Gears", 5);
         c.Bind<Car>();
         c.Resolve<Car>();
       },
       {"constructing ", "Car: parameter 1 of 6 (", "IEngine): no binding answers ", "'Scene'"},
       false},
      {"a named parameter nothing answers, one level down",
       [](Container& c) {
         // The binding refers to this log after the lambda has returned, while the scene still
         // exists, so a plain local would leave it dangling.
         static Log log;
         c.BindInstance(log).WithId("log");
         c.Bind<IEngine>().To<Motor>().FromConstructor<Id<"log", Log&>>();
         c.Bind<Wheel>();
         c.Bind<Car>();
         c.Bind<Garage>();
         // Garage gets its log, then needs a Car. There the engine and both wheels are found and
         // the Plain pointer may stay null, so parameter 5, "Gears", is the one that fails. The
         // message nests the inner failure inside the outer one.
         c.Resolve<Garage>();
       },
       {"Garage: parameter 2 of 3 (", "Car): constructing ",
        "Car: parameter 5 of 6 (int (id 'Gears')): no binding answers int (id 'Gears')"},
       false},
      {"abstract without a class",
       [](Container& c) {
         c.Bind<IGreeter>();
         // The request is for an unrelated int, yet it throws: using the container checks the
         // bindings added so far, even through a Try call.
         c.TryResolve<int>();
       },
       {"IGreeter"},
       true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    Container project(nullptr, "Project");
    // Declared after its parent, so it is destroyed first.
    Container scene(&project, "Scene");
    try {
      tc.misuse(scene);
      ADD_FAILURE() << "no error";
    } catch (const DiError& e) {
      EXPECT_EQ(dynamic_cast<const BindError*>(&e) != nullptr, tc.bindError) << e.what();
      for (const std::string& part : tc.inMessage)
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    // The failed binding is gone: the container is still usable.
    scene.BindValue<int>("after", 1);
    EXPECT_EQ(scene.ResolveId<int>("after"), 1);
  }
}

// An exception from Initialize leaves Build, unlike one from Dispose, which is logged and goes no
// further.
TEST_F(ContainerTest, InitializeErrorsPropagate) {
  struct Failing : IInitializable {
    void Initialize() override { throw std::runtime_error("init"); }
  };
  Container c;
  c.BindInterfacesTo<Failing>();
  EXPECT_THROW(c.Build(), std::runtime_error);
}

// Records its two teardown phases and its destruction; throws in the phase it is told to.
class Teardown : public IDisposable, public ILateDisposable {
 public:
  enum class Fails { Never, InDispose, InLateDispose };
  Teardown(Log& log, std::string name, Fails fails = Fails::Never)
      : log_(log), name_(std::move(name)), fails_(fails) {}
  ~Teardown() override { log_.push_back("~" + name_); }
  void Dispose() override {
    log_.push_back("dispose " + name_);
    if (fails_ == Fails::InDispose) throw std::runtime_error(name_ + " broke");
  }
  void LateDispose() override {
    log_.push_back("late dispose " + name_);
    // Throws an int, so a container that caught only std::exception would let it through and stop
    // the teardown.
    if (fails_ == Fails::InLateDispose) throw 7;
  }

 private:
  Log& log_;
  std::string name_;
  Fails fails_;
};

TEST_F(ContainerTest, AThrowingDisposeIsLoggedAndTheRestStillRun) {
  Container c(nullptr, "Game");
  // The name serves as the id as well as the log entry. The factory copies name and fails because
  // it runs during Build, after this call has ended.
  auto bind = [&](std::string name, Teardown::Fails fails) {
    c.BindInterfacesTo<Teardown>().WithId(name).FromFactory(
        [this, name, fails](Container&) { return std::make_unique<Teardown>(log, name, fails); });
  };
  bind("a", Teardown::Fails::InDispose);
  bind("b", Teardown::Fails::Never);
  bind("c", Teardown::Fails::InLateDispose);
  bind("d", Teardown::Fails::Never);
  c.Build();

  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(c.Dispose());
  const std::string errors = testing::internal::GetCapturedStderr();
  // "a" throws in Dispose and still gets its LateDispose and destructor, and "c" throwing in the
  // second phase does not keep "d" from its turn.
  EXPECT_EQ(log,
            (Log{"dispose a", "dispose b", "dispose c", "dispose d", "late dispose a",
                 "late dispose b", "late dispose c", "late dispose d", "~d", "~c", "~b", "~a"}));
  EXPECT_NE(errors.find("'Game': Dispose of "), std::string::npos) << errors;
  EXPECT_NE(errors.find("Teardown failed: a broke"), std::string::npos) << errors;
  EXPECT_NE(errors.find("LateDispose of "), std::string::npos) << errors;
}

TEST_F(ContainerTest, ChildScopesEndBeforeTheirParentDisposes) {
  Container scene(nullptr, "Scene");
  scene.BindInterfacesTo<Teardown>().FromFactory(
      [this](Container&) { return std::make_unique<Teardown>(log, "scene"); });
  scene.Build();
  // Tile scopes are owned by something the scene holds, so they outlive its Dispose call.
  std::vector<std::unique_ptr<Container>> tiles;
  for (const char* name : {"tile1", "tile2"}) {
    tiles.push_back(scene.CreateSubContainer(name));
    tiles.back()->BindInterfacesTo<Teardown>().FromFactory(
        [this, name](Container&) { return std::make_unique<Teardown>(log, name); });
    tiles.back()->Build();
  }

  // Disposing the scene first ends its living children, newest first. Each tile goes through both
  // phases and destruction before the next begins, and the scene's own objects come last.
  scene.Dispose();
  EXPECT_EQ(log,
            (Log{"dispose tile2", "late dispose tile2", "~tile2", "dispose tile1",
                 "late dispose tile1", "~tile1", "dispose scene", "late dispose scene", "~scene"}));
  tiles.clear();  // already disposed: nothing runs twice
  // Three entries for each of the three scopes, the same nine as before the tiles were cleared.
  EXPECT_EQ(log.size(), 9u);

  // An abandoned scope (its build failed) takes its children along without disposing them.
  log.clear();
  Container broken(nullptr, "Broken");
  std::unique_ptr<Container> tile = broken.CreateSubContainer("tile");
  tile->BindInterfacesTo<Teardown>().FromFactory(
      [this](Container&) { return std::make_unique<Teardown>(log, "half-made"); });
  tile->Build();
  broken.Abandon();
  tile.reset();
  // Only the destructor ran: there is no "dispose" or "late dispose" entry although the tile had
  // been built.
  EXPECT_EQ(log, (Log{"~half-made"}));

  // A child left behind by a parent that went first answers nothing instead of crashing.
  auto project = std::make_unique<Container>(nullptr, "Project");
  project->Bind<Plain>();
  std::unique_ptr<Container> orphan = project->CreateSubContainer("Orphan");
  // The child outlives its parent here, so it must lose its pointer to it and not keep searching
  // through it.
  project.reset();
  EXPECT_EQ(orphan->parent(), nullptr);
  EXPECT_EQ(orphan->TryResolve<Plain>(), nullptr);
}

TEST_F(ContainerTest, ClassesDeclaringTheirConstructorNeedNoFactory) {
  Container project(nullptr, "Project");
  project.BindInstance(log).WithId("log");
  // Motor declares no Inject list, so the binding states its constructor parameters. Car and
  // Garage carry their own lists and need neither this nor a factory.
  project.Bind<IEngine>().To<Motor>().FromConstructor<Id<"log", Log&>>();
  project.Bind<Wheel>();
  std::unique_ptr<Container> scene = project.CreateSubContainer("Scene");
  scene->BindValue<int>("Gears", 6);
  scene->BindValue<Wheel>("spare", Wheel{14});  // named, so not the unnamed spare
  scene->Bind<Car>().AsTransient();
  scene->Bind<Garage>();

  Garage& garage = scene->Resolve<Garage>();
  Car& car = garage.car;
  // The engine is needed by the car and by the garage but is made once, in the project scope that
  // binds it.
  EXPECT_EQ(log, (Log{"motor", "garage"}));
  EXPECT_EQ(&car.engine, &project.Resolve<IEngine>());
  EXPECT_EQ(&garage.engine, &car.engine);
  EXPECT_EQ(car.engine.Power(), 90);
  EXPECT_EQ(car.wheel.size, 16);
  // A pointer parameter receives the bound object itself, where the value parameter beside it
  // received a copy. The Wheel named "spare" is passed over because the parameter has no id.
  EXPECT_EQ(car.spare, &project.Resolve<Wheel>());
  EXPECT_EQ(car.missing, nullptr);
  EXPECT_EQ(car.gears, 6);
  EXPECT_EQ(&car.from, scene.get());
  EXPECT_NE(&scene->Resolve<Car>(), &car);  // transient: each need builds its own

  // A copy is taken when the object is made: later changes to the binding do not reach it.
  project.Resolve<Wheel>().size = 20;
  EXPECT_EQ(car.wheel.size, 16);
  // A new transient car copies the wheel as it is now, 20, while the first car keeps its 16.
  EXPECT_EQ(scene->Resolve<Car>().wheel.size, 20);
}

// Components are made outside the container and receive their list in Construct.
class Gauge : public Injected<Gauge> {
 public:
  using Inject = Args<IEngine&, Id<"Gears", int>, const Wheel*, Plain*, Lazy<NoDefault>>;
  // The parameters follow the Inject list in order. References are stored as pointers because the
  // component already exists when they arrive, so what they point to must outlive it.
  void Construct(IEngine& e, int g, const Wheel* s, Plain* m, Lazy<NoDefault> l) {
    engine = &e;
    gears = g;
    spare = s;
    missing = m;
    later = l;
    log.push_back("gauge");
  }
  IEngine* engine = nullptr;
  int gears = 0;
  const Wheel* spare = nullptr;
  Plain* missing = nullptr;
  Lazy<NoDefault> later;
  // The component's own record of its Construct calls, separate from the fixture's log that Motor
  // writes to.
  Log log;
};
// A derived component adds to its base's list; the base's part comes first.
class TripGauge : public Injected<TripGauge, Gauge> {
 public:
  using Inject = Args<Id<"trip", Wheel&>>;
  void Construct(Wheel& w) {
    trip = &w;
    log.push_back("trip");
  }
  Wheel* trip = nullptr;
};

TEST_F(ContainerTest, ComponentsReceiveTheirDeclaredListFromTheInjectingScope) {
  Container project(nullptr, "Project");
  project.BindInstance(log).WithId("log");
  project.Bind<IEngine>().To<Motor>().FromConstructor<Id<"log", Log&>>();
  std::unique_ptr<Container> scene = project.CreateSubContainer("Scene");
  scene->BindValue<int>("Gears", 5);
  scene->BindValue<Wheel>("trip", Wheel{9});

  TripGauge gauge;
  IInjectable& injectable = gauge;  // how the engine reaches it
  // One call through the interface fills both the base's list and the derived one. The engine
  // comes from Project by way of Scene, the rest from Scene.
  injectable.InjectDependencies(*scene);
  EXPECT_EQ(gauge.log, (Log{"gauge", "trip"}));
  EXPECT_EQ(gauge.engine, &project.Resolve<IEngine>());
  EXPECT_EQ(gauge.gears, 5);
  EXPECT_EQ(gauge.spare, nullptr);  // optional entries stay null when nothing answers
  EXPECT_EQ(gauge.missing, nullptr);
  // The reference entry leads to the object held by the binding, not to a copy of it.
  EXPECT_EQ(gauge.trip, &scene->ResolveId<Wheel>("trip"));

  // Lazy looks in the scope that injected, on first use, so a later binding still answers.
  EXPECT_EQ(gauge.later.Get(), nullptr);
  scene->Bind<NoDefault>().FromFactory([](Container&) { return std::make_unique<NoDefault>(4); });
  ASSERT_NE(gauge.later.Get(), nullptr);
  EXPECT_EQ(gauge.later.Get()->value, 4);
}

TEST_F(ContainerTest, AComponentsMissingNeedNamesTheComponentAndTheType) {
  Container project(nullptr, "Project");
  project.Bind<IEngine>().To<Motor>().FromConstructor<Id<"log", Log&>>();
  Container scene(&project, "Scene");
  Gauge gauge;
  // The order matters because the loop repairs the project between cases. At first Motor lacks its
  // log and entry 1 fails; once the log is bound the engine can be made, and entry 2 fails for
  // want of "Gears".
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"engine's own need", {"Gauge", "entry 1 of 5", "IEngine", "Motor", "'log'"}},
      {"named entry", {"Gauge", "entry 2 of 5", "int", "'Gears'", "'Scene'", "'Project'"}},
  };
  for (const auto& [name, inMessage] : cases) {
    SCOPED_TRACE(name);
    try {
      gauge.InjectDependencies(scene);
      FAIL() << "no error";
    } catch (const ResolveError& e) {
      for (const std::string& part : inMessage)
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    EXPECT_TRUE(gauge.log.empty());  // nothing half-injected
    project.BindInstance(log).WithId("log");
  }
}

TEST_F(ContainerTest, BuildRefusesAScopeLackingWhatAnExpectedComponentNeeds) {
  Container project(nullptr, "Project");
  project.Bind<IEngine>().To<Motor>().FromConstructor<Id<"log", Log&>>();
  project.BindInstance(log).WithId("log");
  Container scene(&project, "Scene");
  scene.BindValue<int>("Gears", 5);
  // Build then checks the declared needs without any component existing. "Gears" is in the scene
  // and the engine in its parent, so "trip" is the one need left.
  scene.ExpectComponent<TripGauge>();  // its base's needs count too; optional ones do not
  try {
    scene.Build();
    FAIL() << "built";
  } catch (const BindError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("TripGauge"), std::string::npos) << what;
    EXPECT_NE(what.find("Wheel (id 'trip')"), std::string::npos) << what;
  }
  EXPECT_TRUE(log.empty());  // refused before anything was made

  Container complete(&project, "Complete");
  complete.BindValue<int>("Gears", 5);
  complete.BindValue<Wheel>("trip", Wheel{});
  complete.ExpectComponent<TripGauge>();
  // NoDefault is still unbound here, so a Lazy entry does not hold up the build any more than a
  // null pointer entry does.
  EXPECT_NO_THROW(complete.Build());
}

// The first three members come from the caller of Create and the last from the container.
struct Tile {
  std::string sprite;
  int index;
  std::int16_t id;
  Plain* shared;
};

struct TileInstaller : Installer {
  explicit TileInstaller(int& installs) : installs(installs) {}
  void InstallBindings(Container& c) override {
    ++installs;
    // The signature gives the result and then the arguments of Create. The lambda receives the
    // container in front of them and resolves Plain on each call, so nothing is looked up when the
    // factory is bound.
    c.BindFactory<std::unique_ptr<Tile>(std::string, int, std::int16_t)>(
        [](Container& c, std::string sprite, int index, std::int16_t id) {
          return std::make_unique<Tile>(Tile{std::move(sprite), index, id, &c.Resolve<Plain>()});
        });
  }
  // Refers to the test's own counter, which can still be read after the installer is gone.
  int& installs;
};

TEST_F(ContainerTest, FactoriesAndInstallersAfterHandedOverBindings) {
  Container project(nullptr, "Project");
  Container scene(&project, "Scene");
  Plain handedOver;
  scene.BindInstance(handedOver);  // added by the loader before the scene's installers
  int installs = 0;
  // The argument goes to the installer's constructor, and its bindings join the one handed over
  // above.
  scene.Install<TileInstaller>(installs);
  scene.Build();

  using TileFactory = Factory<std::unique_ptr<Tile>(std::string, int, std::int16_t)>;
  // "A", 3 and -2 pass through to the tile unchanged, while its shared pointer leads to
  // handedOver, which the installer did not bind itself.
  std::unique_ptr<Tile> tile = scene.Resolve<TileFactory>().Create("A", 3, std::int16_t{-2});
  EXPECT_EQ(installs, 1);
  EXPECT_EQ(tile->sprite, "A");
  EXPECT_EQ(tile->index, 3);
  EXPECT_EQ(tile->id, -2);
  EXPECT_EQ(tile->shared, &handedOver);
}

}  // namespace
