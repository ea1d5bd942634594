#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RenderContext.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  std::vector<std::string> calls;
  void OnPointerEnter(const PointerEventData&) override { calls.push_back("enter"); }
  void OnPointerExit(const PointerEventData&) override { calls.push_back("exit"); }
  void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { calls.push_back("up"); }
  void OnPointerClick(const PointerEventData&) override { calls.push_back("click"); }
};

struct Fixture : ::testing::Test {
  Scene scene{"ui"};
  Canvas* canvas = nullptr;
  void SetUp() override {
    GameObject* root = scene.CreateRoot("Canvas");
    root->EnsureRectTransform();
    canvas = &root->AddComponent<Canvas>();
    canvas->Fit({360, 640});  // half the reference size: scale 0.5
  }
  // Size is in canvas units, so it covers half as many pixels here. The anchor is a fraction of
  // the parent and the offset from it is zero.
  RoundedRect& Box(GameObject& parent, std::string name, Vec2 anchor, Vec2 size) {
    GameObject* node = parent.CreateChild(std::move(name));
    node->rectTransform()->Place(anchor, {0, 0}, size);
    return node->AddComponent<RoundedRect>();
  }
};

TEST_F(Fixture, FitScalesTheReferenceWidthToTheViewport) {
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  EXPECT_EQ(canvas->gameObject().rectTransform()->Size(), Vec2(720, 1280));
  EXPECT_EQ(canvas->WorldToScreen({0, 0}), Vec2(180, 320));
  // World units are pixels from the centre with y up, while screen y runs down from the top-left
  // corner: 0 - 180 = -180 and 320 - 0 = 320.
  EXPECT_EQ(canvas->ScreenToWorld({0, 0}), Vec2(-180, 320));
}

TEST_F(Fixture, RaycastFindsTheTopmostTargetAndHonoursClippingAndActivity) {
  auto& back = Box(canvas->gameObject(), "back", {0.5f, 0.5f}, {400, 400});
  auto& front = Box(back.gameObject(), "front", {0.5f, 0.5f}, {100, 100});
  EXPECT_EQ(canvas->Raycast({180, 320})->graphic, &front);
  // front spans 50 pixels, 155 to 205, and back spans 200, 80 to 280, so x = 260 hits back alone.
  EXPECT_EQ(canvas->Raycast({180 + 80, 320})->graphic, &back) << "outside front, inside back";
  front.raycastTarget = false;
  EXPECT_EQ(canvas->Raycast({180, 320})->graphic, &back);
  // Switching off the parent takes front out of the raycast too.
  back.gameObject().SetActive(false);
  EXPECT_FALSE(canvas->Raycast({180, 320}).has_value());
}

TEST_F(Fixture, DrawListTintsAndSkipsTransparentGraphics) {
  auto& a = Box(canvas->gameObject(), "a", {0.5f, 0.5f}, {100, 100});
  auto& b = Box(canvas->gameObject(), "b", {0.5f, 0.5f}, {100, 100});
  a.SetColor({1, 0, 0, 0.5f});
  // b's alpha of zero must leave no draw command at all, which is why one command is expected for
  // two boxes.
  b.SetAlpha(0);
  RenderContext context(nullptr, nullptr);
  DrawList list;
  canvas->BuildDrawList(list, context);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_FLOAT_EQ(list.vertices.front().color.a, 0.5f);
  // A 100-unit box at scale 0.5 spans 50 pixels around the centre.
  float minX = 1e9f, maxX = -1e9f;
  for (const Vertex& v : list.vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
  }
  // 180 - 25 = 155 and 180 + 25 = 205. Vertices placed outside the box, for a soft edge say, would
  // widen the span and fail here.
  EXPECT_NEAR(minX, 155, 1e-3);
  EXPECT_NEAR(maxX, 205, 1e-3);
}

class CountingText : public ITextRasterizer {
 public:
  Bitmap Render(const std::string& utf8, const TextStyle&) override {
    rendered.push_back(utf8);
    return {};
  }
  TextExtent Measure(const std::string& utf8, const TextStyle& style) override {
    return {{static_cast<float>(utf8.size()) * style.size * 0.5f, style.size}};
  }
  std::vector<std::string> rendered;
};

