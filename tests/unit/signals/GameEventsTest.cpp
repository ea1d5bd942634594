/*
 * Checks that the bus declares exactly the game's catalogue of events and that each one can be
 * delivered. The event types travel as a SignalList, an empty value whose template arguments the
 * helpers unpack into names, into questions to a bus, or into one subscription and one firing per
 * type. The test compares names and order with the written list, then uses the same declared bus
 * for delivery.
 */
#include "events/GameEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/TypeName.h"
#include "platform/signals/SignalBus.h"

namespace {

// The catalogue as the game documents it, written out here so that a record dropped from the
// declared list (or added to it unnoticed) fails this test.
const std::vector<std::string> kCatalogue = {
    "SubmitEvent",
    "SubmitSuccess",
    "SubmitFail",
    "BonusWordFound",
    "WordAlreadyFound",
    "SubmitTranslationHint",
    "SubmitLetterHint",
    "ShowPartOfText",
    "CancelPartOfText",
    "ShowText",
    "ShowAnswerComplete",
    "ShowAdIconInAnswer",
    "ResetWrongAnswer",
    "WinLevel",
    "OtherWordSpelled",
    "ReviewFinished",
    "Shuffle",
    "CreatSymbolComplete",
    "SpawnSymbolComplete",
    "AddSymbolForZoom",
    "RemoveSymbolFromZoom",
    "ClearSymbolsFromZoom",
    "ClearButtonClick",
    "UpdateCoin",
    "NewWordFound",
    "ClickOnStar",
    "ClickOnNavigationButton",
    "ClickOnNavigationWordTab",
    "FinishTutorialLevel1Part1",
    "InputCodeButtonCreated",
    "OnServicesDependencyCheckComplete",
};

// Names come out in the order of the list. Only a leading "GameEvents::" is cut, so a record from
// another namespace keeps its longer name and fails the comparison.
template <class... S>
std::vector<std::string> NamesOf(platform::SignalList<S...>) {
  std::vector<std::string> names;
  for (std::string name : {platform::TypeName(typeid(S))...}) {
    const std::string prefix = "GameEvents::";
    if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
    names.push_back(name);
  }
  return names;
}

template <class... S>
std::vector<std::string> DeclaredOf(const platform::SignalBus& bus, platform::SignalList<S...>) {
  std::vector<std::string> names;
  const std::vector<std::string> all = NamesOf(platform::SignalList<S...>{});
  // Both arrays unpack the same types in the same order, so index i means the same record in each.
  // An undeclared one is left out, and the result no longer matches the catalogue.
  const bool declared[] = {bus.IsDeclared<S>()...};
  for (std::size_t i = 0; i < all.size(); ++i)
    if (declared[i]) names.push_back(all[i]);
  return names;
}

// Each record must reach a scene listener, with or without payload.
template <class... S>
void ExpectEveryRecordDelivered(platform::SignalBus& root, platform::SignalList<S...>) {
  // A child of the root bus. Subscribing here and firing on the root shows that signals travel
  // down from parent to child.
  platform::SignalBus scene(root);
  int received = 0;
  int bare = 0;
  (scene.Subscribe<S>(&scene, [&](const S&) { ++received; }), ...);
  (scene.Subscribe<S>(&scene, std::function<void()>([&] { ++bare; })), ...);
  (root.Fire<S>(), ...);
  EXPECT_EQ(received, static_cast<int>(sizeof...(S)));
  EXPECT_EQ(bare, static_cast<int>(sizeof...(S)));
}

TEST(GameEventsTest, DeclaresTheWholeCatalogueOnce) {
  EXPECT_EQ(NamesOf(GameEvents::All{}), kCatalogue);
  platform::SignalBus bus;
  ASSERT_NO_THROW(events::DeclareGameEvents(bus));
  EXPECT_EQ(DeclaredOf(bus, GameEvents::All{}), kCatalogue);
  // The refused second call must leave the bus usable, since delivery is checked on it next.
  EXPECT_THROW(events::DeclareGameEvents(bus), platform::SignalError) << "declared once";
  ExpectEveryRecordDelivered(bus, GameEvents::All{});
}

}  // namespace
