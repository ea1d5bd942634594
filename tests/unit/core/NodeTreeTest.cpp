/*
 * Builds small scenes and checks when component hooks fire, how a node's placement changes under a
 * new parent, and how a rectangle follows from its anchors. Probe components append to a log that
 * the fixture publishes through a file-wide pointer, so call order can be compared with a list of
 * strings. Destruction is queued, so the tests that destroy nodes call FlushDestroyed before
 * looking at the result. The rectangle tests need no hooks and create their own scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {

// Null outside a NodeTree test; Note checks this, so a hook that fires with no log attached
// records nothing.
std::vector<std::string>* g_log = nullptr;

class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}

 protected:
  void Awake() override { Note(".Awake"); }
  void OnEnable() override { Note(".OnEnable"); }
  void OnDisable() override { Note(".OnDisable"); }
  void OnDestroy() override { Note(".OnDestroy"); }

 private:
  void Note(const char* hook) {
    if (g_log) g_log->push_back(tag_ + hook);
  }
  std::string tag_;
};

class NodeTree : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  // Detaches the log before the fixture's members are destroyed, so hooks fired while the scene
  // goes away are not recorded.
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  Scene scene{"test"};
};

TEST_F(NodeTree, HooksFollowActivityAndDestroyWaitsForTheEndOfTheFrame) {
  GameObject* parent = scene.CreateRoot("parent");
  GameObject* child = parent->CreateChild("child");
  child->SetActive(false);
  child->AddComponent<Probe>("c");
  EXPECT_TRUE(log.empty()) << "an inactive node does not wake its components";

  // The first activation brings Awake and OnEnable. Switching the parent off and on then gives the
  // child OnDisable and OnEnable, but no second Awake.
  child->SetActive(true);
  parent->SetActive(false);
  parent->SetActive(true);
  child->Destroy();
  EXPECT_EQ(parent->ChildCount(), 1u) << "destroy is deferred";
  scene.FlushDestroyed();
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable",
                                           "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(NodeTree, LoadingSceneWakesComponentsOnlyAtTheEnd) {
  scene.BeginLoading();
  scene.CreateRoot("a")->AddComponent<Probe>("a");
  EXPECT_TRUE(log.empty());
  scene.EndLoading();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(NodeTree, DestroyingAParentTakesItsSubtreeAndIgnoresQueuedChildren) {
  GameObject* parent = scene.CreateRoot("parent");
  GameObject* child = parent->CreateChild("child");
  child->AddComponent<Probe>("c");
  parent->AddComponent<Probe>("p");
  // The flush can reach the child twice, from its own request and through the parent's subtree,
  // yet OnDestroy must run once.
  child->Destroy();
  parent->Destroy();
  scene.FlushDestroyed();
  EXPECT_TRUE(scene.roots().empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), "c.OnDestroy"), 1);
}

TEST_F(NodeTree, SetParentKeepsWorldPlacementOrLocalValues) {
  GameObject* a = scene.CreateRoot("a");
  a->transform().SetLocalPosition({100, 50});
  a->transform().SetLocalScale({2, 2, 1});
  GameObject* b = scene.CreateRoot("b");
  b->transform().SetLocalPosition({10, 10});

  // Keeping the world place means undoing the new parent's offset and scale: local x becomes (10 -
  // 100) / 2 = -45, and the local scale halves so that 2 * 0.5 = 1.
  b->SetParent(a, true);
  EXPECT_NEAR(b->transform().Position().x, 10, 1e-4);
  EXPECT_NEAR(b->transform().LocalPosition().x, -45, 1e-4);
  EXPECT_NEAR(b->transform().LossyScale().x, 1, 1e-4);

  GameObject* c = scene.CreateRoot("c");
  c->transform().SetLocalPosition({10, 0});
  // Local values stay as they are, so the node moves in the world: 100 + 2 * 10 = 120.
  c->SetParent(a, false);
  EXPECT_NEAR(c->transform().Position().x, 120, 1e-4);
  // c already sits below a, so this would close a loop in the tree.
  EXPECT_THROW(a->SetParent(c), std::logic_error);
}

TEST_F(NodeTree, FindByPathAndDepth) {
  GameObject* root = scene.CreateRoot("Canvas");
  root->CreateChild("Board")->CreateChild("Tile")->CreateChild("Letter");
  EXPECT_EQ(scene.Find("Canvas/Board/Tile/Letter")->name(), "Letter");
  EXPECT_EQ(scene.FindDeep("Tile")->name(), "Tile");
  EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);
}

TEST(RectTransform, AnchorsPivotAndSizeGiveThePlaceInTheParent) {
  Scene scene("rects");
  GameObject* parent = scene.CreateRoot("parent");
  parent->EnsureRectTransform().SetSizeDelta({400, 200});
  GameObject* child = parent->CreateChild("child");
  RectTransform& rect = *child->rectTransform();

  struct Case {
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vec2 size, pivotInParent;
  };
  // Places are measured from the middle of the 400 x 200 parent. Where the anchors span it,
  // sizeDelta is added to the span: 400 - 20 = 380. Where they meet in a point, it is the size
  // itself, and the anchored position is an offset from that point: the top left (-200, 100) plus
  // (10, -10) gives (-190, 90).
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {0, 0}, {50, 20}, {0, 0}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {380, 180}, {0, 0}},
      {{0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -10}, {100, 40}, {-190, 90}},
      {{1, 0}, {1, 0}, {1, 0}, {100, 40}, {0, 0}, {100, 40}, {200, -100}},
  };
  for (const Case& c : cases) {
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchored);
    EXPECT_EQ(rect.Size(), c.size);
    EXPECT_EQ(rect.PivotInParent(), c.pivotInParent);
  }
  // The insets run left, bottom, right, top: the width is 400 - 10 - 30 = 360 and the height 200 -
  // 20 - 40 = 140. Corner 0 is the bottom left, corner 2 the top right.
  rect.Stretch(10, 20, 30, 40);
  EXPECT_EQ(rect.Size(), Vec2(360, 140));
  const auto corners = rect.WorldCorners();
  EXPECT_EQ(corners[0], Vec2(-190, -80));
  EXPECT_EQ(corners[2], Vec2(170, 60));
}

TEST(RectTransform, MovingAUiNodeGoesThroughItsAnchoredPosition) {
  Scene scene("rects");
  GameObject* parent = scene.CreateRoot("parent");
  parent->EnsureRectTransform().SetSizeDelta({400, 200});
  GameObject* child = parent->CreateChild("child");
  // Anchored to the parent's bottom left at (-200, -100), a local place of (-150, -50) is (50, 50)
  // away from the anchor.
  child->rectTransform()->SetAnchors({0, 0}, {0, 0});
  child->transform().SetLocalPosition({-150, -50, 3});
  EXPECT_EQ(child->rectTransform()->anchoredPosition(), Vec2(50, 50));
  EXPECT_EQ(child->transform().LocalPosition(), Vec3(-150, -50, 3));
  // The left edge moves from -200 to -300 while the anchored x stays 50, hence -250.
  parent->rectTransform()->SetSizeDelta({600, 200});
  EXPECT_EQ(child->transform().LocalPosition().x, -250) << "anchors follow the parent's size";
}

}  // namespace
