/*
 * Drives a scroll view by hand, feeding it pointer events and stepping a simulated clock, then
 * reads the content's anchored y as the scroll offset. The fixture builds a canvas, list, viewport
 * and content, with 1200 units of travel between the ends. A frame advances the clock first and
 * updates the view second, so results depend on the simulated time and not on the machine. A
 * second fixture replaces the fixed content height by laid-out rows to test scrolling to a given
 * node.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace {

// Makes Update public, so the fixture can run a frame without an engine loop.
struct TestScrollRect : ScrollRect {
  using ScrollRect::Update;
};

constexpr float kFrame = 1.0f / 60;

// A 400 x 800 vertical list whose content is 2000 high, top edge at the top of the view. The
// world origin is the middle of the view, so content y 0 shows the top and 1200 the bottom.
class ScrollFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is shared by the whole process, so it is reset to keep one test's time out of the
    // next.
    Time::Reset();
    GameObject* root = scene.CreateRoot("Canvas");
    root->EnsureRectTransform().SetSizeDelta({400, 800});
    GameObject* node = root->CreateChild("List");
    node->rectTransform()->Stretch();
    viewport = node->CreateChild("Viewport");
    viewport->rectTransform()->Stretch();
    content = viewport->CreateChild("Content");
    // Anchored along the viewport's top edge with its pivot there too, so the height is
    // sizeDelta.y, the width follows the viewport, and a positive anchored y is the distance
    // scrolled down the list.
    content->rectTransform()->SetAnchors({0, 1}, {1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    content->rectTransform()->SetSizeDelta({0, 2000});
    content->rectTransform()->SetAnchoredPosition({0, 0});
    scroll = &node->AddComponent<TestScrollRect>();
    scroll->horizontal = false;
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
  }

  float Y() const { return content->rectTransform()->anchoredPosition().y; }
  void SetY(float y) { content->rectTransform()->SetAnchoredPosition({0, y}); }

  void Frame(float dt = kFrame) {
    Time::Advance(dt);
    scroll->Update();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  static PointerEventData At(float worldY) {
    PointerEventData e;
    e.worldPosition = {0, worldY};
    return e;
  }
  // Drags the pointer by `dy` world units, one step per frame.
  void Drag(float dy, int steps) {
    scroll->OnBeginDrag(At(0));
    for (int i = 1; i <= steps; ++i) {
      scroll->OnDrag(At(dy * static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
    scroll->OnEndDrag(At(dy));
  }

  Scene scene{"scroll"};
  GameObject* viewport = nullptr;
  GameObject* content = nullptr;
  TestScrollRect* scroll = nullptr;
};

TEST_F(ScrollFixture, ViewportClipsItsChildren) {
  EXPECT_NE(viewport->GetComponent<IClipper>(), nullptr);
}

TEST_F(ScrollFixture, NormalizedPositionMapsToContentPosition) {
  struct Case {
    float normalized, contentY;
  };
  // The offset is (1 - normalized) * 1200, so 0.25 gives 900. Values outside 0..1 stop at the
  // nearer end.
  for (Case k :
       {Case{1, 0}, Case{0, 1200}, Case{0.25f, 900}, Case{0.5f, 600}, Case{-1, 1200}, Case{2, 0}}) {
    scroll->SetVerticalNormalizedPosition(k.normalized);
    EXPECT_NEAR(Y(), k.contentY, 1e-3) << "normalized " << k.normalized;
  }
  for (float y : {0.0f, 300.0f, 1200.0f}) {
    SetY(y);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - y / 1200, 1e-5) << "y " << y;
  }
}

TEST_F(ScrollFixture, ShortContentRestsAtItsPivotEdge) {
  // At 300 high the content is shorter than the 800-high view, so there is no travel: both a
  // direct move and a drag must end at 0, the pivot's edge.
  content->rectTransform()->SetSizeDelta({0, 300});
  scroll->movementType = ScrollRect::MovementType::Clamped;
  SetY(50);
  Frame();
  EXPECT_FLOAT_EQ(Y(), 0);
  Drag(200, 4);
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollFixture, ClampedNeverLeavesTheBounds) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(-150, 3);  // pull the top edge down
  EXPECT_FLOAT_EQ(Y(), 0);
  // 100 units are left before the end, so a drag of 400 must stop at 1200.
  SetY(1100);
  Drag(400, 4);
  EXPECT_FLOAT_EQ(Y(), 1200);
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), 1200);
}

TEST_F(ScrollFixture, ElasticStretchesThenSpringsBackWithoutOvershoot) {
  scroll->OnBeginDrag(At(0));
  scroll->OnDrag(At(-100));
  // Pulled 100 past the top of an 800-high view, the content follows a little over half way.
  const float rubber = (1 - 1 / (100 * 0.55f / 800 + 1)) * 800;
  // With these numbers 100 * 0.55 / 800 is 0.06875, which makes the stretch about 51.5. It is
  // negative because the content hangs below its resting place.
  EXPECT_NEAR(Y(), -rubber, 1e-3);
  scroll->OnEndDrag(At(-100));
  float last = Y();
  // One simulated second. The offset may only rise, and never above 0, so a spring that swings
  // past its rest fails here even if it settles later.
  for (int i = 0; i < 60; ++i) {
    Frame();
    EXPECT_GE(Y(), last) << "frame " << i;
    EXPECT_LE(Y(), 0) << "frame " << i;
    last = Y();
  }
  EXPECT_NEAR(Y(), 0, 1e-3);
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollFixture, InertiaGlidesAndDecays) {
  SetY(300);
  Drag(150, 15);  // 600 units a second upwards
  const float v0 = scroll->velocity().y;
  // Just a lower bound, because the measured speed need not have reached the pointer's 600.
  ASSERT_GT(v0, 300);
  const float released = Y();
  Frames(60);
  // After one second 0.135 of the speed is left, within one percent of the starting speed.
  EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 0.01f);
  EXPECT_GT(Y(), released + 100);
  Frames(600);
  // The speed must become exactly zero and not just shrink, otherwise the content would keep
  // creeping. Resting short of 1200 shows that the decay stopped it, not the end of the list.
  EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
  const float rest = Y();
  Frames(10);
  EXPECT_EQ(Y(), rest);
  EXPECT_LT(rest, 1200);
}

TEST_F(ScrollFixture, NoGlideWithoutInertiaOrAfterATouch) {
  scroll->inertia = false;
  SetY(300);
  Drag(150, 15);
  const float released = Y();
  Frames(10);
  EXPECT_EQ(Y(), released);

  scroll->inertia = true;
  Drag(150, 15);
  ASSERT_GT(scroll->velocity().y, 0);
  // A touch alone, with no drag following, has to stop the glide.
  scroll->OnPointerDown(At(0));
  const float touched = Y();
  Frames(10);
  EXPECT_EQ(Y(), touched);
}

// A notch away from the user shows what lies above; the glide covers about the sensitivity per
// notch (frame steps lose a few percent),
// the view jumps that far at once without inertia, and never past the ends.
TEST_F(ScrollFixture, WheelNotchesGlideBySensitivityWithinTheEnds) {
  struct Case {
    bool inertia;
    float start;
    float notches;
    float rest;
  };
  // A notch is worth 160 units: 600 - 2 * 160 = 280 and 600 + 160 = 760. The last two cases would
  // reach -380 and 1740 and are held at 0 and 1200.
  const std::vector<Case> cases = {{true, 600, 2, 280},
                                   {true, 600, -1, 760},
                                   {false, 600, 2, 280},
                                   {false, 100, 3, 0},
                                   {true, 1100, -4, 1200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.notches) + (c.inertia ? " notches gliding" : " notches at once"));
    scroll->inertia = c.inertia;
    // The cases share one view, so motion left from the previous case must end before the new
    // start is set.
    scroll->StopMovement();
    SetY(c.start);
    scroll->OnScroll(At(0), {0, c.notches});
    if (!c.inertia) {
      EXPECT_EQ(Y(), c.rest);
    }
    Frames(1);
    if (c.inertia) {
      EXPECT_NE(Y(), c.rest) << "still gliding";
    }
    Frames(900);
    // Allows four percent of the distance plus one unit: 13.8 for a move of 320.
    EXPECT_NEAR(Y(), c.rest, 0.04f * std::fabs(c.rest - c.start) + 1);
  }
}

TEST_F(ScrollFixture, ReportsMovesOncePerFrame) {
  std::vector<float> reported;
  scroll->onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p.y); });
  Frame();
  Frame();
  EXPECT_TRUE(reported.empty());
  // Moves the content without going through the scroll view, which must notice it in the next
  // frame and report 1 - 600 / 1200 = 0.5. The second frame sees no change and stays silent.
  SetY(600);
  Frame();
  Frame();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0], 0.5f, 1e-5);
}

// Twenty 100-high rows stacked by a column layout, sized by a fitter.
class ScrollListFixture : public ScrollFixture {
 protected:
  void SetUp() override {
    ScrollFixture::SetUp();
    // Clears the fixed height of the base fixture; the fitter now supplies 20 * 100 = 2000, so the
    // travel is 1200 again.
    content->rectTransform()->SetSizeDelta({0, 0});
    content->AddComponent<VerticalLayoutGroup>();
    content->AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) rows.push_back(content->CreateChild("Row" + std::to_string(i)));
  }
  std::vector<GameObject*> rows;
};

TEST_F(ScrollListFixture, ScrollToCentresARowWithinTheEdges) {
  struct Case {
    int row;
    float contentY;
  };
  // Row 10 spans 1000..1100 from the top: its middle meets the view's middle at 1050 - 400.
  for (Case k : {Case{10, 650}, Case{0, 0}, Case{19, 1200}, Case{4, 50}}) {
    scroll->ScrollTo(*rows[static_cast<std::size_t>(k.row)]);
    EXPECT_NEAR(Y(), k.contentY, 1e-3) << "row " << k.row;
  }
}

TEST_F(ScrollListFixture, ScrollToGlidesAndADragCancelsIt) {
  // With a duration the call itself moves nothing; the frames do. Half the time covers half the
  // way, 325 of 650.
  scroll->ScrollTo(*rows[10], 0.2f);
  EXPECT_EQ(Y(), 0);
  Frame(0.1f);
  EXPECT_NEAR(Y(), 325, 1e-3);
  Frame(0.1f);
  EXPECT_NEAR(Y(), 650, 1e-3);

  scroll->ScrollTo(*rows[0], 0.2f);
  Frame(0.1f);
  // Grabbing the content halfway must drop the rest of the glide, though the pointer has not moved
  // yet.
  scroll->OnBeginDrag(At(0));
  const float grabbed = Y();
  Frame(0.1f);
  EXPECT_EQ(Y(), grabbed);
}

TEST_F(ScrollListFixture, ScrollToRejectsNodesOutsideTheContent) {
  // The viewport is the content's parent, so it has no place within the content to scroll to.
  EXPECT_THROW(scroll->ScrollTo(*viewport), std::invalid_argument);
}

}  // namespace