// A hidden panel's labels are drawn ahead, a few a frame; showing it draws none of them again,
// and one changed meanwhile is drawn anew.
TEST_F(Fixture, AHiddenPanelsLabelsAreDrawnAheadAFewAFrame) {
  GameObject* panel = canvas->gameObject().CreateChild("panel");
  panel->EnsureRectTransform().Stretch();
  std::vector<Text*> labels;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    GameObject* node = panel->CreateChild(name);
    node->EnsureRectTransform().Place({0.5f, 0.5f}, {0, 0}, {300, 60});
    labels.push_back(&node->AddComponent<Text>());
    labels.back()->SetText(name);
  }
  panel->SetActive(false);
  CountingText text;
  RenderContext context(nullptr, &text);
  DrawList list;
  canvas->PrepareHidden(*panel);
  std::vector<std::size_t> perFrame;
  for (int frame = 0; frame < 4; ++frame) {
    const std::size_t before = text.rendered.size();
    canvas->BuildDrawList(list, context);
    perFrame.push_back(text.rendered.size() - before);
  }
  EXPECT_EQ(perFrame, (std::vector<std::size_t>{2, 2, 1, 0}));
  EXPECT_TRUE(list.commands.empty());

  labels[1]->SetText("B");
  text.rendered.clear();
  panel->SetActive(true);
  canvas->BuildDrawList(list, context);
  EXPECT_EQ(text.rendered, std::vector<std::string>{"B"});
}

// Labels beside the screen (a page next to the one shown) are left out of the frame that first
// draws them and made a few a frame after; one that may run past its rect is made at once.
TEST_F(Fixture, LabelsOffTheScreenAreMadeAFewAFrameLater) {
  auto label = [&](const char* name, Vec2 at) -> Text& {
    GameObject* node = canvas->gameObject().CreateChild(name);
    node->EnsureRectTransform().Place({0.5f, 0.5f}, at, {300, 60});
    auto& text = node->AddComponent<Text>();
    text.SetText(name);
    return text;
  };
  label("on", {0, 0});
  for (const char* name : {"a", "b", "c"}) label(name, {1440, 0});
  label("runs", {1440, 200}).overflow = Text::Overflow::Visible;
  CountingText text;
  RenderContext context(nullptr, &text);
  DrawList list;
  std::vector<std::vector<std::string>> perFrame;
  for (int frame = 0; frame < 3; ++frame) {
    text.rendered.clear();
    canvas->BuildDrawList(list, context);
    perFrame.push_back(text.rendered);
  }
  using Names = std::vector<std::string>;
  EXPECT_EQ(perFrame, (std::vector<Names>{{"on", "runs"}, {"a", "b"}, {"c"}}));
  // Brought into view, none is made again.
  canvas->gameObject().Child(1)->rectTransform()->SetAnchoredPosition({0, 100});
  text.rendered.clear();
  canvas->BuildDrawList(list, context);
  EXPECT_TRUE(text.rendered.empty());
}

TEST_F(Fixture, ClickNeedsPressAndReleaseOnTheSameHandler) {
  auto& a = Box(canvas->gameObject(), "a", {0.25f, 0.5f}, {200, 200});
  auto& b = Box(canvas->gameObject(), "b", {0.75f, 0.5f}, {200, 200});
  auto& ra = a.gameObject().AddComponent<Recorder>();
  auto& rb = b.gameObject().AddComponent<Recorder>();
  EventSystem events;
  Input input;
  const std::vector<Canvas*> canvases{canvas};
  // Process has to see the input gathered since the last BeginFrame, so BeginFrame comes after it.
  auto frame = [&] {
    events.Process(input, canvases);
    input.BeginFrame();
  };
  // Canvas units are half a pixel here: the boxes stand 90 pixels left and right of the centre.
  const Vec2 overA = canvas->WorldToScreen({-90, 0}), overB = canvas->WorldToScreen({90, 0});

  input.PointerMoved(overA);
  frame();
  input.PointerDown(overA);
  frame();
  input.PointerUp(overA);
  frame();
  EXPECT_EQ(ra.calls, (std::vector<std::string>{"enter", "down", "up", "click"}));

  ra.calls.clear();
  input.PointerDown(overA);
  frame();
  input.PointerMoved(overB);
  frame();
  input.PointerUp(overB);
  frame();
  // There is no second "enter", because the pointer never left a after the first click. The
  // release goes to a, which took the press, although the pointer is over b by then.
  EXPECT_EQ(ra.calls, (std::vector<std::string>{"down", "exit", "up"}))
      << "no click when released elsewhere";
  EXPECT_EQ(rb.calls, (std::vector<std::string>{"enter"}));
}

