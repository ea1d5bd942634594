/*
 * Runs the coin balance through a real ResourceManager on the fixture's store, event bus and
 * recorded analytics. A change is announced on the bus first, then stored, and leaves one
 * analytics event. A small scene named Coins, holding a canvas with the counter, is loaded only by
 * the tests that look at the screen. Those tests step the engine by fixed waits, so they depend on
 * how long the counter and the popup take to animate.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "coins/PopupLowMoney.h"
#include "coins/ResourceManager.h"
#include "events/CoinEvents.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/CoinMaterial.h"
#include "services/analytics/EventTracker.h"
#include "shell/PersianNumbers.h"
#include "support/PlayFixture.h"

namespace {

class PlayCoins : public play_test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    engine->scenes().Register("Coins", [](platform::SceneContext& context) {
      auto& canvas = scenes::Widgets::MakeCanvas(context.scene(), "Canvas");
      scenes::CoinMaterial::BuildCoinCounter(canvas.gameObject());
    });
  }
  coins::ResourceManager& coins() { return project().Resolve<coins::ResourceManager>(); }
  platform::Text& Shown() {
    return *engine->scenes().ActiveScene()->FindDeep("CoinValue")->GetComponent<platform::Text>();
  }
};

TEST_F(PlayCoins, AFreshInstallationHas150WithoutAWrite) {
  EXPECT_EQ(coins().GetCoinValue(), 150);
  EXPECT_FALSE(store->HasKey("coin"));
}

TEST_F(PlayCoins, ABalanceThatIsNotAWholeNumberIsKeptAsideAndRepaired) {
  struct Case {
    platform::IKeyValueStore::Value stored;
    std::int32_t balance;
  };
  // A fraction is cut, not rounded, so 200.7 gives 200. Text that spells a number is read as one,
  // other text and infinity fall back to the starting coins, and 1e20, finite but too large,
  // becomes the largest 32-bit value, 2147483647.
  const Case cases[] = {
      {200.7f, 200},
      {std::string("320"), 320},
      {std::string("a lot"), coins::ResourceManager::kStartCoin},
      {std::numeric_limits<float>::infinity(), coins::ResourceManager::kStartCoin},
      {1e20f, std::numeric_limits<std::int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    store->Put("coin", c.stored);
    // Clears the previous case's copy, so that the one found below was made for this value.
    store->DeleteKey(coins::ResourceManager::DamagedKey);
    coins::ResourceManager repaired(bus(), project().Resolve<services::EventTracker>(), *store);
    EXPECT_EQ(repaired.GetCoinValue(), c.balance);
    ASSERT_NE(store->Find(coins::ResourceManager::DamagedKey), nullptr);
    EXPECT_EQ(*store->Find(coins::ResourceManager::DamagedKey), c.stored) << "kept as it was found";
  }
}

TEST_F(PlayCoins, TheChangeIsAnnouncedBeforeItIsStored) {
  struct Case {
    int start, change;
    bool animate;
    const char* name;
    int balance;
    const char* event;
    int reported;
  };
  // A loss is reported without its sign, so -100 becomes a spend of 100; a change of 0 also counts
  // as a spend.
  const Case cases[] = {
      {150, -100, false, "hint_letter", 50, "spend_virtual_currency", 100},
      {150, 0, false, "level", 150, "spend_virtual_currency", 0},
      {90, 10, true, "level", 100, "earn_virtual_currency", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
    store->SetInt("coin", c.start);
    analytics->events.clear();
    // No case expects these starting values, and animated starts as the opposite of the wanted
    // flag, so the checks fail if the event never arrives.
    int heard = -1, readInside = -1;
    bool animated = !c.animate;
    auto token =
        bus().Subscribe<GameEvents::UpdateCoin>(this, [&](const GameEvents::UpdateCoin& e) {
          heard = e.value;
          animated = e.hasAnimation;
          // Reading the balance inside the handler pins the order: for 150 - 100 the event says 50
          // while the store still gives 150. A listener has to use the event's value.
          readInside = coins().GetCoinValue();
        });
    coins().ChangeCoin(c.change, c.animate, c.name);
    // The handler refers to this round's locals, so it must be gone before they are.
    bus().Unsubscribe(token);
    EXPECT_EQ(heard, c.balance);
    EXPECT_EQ(animated, c.animate);
    EXPECT_EQ(readInside, c.start) << "the store still held the old balance";
    EXPECT_EQ(store->GetInt("coin"), c.balance);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, c.event);
    EXPECT_EQ(analytics->events[0].Integer("value"), c.reported);
    EXPECT_EQ(analytics->events[0].Text("item_name"), c.name);
  }
}

TEST_F(PlayCoins, TheCounterCountsFromTheNumberItShows) {
  store->SetInt("coin", 150);
  engine->scenes().LoadNow("Coins");
  EXPECT_EQ(Shown().text(), "۱۵۰");
  // Makes the shown number differ from the stored 150. The change then stores 160, and the count
  // on screen has to run from 40 to 160.
  Shown().SetText("۴۰");
  coins().ChangeCoin(10, true, "level");
  Wait(0.5f);
  const int midway = static_cast<int>(shell::Persian::ParseNumber(Shown().text()).value_or(-1));
  EXPECT_GT(midway, 40);
  EXPECT_LT(midway, 160);
  Wait(0.6f);
  EXPECT_EQ(Shown().text(), "۱۶۰");

  analytics->events.clear();
  coins().ResetCoin();
  EXPECT_EQ(Shown().text(), "۰");
  // The default of -1 tells a stored 0 from a missing key, so the reset must really write the
  // zero.
  EXPECT_EQ(store->GetInt("coin", -1), 0);
  EXPECT_TRUE(analytics->events.empty());
}

TEST_F(PlayCoins, TheLowCoinPopupOpensInTheActiveSceneAndClosesItself) {
  engine->scenes().LoadNow("Coins");
  coins::PopupLowMoney* popup =
      project().Resolve<coins::PopupLowMoney::Factory>().Create(nullptr, "ادامه بازی");
  Frames(1);
  auto* label = engine->scenes().ActiveScene()->FindDeep("CloseButton")->Find("Label");
  EXPECT_EQ(label->GetComponent<platform::Text>()->text(), "ادامه بازی");
  const auto views = analytics->Named("screen_view");
  ASSERT_FALSE(views.empty());
  EXPECT_EQ(views.back()->Text("screen_name"), "low_money_money_modal");

  Wait(0.7f);
  popup->ClosePopup();
  // Closing is gradual: the button must still exist 0.4 seconds after the call and be gone at 0.4
  // + 0.2 = 0.6.
  Wait(0.4f);
  EXPECT_NE(engine->scenes().ActiveScene()->FindDeep("CloseButton"), nullptr) << "still sinking";
  Wait(0.2f);
  EXPECT_EQ(engine->scenes().ActiveScene()->FindDeep("CloseButton"), nullptr);
}

}  // namespace
