/*
 * Checks the menu's bottom navigation on two stages: a small hand-built scene whose pages log what
 * they are told, and the real main menu read back through a state dump and pressed through pointer
 * input. Both start a game at a chosen level in a fresh folder, then move time by whole frames, so
 * a slide, pulse or fade can be examined midway. In the hand-built scene the level and badge
 * arrays are copied into the components while the scene loads, so a test must set them before
 * Open. A last test compares the menu and pause pictures with their copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "events/MenuEvents.h"
#include "events/SceneNames.h"
#include "menus/BottomNavigationButton.h"
#include "menus/ButtomNavigationBar.h"
#include "menus/IButtonNavigationPanel.h"
#include "menus/PageBase.h"
#include "menus/ScrollHider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/engine/StateDump.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/signals/SignalBus.h"
#include "platform/store/Files.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/MenuMaterial.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

// A page that writes down what the bar tells it and answers the badge question as told.
struct RecordingPage : platform::Component, menus::IButtonNavigationPanel {
  // Points at the fixture's one log, shared by the three pages, so the order of calls across pages
  // can be checked. It must be set before a page is told anything.
  std::vector<std::string>* log = nullptr;
  std::string name;
  // Read afresh at every question, so a test can change it after the scene is built and see the
  // answer at the next press.
  bool badge = false;
  void OnEnablePanel() override { log->push_back(name + " on"); }
  void OnDisablePanel() override { log->push_back(name + " off"); }
  bool EnableNotificationBadge() override { return badge; }
};

// Adds nothing of its own: the closing seen in the back-key test comes from PageBase.
struct ClosingPage : menus::PageBase {};

// The game over the fixture resources for a player whose newest level is given.
class PlayerAtLevel : public WholeGameFixture {
 protected:
  void SetUp() override { dir = FreshTestFolder("qw-nav"); }
  // The game closes first, while the folder it was opened over still exists; then the folder goes.
  void TearDown() override {
    CloseGame();
    std::filesystem::remove_all(dir);
  }
  // The level goes into the store through the callback given to OpenGame. The lambda holds the
  // number by value, so it does not depend on this call's argument still being alive.
  void OpenAt(int lastLevel) {
    OpenGame(FixtureResources(), false, [lastLevel](platform::IKeyValueStore& s) {
      s.SetInt("LastUnlockedLevelNumber", lastLevel);
    });
  }
};

// Three pages side by side with a bar of three buttons, the highlight bar, a scroll view with
// its hidden scrollbar and a back-key page, on a 720-wide screen.
class Navigation : public PlayerAtLevel {
 protected:
  // Build runs as part of loading the registered scene, and the one frame after it lets the
  // components settle before a test looks at them.
  void Open(int lastLevel) {
    OpenAt(lastLevel);
    engine->scenes().Register("Navigation",
                              [this](platform::SceneContext& context) { Build(context); });
    engine->scenes().LoadNow("Navigation");
    Frames(1);
  }

  void Build(platform::SceneContext& context) {
    auto& resources = context.container().Resolve<platform::Resources>();
    // Both sprites are kept in the fixture so that tests can compare a button's picture with the
    // very ones it was given.
    on = resources.LoadSprite("Image/menu/map-on");
    off = resources.LoadSprite("Image/menu/map-off");
    platform::GameObject& root =
        scenes::Widgets::MakeCanvas(context.scene(), "Canvas").gameObject();
    platform::GameObject* row = root.CreateChild("Pages");
    row->EnsureRectTransform().Stretch();
    platform::GameObject* bar = root.CreateChild("Bar");
    bar->EnsureRectTransform().Place({0, 0}, {360, 75}, {720, 150});
    for (int i = 0; i < 3; ++i) {
      platform::GameObject* node = row->CreateChild("Page" + std::to_string(i));
      // The pages all start stretched over the same area. The spacing of 720 that the tests expect
      // is not set in Build; it comes from the navigation components.
      node->EnsureRectTransform().Stretch();
      pages[i] = &node->AddComponent<RecordingPage>();
      pages[i]->log = &log;
      pages[i]->name = "p" + std::to_string(i);
      pages[i]->badge = badges[i];

      platform::GameObject* b = bar->CreateChild("Button" + std::to_string(i));
      // Centres fall at 120, 360 and 600; with a width of 240 the three buttons exactly fill the
      // 720-wide bar.
      b->EnsureRectTransform().Place({0, 0.5f}, {120.0f + 240.0f * i, 0}, {240, 150});
      platform::GameObject* icon = b->CreateChild("Icon");
      icon->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {72, 72});
      auto& image = icon->AddComponent<platform::Image>();
      platform::GameObject* badge = icon->CreateChild("Badge");
      badge->EnsureRectTransform();
      auto& button = b->AddComponent<menus::BottomNavigationButton>();
      // A button is given its page's node, not the RecordingPage, so the page's panel methods have
      // to be found through the node.
      button.panel = node;
      button.buttonId = i;
      button.firstOpenLevel = opens[i];
      button.image = &image;
      button.onSprite = on;
      button.offSprite = off;
      button.notificationBadge = badge;
      buttons[i] = &button;
    }
    highlight = bar->CreateChild("Highlight");
    highlight->EnsureRectTransform().Place({0, 0.5f}, {120, 0}, {190, 120});
    // The highlight is handed no buttons and no pages; the first test checks that it still ends up
    // under the pressed button.
    highlight->AddComponent<menus::ButtomNavigationBar>();

    auto& view = scenes::Widgets::MakePanel(root, "View", scenes::Theme::kInk, 0);
    view.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {600, 600});
    platform::GameObject* content = view.gameObject().CreateChild("Content");
    // Content 3000 high in a view 600 high leaves 2400 to scroll, so changing the normalized
    // position really moves it.
    content->EnsureRectTransform().Place({0.5f, 1}, {0, 0}, {600, 3000}, {0.5f, 1});
    scroll = &view.gameObject().AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->SetContent(content);
    auto& track =
        scenes::Widgets::MakePanel(view.gameObject(), "Scrollbar", scenes::Theme::kWhite, 6);
    track.rectTransform()->Place({1, 0.5f}, {-10, 0}, {12, 600});
    auto& handle =
        scenes::Widgets::MakePanel(track.gameObject(), "Handle", scenes::Theme::kGold, 6);
    handle.rectTransform()->Place({0.5f, 1}, {0, -60}, {12, 120});
    hider = &view.gameObject().AddComponent<menus::ScrollHider>();
    hider->scrollbar = &track.gameObject();
    // This listener is what connects scrolling to the hider in this scene; without it no movement
    // would reach OnValueChanged.
    scroll->onValueChanged.AddListener([this](platform::Vec2) { hider->OnValueChanged(); });
    // Index 0 is the track and 1 the handle. Both are kept because the fade and the loss of
    // pointer input must reach the handle as well as its parent.
    scrollbar = {&track, &handle};

    root.CreateChild("ClosingPage")->AddComponent<ClosingPage>();
  }

  // Zero means the page is on screen; one screen to the right is 720, one to the left -720.
  float PageX(int i) { return pages[i]->rectTransform()->anchoredPosition().x; }
  std::array<float, 3> Row() { return {PageX(0), PageX(1), PageX(2)}; }
  // Counts sixty frames to the second. Adding a half before the cast rounds to the nearest frame,
  // so a product just below a whole number does not lose one: 0.25 s gives 15 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  platform::SignalBus& Bus() {
    return engine->scenes().active()->container().Resolve<platform::SignalBus>();
  }

  // The level at which each button opens. The default of 1 leaves all three open for the levels
  // these tests use.
  std::array<int, 3> opens{1, 1, 1};
  std::array<bool, 3> badges{false, false, false};
  std::array<RecordingPage*, 3> pages{};
  std::array<menus::BottomNavigationButton*, 3> buttons{};
  platform::GameObject* highlight = nullptr;
  platform::ScrollRect* scroll = nullptr;
  menus::ScrollHider* hider = nullptr;
  std::array<platform::RoundedRect*, 2> scrollbar{};
  platform::SpritePtr on, off;
  std::vector<std::string> log;
};

TEST_F(Navigation, APressSlidesEveryPageTogetherAndTheBarFollows) {
  Open(5);
  EXPECT_EQ(Row(), (std::array<float, 3>{0, 720, 1440})) << "page 0 on screen, one screen apart";
  EXPECT_EQ(buttons[0]->image->sprite(), on);
  EXPECT_EQ(buttons[2]->image->sprite(), off);

  buttons[2]->Click();
  // The pages are told during the press itself, before any frame passes, in button order and with
  // the pressed page in its own place.
  EXPECT_EQ(log, (std::vector<std::string>{"p0 off", "p1 off", "p2 on"}));
  EXPECT_EQ(buttons[2]->image->sprite(), on);
  EXPECT_EQ(buttons[0]->image->sprite(), off);
  // Half of the half-second slide: 1 - 0.5 cubed is 0.875, so 180 of the 1440 remain. Near this
  // point one frame moves the row about 36, which the tolerance of 40 allows for.
  Seconds(0.25f);
  // Out-cubic: seven eighths of the way at half time.
  EXPECT_NEAR(PageX(2), 1440 * 0.125f, 40);
  EXPECT_NEAR(PageX(0) - PageX(2), -1440, 0.01f) << "the row keeps its spacing while it moves";
  EXPECT_EQ(buttons[0]->state, 0) << "the state changes when the slide ends";
  Seconds(0.3f);
  EXPECT_EQ(Row(), (std::array<float, 3>{-1440, -720, 0}));
  // Every button's state holds the index of the page on screen, not something about the button
  // itself, so all three agree.
  for (auto* b : buttons) EXPECT_EQ(b->state, 2);
  EXPECT_NEAR(highlight->transform().Position().x, buttons[2]->transform().Position().x, 0.01f);
}

TEST_F(Navigation, PressingTheShownPageSlidesByZeroAndEnablesItAgain) {
  Open(5);
  buttons[0]->Click();
  Seconds(0.1f);
  EXPECT_EQ(Row(), (std::array<float, 3>{0, 720, 1440}));
  // A press on the page already shown is not skipped: the full round of calls goes out again.
  EXPECT_EQ(log, (std::vector<std::string>{"p0 on", "p1 off", "p2 off"}));
  EXPECT_TRUE(buttons[0]->IsSliding()) << "a slide of zero still runs its half second";
}

// Only the pressed button's own slide blocks it; a press elsewhere mid-slide takes the row to
// its page exactly, without the drift of adding screens to a moving position.
TEST_F(Navigation, APressDuringItsOwnSlideIsIgnoredOthersAreNot) {
  Open(5);
  // A press that is accepted adds three log entries, one for each page, so the log's size counts
  // accepted presses.
  buttons[1]->Click();
  Seconds(0.1f);
  buttons[1]->Click();
  EXPECT_EQ(log.size(), 3u) << "the second press of the same button fired nothing";
  buttons[2]->Click();
  EXPECT_EQ(log.size(), 6u);
  EXPECT_EQ(log.back(), "p2 on");
  Seconds(0.2f);
  // The row is now between pages on its way to page 2. The 0.6 s that follow outlast the
  // half-second slide, so the final positions can be compared exactly.
  buttons[0]->Click();
  Seconds(0.6f);
  EXPECT_EQ(Row(), (std::array<float, 3>{0, 720, 1440}));
  for (auto* b : buttons) EXPECT_EQ(b->state, 0);
  buttons[0]->Click();
  // Four accepted presses at three entries each make 12; the ignored second press of button 1
  // added none.
  EXPECT_EQ(log.size(), 12u) << "once the slide is over the button answers again";
}

TEST_F(Navigation, ALockedButtonKeepsItsOffLookAndIgnoresPresses) {
  opens = {1, 3, 1};
  // The player is at level 2 and the middle button opens at 3, so it is locked while its
  // neighbours are open.
  Open(2);
  EXPECT_TRUE(buttons[1]->IsLocked());
  EXPECT_EQ(buttons[1]->image->sprite(), off);
  EXPECT_FALSE(buttons[1]->IsPulsing());
  buttons[1]->Click();
  Seconds(0.6f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Row(), (std::array<float, 3>{0, 720, 1440}));

  buttons[2]->Click();
  // A shortcut may announce the locked page itself; the locked button still keeps its look.
  Seconds(0.6f);
  // Firing the event goes around Click, where the locked button ignored the press above. The
  // earlier slide has had time to end, so this one starts from page 2.
  Bus().Fire(GameEvents::ClickOnNavigationButton{&buttons[1]->gameObject(), 1});
  Seconds(0.6f);
  EXPECT_EQ(buttons[1]->image->sprite(), off);
  // Two open pages give two entries a round. In the second round both are switched off, since the
  // page being shown is the locked one and logs nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"p0 off", "p2 on", "p0 off", "p2 off"}))
      << "a locked page is neither enabled nor disabled";
  EXPECT_EQ(Row(), (std::array<float, 3>{-720, 0, 720})) << "but it moves with the row";
}

TEST_F(Navigation, AButtonPulsesOnlyOnTheMenuWhereItJustOpened) {
  opens = {4, 3, 2};  // last level 3: open for a while, just opened, locked
  Open(3);
  EXPECT_FALSE(buttons[0]->IsPulsing());
  EXPECT_FALSE(buttons[2]->IsPulsing());
  // Its opening level equals the player's last level, 3. The neighbours, set to 4 and 2, do not
  // pulse.
  ASSERT_TRUE(buttons[1]->IsPulsing());
  platform::Transform& icon = buttons[1]->image->transform();
  // One pulse takes a second: half a second up to 1.3 and half a second back to 1.0.
  Seconds(0.5f);
  EXPECT_NEAR(icon.LocalScale().x, 1.3f, 0.02f);
  Seconds(0.5f);
  EXPECT_NEAR(icon.LocalScale().x, 1.0f, 0.02f);
  Seconds(2.0f);
  EXPECT_TRUE(buttons[1]->IsPulsing()) << "until it is pressed";
  float widest = 0;
  // Sixty frames cover a whole pulse, so the largest scale is caught wherever in the pulse the
  // sampling begins.
  for (int i = 0; i < 60; ++i, Frames(1)) widest = std::max(widest, icon.LocalScale().x);
  EXPECT_NEAR(widest, 1.3f, 0.02f) << "still swelling a few seconds on";
  buttons[0]->Click();
  EXPECT_TRUE(buttons[1]->IsPulsing()) << "another button's press leaves it pulsing";
  Seconds(0.6f);
  buttons[1]->Click();
  EXPECT_FALSE(buttons[1]->IsPulsing());
  // The press puts the scale back to exactly 1 at once. The check a second later shows that no
  // leftover tween moves it again.
  EXPECT_EQ(icon.LocalScale().x, 1.0f);
  Seconds(1.0f);
  EXPECT_EQ(icon.LocalScale().x, 1.0f);
}

TEST_F(Navigation, BadgesFollowTheirPagesAndTheShownPageHasNone) {
  badges = {false, true, true};
  opens = {1, 1, 9};  // a locked button still shows what its page has
  Open(5);
  EXPECT_FALSE(buttons[0]->BadgeShown());
  EXPECT_TRUE(buttons[1]->BadgeShown());
  EXPECT_TRUE(buttons[2]->BadgeShown());

  buttons[1]->Click();
  EXPECT_FALSE(buttons[1]->BadgeShown()) << "its page is on screen, whatever the page says";
  EXPECT_TRUE(buttons[2]->BadgeShown());
  Seconds(0.6f);

  // Changing the flags alone does not redraw a badge; the pages are asked again when button 0 is
  // pressed below.
  pages[2]->badge = false;
  pages[0]->badge = true;
  buttons[0]->Click();
  EXPECT_FALSE(buttons[0]->BadgeShown());
  EXPECT_TRUE(buttons[1]->BadgeShown()) << "asked again at every press";
  EXPECT_FALSE(buttons[2]->BadgeShown());
}

TEST_F(Navigation, TheScrollbarFadesAfterASecondAloneAndReturnsOnScrolling) {
  Open(5);
  // Moving the content raises onValueChanged, which starts the hider's second of waiting. After 55
  // frames the bar is still full; after 67, about 1.1 s, it has begun to fade.
  scroll->SetVerticalNormalizedPosition(0.5f);
  Frames(1);
  EXPECT_TRUE(hider->Interactive());
  Seconds(0.9f);
  EXPECT_EQ(scrollbar[0]->alpha(), 1.0f);
  EXPECT_TRUE(scrollbar[1]->raycastTarget);
  Seconds(0.2f);  // more than a second alone: the fade out starts
  EXPECT_FALSE(hider->Interactive());
  EXPECT_FALSE(scrollbar[0]->raycastTarget) << "a faded scrollbar cannot be dragged";
  EXPECT_FALSE(scrollbar[1]->raycastTarget);
  Seconds(0.5f);
  EXPECT_GT(scrollbar[1]->alpha(), 0.05f) << "a fade over one second, not a jump";
  EXPECT_LT(scrollbar[1]->alpha(), 0.95f);
  Seconds(0.6f);
  EXPECT_EQ(scrollbar[0]->alpha(), 0.0f);
  EXPECT_EQ(scrollbar[1]->alpha(), 0.0f);

  // Scrolling gives pointer input back at once, while the alpha needs a second to return: partly
  // visible after half a second, full after the next half.
  scroll->SetVerticalNormalizedPosition(0.2f);
  Frames(1);
  EXPECT_TRUE(scrollbar[1]->raycastTarget);
  Seconds(0.5f);
  EXPECT_GT(scrollbar[1]->alpha(), 0.05f);
  EXPECT_LT(scrollbar[1]->alpha(), 0.95f);
  Seconds(0.5f);
  EXPECT_EQ(scrollbar[1]->alpha(), 1.0f);
}

TEST_F(Navigation, TheBackKeyClosesAPage) {
  Open(5);
  platform::Scene& scene = *engine->scenes().ActiveScene();
  // A few frames without the key come first, so the later disappearance can be put down to the key
  // press.
  Frames(3);
  ASSERT_NE(scene.FindDeep("ClosingPage"), nullptr) << "nothing closes it without the key";
  engine->input().BackPressed();
  Frames(1);
  EXPECT_EQ(scene.FindDeep("ClosingPage"), nullptr);
  EXPECT_NE(scene.FindDeep("Page0"), nullptr);
}

// The real menu: what a fresh player and a player at level 7 find in the bar, pressed as the
// pointer presses it.
class MenuBar : public PlayerAtLevel {
 protected:
  void Open(int lastLevel) {
    OpenAt(lastLevel);
    engine->scenes().LoadNow(events::SceneNames::kMainMenu);
    Frames(1);
  }
  // Captures the state anew at each call and returns a copy, so a result held across a tap is out
  // of date and must be fetched again.
  nlohmann::json Navigation() {
    return platform::StateDump::Capture(*engine)["state"]["menu"]["navigation"];
  }
  // Presses at the node's place on screen through the input system, not by calling the button, so
  // whatever lies there receives the press. Down and up fall in separate frames. A failed ASSERT
  // here leaves Tap, not the calling test.
  void Tap(const std::string& node) {
    platform::Scene& scene = *engine->scenes().ActiveScene();
    auto* canvas = scene.FindRoot("Canvas")->GetComponent<platform::Canvas>();
    platform::GameObject* target = scene.FindDeep(node);
    ASSERT_NE(target, nullptr) << node;
    const platform::Vec2 at = canvas->WorldToScreen(target->transform().Position().xy());
    engine->input().PointerDown(at);
    Frames(1);
    engine->input().PointerUp(at);
    Frames(1);
  }
  // World position, so nodes under different parents can be compared. The node must exist, as the
  // lookup is used directly.
  float X(const std::string& node) {
    return engine->scenes().ActiveScene()->FindDeep(node)->transform().Position().x;
  }
};

TEST_F(MenuBar, AFreshPlayerHasTheMapAndTheSettingsWithTheWordsLocked) {
  Open(1);
  nlohmann::json nav = Navigation();
  EXPECT_EQ(nav["page"], "MapPage");
  for (const auto& b : nav["buttons"]) {
    SCOPED_TRACE(b.dump());
    // Compares two truth values: the words button must be locked and every other button must not
    // be.
    EXPECT_EQ(b["locked"], b["name"] == "WordsButton");
    EXPECT_FALSE(b["pulsing"]) << "nothing pulses on the page already on screen";
  }
  EXPECT_NEAR(X("MapPage"), 0, 0.5f);
  EXPECT_GT(X("MapButton"), X("WordsButton")) << "right to left: the map first";
  EXPECT_GT(X("WordsButton"), X("SettingsButton"));
  Tap("WordsButton");
  // Forty frames are about 0.67 s, longer than the half-second slide, so a page that was going to
  // move would have arrived.
  Frames(40);
  EXPECT_EQ(Navigation()["page"], "MapPage");
  EXPECT_NEAR(X("MapPage"), 0, 0.5f);
  Tap("SettingShortcut");
  Frames(40);
  EXPECT_EQ(Navigation()["page"], "SettingsPage");
  EXPECT_NEAR(X("SettingsPage"), 0, 0.5f);
}

TEST_F(MenuBar, EachPageOpensAtItsLevelAndSlidesInFromItsButtonsSide) {
  Open(scenes::MenuMaterial::kWordsOpens);
  nlohmann::json nav = Navigation();
  for (const auto& b : nav["buttons"]) {
    SCOPED_TRACE(b.dump());
    EXPECT_FALSE(b["locked"]);
    EXPECT_EQ(b["pulsing"], b["name"] == "WordsButton") << "the words page opens at this level";
  }
  EXPECT_LT(X("WordsPage"), X("MapPage") - 100) << "the words page waits on the left";
  Tap("WordsButton");
  Frames(40);
  nav = Navigation();
  EXPECT_EQ(nav["page"], "WordsPage");
  // The button list is indexed by page number here. The press has ended the pulse that was
  // expected before the tap.
  EXPECT_FALSE(nav["buttons"][scenes::MenuMaterial::kWordsPage]["pulsing"]);
  EXPECT_NEAR(X("WordsPage"), 0, 0.5f);
  EXPECT_NEAR(X("HighlightBar"), X("WordsButton"), 0.5f);

  // Returns to the map first, because the settings shortcut tapped next is the map's corner
  // button.
  Tap("MapButton");
  Frames(40);
  Tap("SettingShortcut");
  Frames(40);
  EXPECT_EQ(Navigation()["page"], "SettingsPage") << "the map's corner button opens the settings";
  EXPECT_NEAR(X("SettingsPage"), 0, 0.5f);
}

// The pictures the game loads are the sources under data/menu and data/pause, byte for byte.
TEST(MenuArt, ShippedPicturesAreTheirSources) {
  const std::filesystem::path root(QW_SOURCE_DIR);
  // The number beside each folder is how many pictures it must hold. Without that count an empty
  // folder would pass, having compared nothing.
  for (const auto& [folder, pictures] : {std::pair{"menu", 6}, std::pair{"pause", 10}}) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "data" / folder)) {
      const std::string name = entry.path().filename().string();
      SCOPED_TRACE(name);
      const std::string source = platform::ReadFile(entry.path());
      // Each source has two copies to match, one in the game's resources and one in the test
      // fixtures, so a changed picture must be copied to both.
      EXPECT_EQ(platform::ReadFile(root / "resources/Image" / folder / name), source);
      EXPECT_EQ(platform::ReadFile(root / "tests/fixtures/game/resources/Image" / folder / name),
                source);
      ++count;
    }
    EXPECT_EQ(count, pictures) << folder;
  }
}

}  // namespace