// A canvas on an inner node (a popup inside a page) draws and takes presses in its own order,
// over a root canvas of a lower order that the page's own canvas lies under.
TEST_F(Fixture, AnInnerCanvasDrawsAndTakesPressesInItsOwnOrder) {
  GameObject* other = scene.CreateRoot("Other");
  other->EnsureRectTransform();
  auto& overlay = other->AddComponent<Canvas>();
  overlay.sortingOrder = 5;
  overlay.Fit({360, 640});
  auto& cover = Box(*other, "cover", {0.5f, 0.5f}, {720, 1280});

  auto& popup = Box(canvas->gameObject(), "popup", {0.5f, 0.5f}, {200, 200});
  auto& inner = popup.gameObject().AddComponent<Canvas>();
  inner.sortingOrder = 10;
  inner.Fit({360, 640});
  ASSERT_EQ(Canvas::NestedCanvases().size(), 1u);
  std::vector<Canvas*> drawn{canvas, &overlay, &inner};  // in sorting order
  const Vec2 middle{180, 320};
  auto top = EventSystem::RaycastTopmost(middle, drawn);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->graphic, &popup) << "over the canvas of order 5";
  EXPECT_FALSE(canvas->Raycast(middle)) << "its own root no longer holds it";
  EXPECT_EQ(&EventSystem::RaycastTopmost({10, 10}, drawn)->graphic->gameObject(),
            &cover.gameObject());
  // Drawn by itself: its mesh is in its own list, not in its root's.
  RenderContext context(nullptr, nullptr);
  DrawList own, root;
  inner.BuildDrawList(own, context);
  canvas->BuildDrawList(root, context);
  EXPECT_EQ(own.commands.size(), 1u);
  EXPECT_TRUE(root.commands.empty());
  popup.gameObject().SetActive(false);
  EXPECT_TRUE(Canvas::NestedCanvases().empty());
}

// A card rising into place moves its button from under a still finger: the press counts where
// the button's rect passed while held, and nowhere else.
TEST_F(Fixture, APressOnAMovingControlCountsWithinTheGroundItSwept) {
  auto& dim = Box(canvas->gameObject(), "dim", {0.5f, 0.5f}, {720, 1280});
  auto& close = Box(canvas->gameObject(), "close", {0.5f, 0.5f}, {100, 100});
  auto& recorder = close.gameObject().AddComponent<Recorder>();
  dim.gameObject().AddComponent<Recorder>();
  EventSystem events;
  Input input;
  const std::vector<Canvas*> canvases{canvas};
  auto frame = [&] {
    events.Process(input, canvases);
    input.BeginFrame();
  };
  // Pixels from the centre; the button is 50 pixels square (canvas units are half a pixel).
  const Vec2 finger = canvas->WorldToScreen({0, -20});
  struct Case {
    float risesBy;  // canvas units the button moves up while held
    Vec2 release;   // where the finger lifts
    bool clicks;
  };
  for (const Case& c : {Case{80, {0, -20}, true}, Case{30, {10, 30}, true},
                        Case{80, {0, -60}, false}, Case{0, {100, 0}, false}}) {
    recorder.calls.clear();
    close.rectTransform()->SetAnchoredPosition({0, 0});
    input.PointerDown(finger);
    frame();
    close.rectTransform()->SetAnchoredPosition({0, c.risesBy});
    input.PointerUp(canvas->WorldToScreen(c.release));
    frame();
    const bool clicked =
        std::find(recorder.calls.begin(), recorder.calls.end(), "click") != recorder.calls.end();
    EXPECT_EQ(clicked, c.clicks) << "rises " << c.risesBy << ", lifts at " << c.release.x << ","
                                 << c.release.y;
  }
}

TEST_F(Fixture, HandlersMayDestroyTheirNodeWhileCalled) {
  auto& a = Box(canvas->gameObject(), "a", {0.5f, 0.5f}, {200, 200});
  struct Destroyer : Component, IPointerDownHandler {
    // Destroy runs inside the handler, while the event system is still delivering the press; the
    // test then calls FlushDestroyed before the release arrives.
    void OnPointerDown(const PointerEventData&) override { gameObject().Destroy(); }
  };
  a.gameObject().AddComponent<Destroyer>();
  EventSystem events;
  Input input;
  input.PointerDown(canvas->WorldToScreen({0, 0}));
  events.Process(input, {canvas});
  scene.FlushDestroyed();
  input.BeginFrame();
  input.PointerUp(canvas->WorldToScreen({0, 0}));
  events.Process(input, {canvas});  // must not touch the destroyed node
  EXPECT_EQ(canvas->gameObject().ChildCount(), 0u);
}

}  // namespace
