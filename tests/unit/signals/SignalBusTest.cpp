/*
 * Exercises the signal bus with small listeners that append to a shared log, so one comparison
 * checks both which handlers ran and in what order. The fixture declares two records on a root
 * bus; scene buses built on it share its declarations and deliveries, while their registrations
 * end with them. The cases cover ordering, changes made in the middle of a delivery, removal by
 * method, owner or token, misuse errors and a listener that throws.
 */
#include "platform/signals/SignalBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::SignalBus;
using platform::SignalError;
using platform::SubscriptionToken;

struct Ping {
  int n = 0;
};
struct Pong {};
// Left out of the fixture's declarations on purpose: the misuse cases need a type the bus does not
// know.
struct Undeclared {};

using Log = std::vector<std::string>;

struct Base {
  // Not owned. Listener's constructor points it at the caller's log, which must outlive the
  // listener.
  Log* log = nullptr;
  std::string name;
  // Sits in the base class so that a Listener can be subscribed through a method pointer that
  // belongs to Base.
  void OnPingInBase(const Ping& p) { log->push_back(name + ":base" + std::to_string(p.n)); }
};

struct Listener : Base {
  Listener(Log& l, std::string n) {
    log = &l;
    name = std::move(n);
  }
  std::function<void()> onPing;  // extra work done inside the delivery
  void OnPing(const Ping& p) {
    log->push_back(name + std::to_string(p.n));
    // Runs after the entry is logged, so "a1" stands before anything the hook causes. The check
    // matters because calling an empty std::function throws std::bad_function_call.
    if (onPing) onPing();
  }
  void OnPingByValue(Ping p) { log->push_back(name + ":copy" + std::to_string(p.n)); }
  void OnPingBare() { log->push_back(name + ":bare"); }
  void OnPong() { log->push_back(name + ":pong"); }
};

class SignalBusTest : public ::testing::Test {
 protected:
  SignalBusTest() {
    // Declaration has to come before subscribing or firing, since both throw for an undeclared
    // record.
    root.DeclareSignal<Ping>();
    root.DeclareSignal<Pong>();
  }
  SignalBus root;
  Log log;
};

TEST_F(SignalBusTest, DeliversInRegistrationOrderAcrossBusesAndHandlerShapes) {
  Listener a(log, "a"), b(log, "b"), c(log, "c");
  auto scene = std::make_unique<SignalBus>(root);
  // Only the root declared Ping, so a scene bus must answer from the root's declarations.
  EXPECT_TRUE(scene->IsDeclared<Ping>());

  root.Subscribe<Ping, &Listener::OnPing>(&a);
  scene->Subscribe<Ping, &Listener::OnPing>(&b);
  root.Subscribe<Ping, &Listener::OnPingByValue>(&a);
  scene->Subscribe<Ping>(&c, [&](const Ping& p) { log.push_back("inline" + std::to_string(p.n)); });
  root.Subscribe<Ping, &Listener::OnPingBare>(&c);
  scene->Subscribe<Ping, &Base::OnPingInBase>(&c);
  scene->Subscribe<Ping>(&c, std::function<void()>([&] { log.push_back("inline:bare"); }));

  // Fired on the scene, yet the root's handlers run too. The order is that of registration, not
  // grouped by bus or by owner: a's second handler comes after b's first.
  scene->Fire(Ping{7});
  EXPECT_EQ(log, (Log{"a7", "b7", "a:copy7", "inline7", "c:bare", "c:base7", "inline:bare"}));

  log.clear();
  root.Fire<Pong>();  // nobody listens
  EXPECT_TRUE(log.empty());
}

TEST_F(SignalBusTest, NestedFireCompletesBeforeTheOuterDeliveryContinues) {
  Listener a(log, "a"), b(log, "b"), c(log, "c");
  a.onPing = [&] {
    // Fire returns only when its listeners have run, so "c:pong" is logged before "a-after", and b
    // gets its Ping after both.
    root.Fire<Pong>();
    log.push_back("a-after");
  };
  root.Subscribe<Ping, &Listener::OnPing>(&a);
  root.Subscribe<Ping, &Listener::OnPing>(&b);
  root.Subscribe<Pong, &Listener::OnPong>(&c);

  root.Fire(Ping{1});
  EXPECT_EQ(log, (Log{"a1", "c:pong", "a-after", "b1"}));
}

