/*
 * Drives a Button by hand, without an event system or an engine loop, and checks its clicks, tint,
 * press scale and listener list. The fixture builds a canvas root with one child that carries an
 * Image and the button; Play calls the pointer handlers directly and Frame stands for one engine
 * tick. Clicks are seen through a counter bumped by an onClick listener, tints through the Image's
 * colour. The last test builds its own node, because a listener destroys it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// Lets the test play the engine's part in running Update.
struct TestButton : Button {
  using Button::Update;
};

void ExpectColor(Color got, Color want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-4) << what;
  EXPECT_NEAR(got.g, want.g, 1e-4) << what;
  EXPECT_NEAR(got.b, want.b, 1e-4) << what;
  EXPECT_NEAR(got.a, want.a, 1e-4) << what;
}

// Multiplies channel by channel, alpha included. This is the tint rule the tests expect: shown
// colour = the graphic's own colour times the state colour.
Color Times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

class ButtonFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time is static state, so a time scale of 0 left by one test would otherwise reach the next.
    Time::Reset();
    GameObject* root = scene.CreateRoot("Canvas");
    root->EnsureRectTransform();
    node = root->CreateChild("Play");
    image = &node->AddComponent<Image>();
    // Set before the button is added, so kBase is the colour the tints are expected to build on.
    image->SetColor(kBase);
    button = &node->AddComponent<TestButton>();
    button->onClick.AddListener([this] { ++clicks; });
  }

  // Feeds pointer events by letter: E enter, X exit, D down, U up, C click.
  void Play(const std::string& events) {
    const PointerEventData e;
    for (char ch : events) {
      switch (ch) {
        case 'E':
          button->OnPointerEnter(e);
          break;
        case 'X':
          button->OnPointerExit(e);
          break;
        case 'D':
          button->OnPointerDown(e);
          break;
        case 'U':
          button->OnPointerUp(e);
          break;
        case 'C':
          button->OnPointerClick(e);
          break;
      }
    }
  }

  void Frame(float dt) {
    // Time moves first, so that Update sees this frame's dt.
    Time::Advance(dt);
    button->Update();
  }

  static constexpr Color kBase{1, 0.5f, 0.25f, 1};
  Scene scene{"button"};
  GameObject* node = nullptr;
  Image* image = nullptr;
  TestButton* button = nullptr;
  int clicks = 0;
};

struct ClickCase {
  const char* name;
  bool interactable;
  const char* events;
  int clicks;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ClickCase& k, std::ostream* os) {
  *os << k.name;
}

class ButtonClicks : public ButtonFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, ClicksOnlyForAPressReleasedOverIt) {
  button->SetInteractable(GetParam().interactable);
  Play(GetParam().events);
  EXPECT_EQ(clicks, GetParam().clicks);
}

// "EDXUC" and "EDXEUC" mark the boundary: leaving during a press costs the click only if the
// pointer is still outside at release. In "EDUCC" the first click uses up the press, so the second
// counts for nothing.
INSTANTIATE_TEST_SUITE_P(Button, ButtonClicks,
                         ::testing::Values(ClickCase{"Tap", true, "EDUC", 1},
                                           ClickCase{"TapWithoutHover", true, "DUC", 1},
                                           ClickCase{"NotInteractable", false, "EDUC", 0},
                                           ClickCase{"ReleasedOutside", true, "EDXUC", 0},
                                           ClickCase{"LeftAndCameBack", true, "EDXEUC", 1},
                                           ClickCase{"ClickWithoutPress", true, "EC", 0},
                                           ClickCase{"SecondClickNeedsSecondPress", true, "EDUCC",
                                                     1},
                                           ClickCase{"TwoTaps", true, "EDUCDUC", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonFixture, DisablingMidPressCancelsTheClick) {
  Play("ED");
  // Enabling again does not bring the press back, so the release and click that follow must not
  // count.
  button->SetInteractable(false);
  button->SetInteractable(true);
  Play("UC");
  EXPECT_EQ(clicks, 0);
  // Click() needs no press before it, but it does nothing once the node is inactive.
  button->Click();
  EXPECT_EQ(clicks, 1);
  node->SetActive(false);
  button->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, TintsTheGraphicByStateOverItsOwnColour) {
  // With no fade the tint lands at once, so this test needs no Frame calls.
  button->fadeDuration = 0;
  Play("E");
  ExpectColor(image->color(), Times(kBase, button->highlightedColor), "highlighted");
  Play("D");
  ExpectColor(image->color(), Times(kBase, button->pressedColor), "pressed");
  Play("UX");
  // Expecting plain kBase also requires normalColor to leave the colour unchanged when multiplied
  // in.
  ExpectColor(image->color(), kBase, "normal");
  button->SetInteractable(false);
  EXPECT_EQ(button->state(), Button::State::Disabled);
  ExpectColor(image->color(), Times(kBase, button->disabledColor), "disabled");
  Play("ED");  // a disabled button ignores the pointer
  ExpectColor(image->color(), Times(kBase, button->disabledColor), "disabled after press");
}

TEST_F(ButtonFixture, FadesBetweenStatesInUnscaledTime) {
  Time::SetTimeScale(0);  // a paused game still animates its menus
  button->SetInteractable(false);
  ExpectColor(image->color(), kBase, "fade starts from the current colour");
  // The fade duration keeps its default here. Half the fade after 0.05 s and the end after 0.10 s
  // pin that default to 0.1 s.
  Frame(0.05f);
  ExpectColor(image->color(), Times(kBase, Lerp(button->normalColor, button->disabledColor, 0.5f)),
              "halfway");
  Frame(0.05f);
  ExpectColor(image->color(), Times(kBase, button->disabledColor), "done");
  Frame(0.05f);
  ExpectColor(image->color(), Times(kBase, button->disabledColor), "stays");
}

TEST_F(ButtonFixture, ColourSetFromOutsideBecomesTheNewBase) {
  button->fadeDuration = 0;
  button->SetInteractable(false);
  const Color red{1, 0, 0, 1};
  image->SetColor(red);
  // The new colour is expected to be picked up and tinted by the next Update, not at the moment it
  // is set.
  Frame(0.016f);
  ExpectColor(image->color(), Times(red, button->disabledColor), "retinted");
  button->SetInteractable(true);
  ExpectColor(image->color(), red, "back to the new base");
}

TEST_F(ButtonFixture, PressScaleIsOptInAndRestored) {
  node->transform().SetLocalScale({2, 2, 1});
  Play("ED");
  // With pressedScale at its default, a press leaves the scale alone.
  EXPECT_EQ(node->transform().LocalScale(), (Vec3{2, 2, 1}));
  Play("U");
  button->pressedScale = 0.95f;
  Play("D");
  // 2 * 0.95 = 1.9 in x and y, while z keeps its 1.
  EXPECT_EQ(node->transform().LocalScale(), (Vec3{1.9f, 1.9f, 1}));
  Play("X");
  EXPECT_EQ(node->transform().LocalScale(), (Vec3{2, 2, 1}));
}

TEST_F(ButtonFixture, ListenersCanChangeTheListWhileBeingCalled) {
  std::vector<std::string> calls;
  int second = 0;
  button->onClick.RemoveAllListeners();
  // The id is captured by reference because it is known only after the second AddListener. On the
  // first click the removed listener is not reached and the added one has to wait for the next
  // click. The second click removes the same id again, which must be harmless.
  button->onClick.AddListener([&] {
    calls.push_back("first");
    button->onClick.RemoveListener(second);
    button->onClick.AddListener([&] { calls.push_back("added"); });
  });
  second = button->onClick.AddListener([&] { calls.push_back("second"); });
  button->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  button->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(ButtonLifetime, ListenerMayDestroyTheButton) {
  auto node = std::make_unique<GameObject>("Quit");
  auto& button = node->AddComponent<Button>();
  bool laterCalled = false;
  // Resetting node destroys the button and its listener list while that list is being called. From
  // here on the test may look only at node and laterCalled, since the button reference dangles.
  button.onClick.AddListener([&] { node.reset(); });
  button.onClick.AddListener([&] { laterCalled = true; });
  const PointerEventData e;
  button.OnPointerDown(e);
  button.OnPointerUp(e);
  button.OnPointerClick(e);
  EXPECT_EQ(node, nullptr);
  EXPECT_FALSE(laterCalled);
}

}  // namespace
