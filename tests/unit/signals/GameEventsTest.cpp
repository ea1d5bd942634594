#include "events/GameEvents.h"

#include <gtest/gtest.h>

#include "platform/signals/SignalBus.h"

namespace {

// Each record must be declared exactly once and reach a scene listener, with or without payload.
template <class... S>
void ExpectEveryRecordDelivered(platform::SignalBus& root, platform::SignalList<S...>) {
  platform::SignalBus scene(root);
  int received = 0;
  int bare = 0;
  (scene.Subscribe<S>(&scene, [&](const S&) { ++received; }), ...);
  (scene.Subscribe<S>(&scene, std::function<void()>([&] { ++bare; })), ...);
  (root.Fire<S>(), ...);
  EXPECT_EQ(received, static_cast<int>(sizeof...(S)));
  EXPECT_EQ(bare, static_cast<int>(sizeof...(S)));
}

TEST(GameEventsTest, DeclaresEveryRecordOnce) {
  platform::SignalBus bus;
  ASSERT_NO_THROW(DeclareGameEvents(bus));
  ExpectEveryRecordDelivered(bus, GameEvents::All{});
}

}  // namespace