TEST_F(SignalBusTest, ChangesDuringDeliveryOnlyAffectWhatIsStillToCome) {
  // whileInA runs inside a's handler during the first Ping; first and second are the logs expected
  // from Ping{1} and Ping{2}.
  struct Case {
    const char* name;
    std::function<void(SignalBus&, Listener& a, Listener& c, Listener& d)> whileInA;
    Log first, second;
  };
  const Case cases[] = {
      {"a removes itself",
       [](SignalBus& bus, Listener& a, Listener&, Listener&) {
         bus.Unsubscribe<Ping, &Listener::OnPing>(&a);
       },
       {"a1", "b1", "c1"},
       {"b2", "c2"}},
      {"a removes a later listener",
       [](SignalBus& bus, Listener&, Listener& c, Listener&) {
         bus.Unsubscribe<Ping, &Listener::OnPing>(&c);
       },
       {"a1", "b1"},
       {"a2", "b2"}},
      {"a adds a listener",
       [](SignalBus& bus, Listener&, Listener&, Listener& d) {
         // A listener added in the middle of a delivery misses that delivery: d is absent from the
         // first log and comes last in the second.
         bus.Subscribe<Ping, &Listener::OnPing>(&d);
       },
       {"a1", "b1", "c1"},
       {"a2", "b2", "c2", "d2"}},
      {"a removes itself and re-registers",
       [](SignalBus& bus, Listener& a, Listener&, Listener&) {
         bus.Unsubscribe<Ping, &Listener::OnPing>(&a);
         // Registering again takes a new place at the end. The running delivery does not call a a
         // second time, and the next one gives b2, c2, a2.
         bus.Subscribe<Ping, &Listener::OnPing>(&a);
       },
       {"a1", "b1", "c1"},
       {"b2", "c2", "a2"}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    SignalBus bus;
    bus.DeclareSignal<Ping>();
    Log got;
    Listener a(got, "a"), b(got, "b"), c(got, "c"), d(got, "d");
    bool once = true;
    a.onPing = [&] {
      // The hook stays attached to a, so the flag limits the change to the first delivery. Without
      // it the second Ping would subscribe d again, or remove c again, and the bus throws for
      // both.
      if (once) tc.whileInA(bus, a, c, d);
      once = false;
    };
    bus.Subscribe<Ping, &Listener::OnPing>(&a);
    bus.Subscribe<Ping, &Listener::OnPing>(&b);
    bus.Subscribe<Ping, &Listener::OnPing>(&c);
    bus.Fire(Ping{1});
    EXPECT_EQ(got, tc.first);
    got.clear();
    bus.Fire(Ping{2});
    EXPECT_EQ(got, tc.second);
  }
}

TEST_F(SignalBusTest, SceneRegistrationsEndWithTheSceneBus) {
  Listener project(log, "p");
  root.Subscribe<Ping, &Listener::OnPing>(&project);

  // Two visits, because registrations left behind by the first scene would show up in the second
  // visit's log.
  for (int visit = 1; visit <= 2; ++visit) {
    SignalBus scene(root);
    // Declared after the scene bus, so the tiles are destroyed before it. The bus therefore drops
    // registrations whose owners are already gone.
    Listener tile1(log, "t1"), tile2(log, "t2");
    scene.Subscribe<Ping, &Listener::OnPing>(&tile1);  // same method, many instances
    scene.Subscribe<Ping, &Listener::OnPing>(&tile2);
    scene.Subscribe<Ping>(&tile1, [&](const Ping&) { log.push_back("inline"); });
    // Removed through the root bus: the scene bus must cope when it clears up.
    root.Unsubscribe<Ping, &Listener::OnPing>(&tile2);
    log.clear();
    root.Fire(Ping{visit});
    EXPECT_EQ(log, (Log{"p" + std::to_string(visit), "t1" + std::to_string(visit), "inline"}));
  }
  log.clear();
  root.Fire(Ping{3});
  EXPECT_EQ(log, (Log{"p3"}));
}

TEST_F(SignalBusTest, SceneClearedDuringDeliverySkipsItsRemainingListeners) {
  auto scene = std::make_unique<SignalBus>(root);
  Listener a(log, "a"), b(log, "b"), c(log, "c");
  // Clears the scene while the root is still delivering. b was next in line and is skipped, while
  // c, registered on the root, is still reached.
  a.onPing = [&] { scene->UnsubscribeAll(); };
  root.Subscribe<Ping, &Listener::OnPing>(&a);
  scene->Subscribe<Ping, &Listener::OnPing>(&b);
  root.Subscribe<Ping, &Listener::OnPing>(&c);
  root.Fire(Ping{1});
  EXPECT_EQ(log, (Log{"a1", "c1"}));
  EXPECT_EQ(root.ListenerCount<Ping>(), 2u);
}

TEST_F(SignalBusTest, UnsubscribeOwnerAndTokensRemoveExactlyTheirHandlers) {
  Listener a(log, "a"), b(log, "b");
  root.Subscribe<Ping, &Listener::OnPing>(&a);
  root.Subscribe<Pong, &Listener::OnPong>(&a);
  root.Subscribe<Ping>(&a, [&](const Ping&) { log.push_back("a-inline"); });
  SubscriptionToken token = root.Subscribe<Ping>(&b, [&](const Ping&) { log.push_back("b1"); });
  root.Subscribe<Ping>(&b, [&](const Ping&) { log.push_back("b2"); });

  // Takes away a's handlers for both records, method and lambda alike, which is why the Pong fired
  // below logs nothing.
  root.UnsubscribeOwner(&a);
  // Both of b's handlers have the same owner and record, so only the token can tell them apart; b2
  // must stay.
  root.Unsubscribe(token);
  root.Fire(Ping{0});
  root.Fire<Pong>();
  EXPECT_EQ(log, (Log{"b2"}));
}

TEST_F(SignalBusTest, MisuseThrowsSignalErrorNamingTheRecord) {
  Listener a(log, "a");
  root.Subscribe<Ping, &Listener::OnPing>(&a);
  SubscriptionToken token = root.Subscribe<Pong>(&a, [](const Pong&) {});
  // Uses up the token here so that the "remove a token twice" case below is really the second
  // removal.
  root.Unsubscribe(token);

  struct Case {
    const char* name;
    std::function<void()> misuse;
    const char* typeInMessage;
  };
  const Case cases[] = {
      {"fire undeclared", [&] { root.Fire<Undeclared>(); }, "Undeclared"},
      {"listen undeclared", [&] { root.Subscribe<Undeclared>(&a, [](const Undeclared&) {}); },
       "Undeclared"},
      {"remove from undeclared", [&] { root.Unsubscribe<Undeclared, &Listener::OnPong>(&a); },
       "Undeclared"},
      {"same handler twice", [&] { root.Subscribe<Ping, &Listener::OnPing>(&a); }, "Ping"},
      {"same handler twice via a scene bus",
       [&] {
         // The handler was registered through the root. Refusing it here shows that duplicates are
         // looked for across buses, not per bus.
         SignalBus scene(root);
         scene.Subscribe<Ping, &Listener::OnPing>(&a);
       },
       "Ping"},
      {"remove unregistered", [&] { root.Unsubscribe<Ping, &Listener::OnPingBare>(&a); }, "Ping"},
      {"remove a token twice", [&] { root.Unsubscribe(token); }, "Pong"},
      {"declare twice", [&] { root.DeclareSignal<Ping>(); }, "Ping"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    try {
      // Only SignalError is caught, so an exception of another type escapes the loop and fails the
      // test.
      tc.misuse();
      ADD_FAILURE() << "no error";
    } catch (const SignalError& e) {
      EXPECT_NE(std::string(e.what()).find(tc.typeInMessage), std::string::npos) << e.what();
    }
  }
  log.clear();
  // A single "a5" shows that the rejected calls neither added a second registration nor removed
  // the first.
  root.Fire(Ping{5});
  EXPECT_EQ(log, (Log{"a5"}));
}

TEST_F(SignalBusTest, ThrowingListenerAbortsThatDeliveryAndTheBusStaysUsable) {
  Listener a(log, "a"), thrower(log, "x"), b(log, "b");
  thrower.onPing = [&] {
    // Combines a removal during delivery with an exception, so the bus has to bring its list back
    // in order while the stack unwinds.
    root.Unsubscribe<Ping, &Listener::OnPing>(&a);
    throw std::runtime_error("boom");
  };
  root.Subscribe<Ping, &Listener::OnPing>(&a);
  root.Subscribe<Ping, &Listener::OnPing>(&thrower);
  root.Subscribe<Ping, &Listener::OnPing>(&b);

  EXPECT_THROW(root.Fire(Ping{1}), std::runtime_error);
  EXPECT_EQ(log, (Log{"a1", "x1"}));

  thrower.onPing = nullptr;
  log.clear();
  root.Fire(Ping{2});
  // The removal of a holds although the delivery was cut short, and the thrower keeps its
  // registration: x and b remain, hence the count of 2.
  EXPECT_EQ(log, (Log{"x2", "b2"}));
  EXPECT_EQ(root.ListenerCount<Ping>(), 2u);
}

}  // namespace
