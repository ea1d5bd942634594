/*
 * Walks the real game from screen to screen at four window sizes and measures where each visible
 * label lands in pixels. The test drives the game with presses, words, level loads and a clock it
 * holds itself, and calls ExpectLabelsFit after each stop. That check asks TopLabels for the
 * labels in sight, which also refills the shared list of faces, so the two lists describe the same
 * moment. OnScreen turns both kinds of rect into pixel boxes, and the checks compare those boxes
 * with the panel, the screen and each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/LevelMapDataHandler.h"
#include "events/SceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/WallClock.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/Text.h"
#include "review/ReviewDay.h"
#include "review/ReviewSession.h"
#include "services/http/Manager.h"
#include "services/version/UpdateChecker.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

using namespace std::chrono_literals;

// The bounds start inside out, so the first point put through min and max replaces all four. Slack
// is in pixels and widens the outer box on each side: with slack 2, a box starting at 98 still
// counts as inside one starting at 100.
struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool Inside(const Box& outer, float slack) const {
    return x0 >= outer.x0 - slack && x1 <= outer.x1 + slack && y0 >= outer.y0 - slack &&
           y1 <= outer.y1 + slack;
  }
};

// A line of the fonts stands a little taller than its letters: a fifth above and below is air.
Box Ink(const Box& line) {
  // A line from 100 to 120 has 4 pixels of air at each end, so its ink runs from 104 to 116. The
  // width stays as it is.
  const float air = (line.y1 - line.y0) * 0.2f;
  return {line.x0, line.y0 + air, line.x1, line.y1 - air};
}

// Screen pixels of a rect given in the node's local space (the space of its LocalRect).
Box OnScreen(const platform::GameObject& node, const platform::Rect& part) {
  // The node needs a RectTransform and a Canvas to be found from it, since both are used without a
  // check.
  const platform::RectTransform& rect = *node.rectTransform();
  const platform::Rect local = rect.LocalRect();
  const auto c = rect.WorldCorners();  // lower-left, upper-left, upper-right, lower-right
  const auto* canvas = node.GetComponentInParent<platform::Canvas>();
  Box box;
  for (const float fx : {0.0f, 1.0f})
    for (const float fy : {0.0f, 1.0f}) {
      // The corner's place as a fraction of the node's own rect: with local x from -50 to 50, a
      // part from -20 to 20 gives 0.3 and 0.7. A part that sticks out gives fractions below 0 or
      // above 1, and so keeps its true size. An empty rect gives 0 instead of a division by zero.
      const float u = local.width > 0 ? (part.x + fx * part.width - local.x) / local.width : 0;
      const float v = local.height > 0 ? (part.y + fy * part.height - local.y) / local.height : 0;
      const platform::Vec2 world = c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
      const platform::Vec2 s = canvas->WorldToScreen(world);
      // Taking the minimum and maximum over all four corners keeps the box upright whichever way
      // the screen's y axis runs, and also when the node is turned.
      box = {std::min(box.x0, s.x), std::min(box.y0, s.y), std::max(box.x1, s.x),
             std::max(box.y1, s.y)};
    }
  return box;
}

// The nearest box above a node: the panel it belongs to (none: the screen).
const platform::GameObject* PanelOf(const platform::GameObject& node) {
  // Starts at the parent, so a button with its own rounded box belongs to the panel around it and
  // not to itself.
  const platform::GameObject* panel = node.parent();
  while (panel && !panel->GetComponent<platform::RoundedRect>()) panel = panel->parent();
  return panel;
}

// Visits a node before its children, and the children in order, which is what lets TopLabels count
// visits as draw order. An inactive node hides its whole subtree.
template <class F>
void Walk(const platform::GameObject& node, const F& f) {
  if (!node.activeSelf()) return;
  f(node);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Walk(*node.Child(i), f);
}

// Labels whose words come from the dictionary, in boxes of a fixed size: they may end in "…".
const std::set<std::string> kDictionaryContent = {"Meaning", "MeaningText", "Translation",
                                                  "WordMeaning", "Example"};

// Every screen of the game over the shipped content at one screen size, drawn with the fonts.
class LabelsFit : public WholeGameFixture, public ::testing::WithParamInterface<platform::Vec2> {
 protected:
  // Screen size, clock, renderer and fonts are put in place before OpenGame, so that the game
  // comes up with them. With no coins and five letter hints already used, the next hint is no
  // longer the free first one and cannot be paid for, which brings up the panel for missing coins.
  void SetUp() override {
    dir = FreshTestFolder("qw-labels-fit");
    const platform::Vec2 size = GetParam();
    platform::Screen::SetSize(size);
    platform::WallClock::Use([this] { return now; });
    const std::filesystem::path resources = std::filesystem::path(QW_SOURCE_DIR) / "resources";
    fonts = std::make_unique<platform::sdl::SdlTextRasterizer>(
        std::vector<std::filesystem::path>{resources / platform::Resources::kFontFolder});
    screen =
        platform::sdl::SdlRenderer::Offscreen(static_cast<int>(size.x), static_cast<int>(size.y));
    renderer = screen.get();
    text = fonts.get();
    OpenGame(resources, false, [](platform::IKeyValueStore& store) {
      store.SetInt("coin", 0);
      store.SetInt("hint_letter", 5);
      // Far enough for the words page.
      store.SetInt("LastUnlockedLevelNumber", 10);
    });
    engine->rasterise = platform::Engine::Rasterise::OnCapture;
  }
  void TearDown() override {
    CloseGame();
    // The clock function set in SetUp reads a member of this fixture, so it must be replaced
    // before the fixture is gone.
    platform::WallClock::Use({});
    std::filesystem::remove_all(dir);
  }

  platform::Scene& scene() { return *engine->scenes().ActiveScene(); }
  // A missing node ends only this helper, as a fatal assertion returns from the function it stands
  // in; the test itself goes on. The wait lets the opened panel settle before it is measured.
  void Press(const std::string& name) {
    platform::GameObject* node = scene().FindDeep(name);
    ASSERT_NE(node, nullptr) << name;
    node->GetComponent<platform::Button>()->Click();
    Wait(0.8f);
  }
  void Back() {
    engine->input().BackPressed();
    Wait(0.8f);
  }
  // The number goes into the project's handler first, and that same instance is then bound into
  // the new scene's container, so the level scene reads the number just set.
  void Level(int number) {
    auto& handler = engine->project().Resolve<LevelMap::LevelDataHandler>();
    handler.SetLevelNumber(number);
    engine->scenes().LoadNow(events::SceneNames::kGame, [&handler](platform::di::Container& c) {
      c.BindInstance<LevelMap::LevelDataHandler>(handler);
    });
    Wait(1);
  }

  // The pointers lead into the live scene, so a label is good only until the scene changes.
  struct Label {
    const platform::GameObject* node;
    const platform::Text* text;
    Box box;
    long rank;  // draw order
  };
  struct Face {
    const platform::GameObject* node;
    Box box;
    long rank;
  };
  // Filled anew by TopLabels and read by ExpectLabelsFit right after; boxes that cover the whole
  // screen are not in it.
  std::vector<Face> faces;

  // The labels in sight: those of the canvases from the top down to the first that covers the
  // whole screen (a dim, a page's background).
  std::vector<Label> TopLabels() {
    const platform::Vec2 size = GetParam();
    const auto canvases = engine->Canvases();
    std::vector<Label> out;
    faces.clear();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
      const platform::Canvas* canvas = *it;
      bool covers = false;
      // Each canvas gets its own million of ranks, the top one the highest: of three canvases it
      // starts at 3,000,000 and the next at 2,000,000. Ranks thus compare across canvases as long
      // as one holds fewer than a million nodes.
      long rank = static_cast<long>(canvases.rend() - it) * 1000000;
      Walk(canvas->gameObject(), [&](const platform::GameObject& node) {
        ++rank;
        // Leaves out nodes that belong to a nested canvas. The return skips this node alone; Walk
        // still goes on to its children.
        if (node.GetComponentInParent<platform::Canvas>() != canvas || !node.rectTransform())
          return;
        if (const auto* label = node.GetComponent<platform::Text>()) {
          if (!label->IsActiveAndEnabled() || label->text().empty() || label->color().a < 0.3f)
            return;
          const platform::Rect drawn = label->DrawnRect();
          if (drawn.width > 0 && drawn.height > 0)
            out.push_back({&node, label, OnScreen(node, drawn), rank});
        } else if (const auto* face = node.GetComponent<platform::RoundedRect>();
                   face && face->IsActiveAndEnabled() && face->color().a > 0.2f) {
          const Box box = OnScreen(node, node.rectTransform()->LocalRect());
          const bool whole =
              box.x0 <= 1 && box.y0 <= 1 && box.x1 >= size.x - 1 && box.y1 >= size.y - 1;
          covers |= whole;
          // A box needs more opacity to count as hiding a label than to count as a cover: a
          // full-screen dim at 0.4 ends the search below it, while a small box at 0.4 is ignored.
          if (!whole && face->color().a > 0.5f) faces.push_back({&node, box, rank});
        }
      });
      // Tested after the walk, so the labels on the covering canvas itself are still collected.
      if (covers) break;
    }
    return out;
  }

  // What shows is whole, apart, inside its panel and big enough to read.
  void ExpectLabelsFit(const std::string& what) {
    const platform::Vec2 size = GetParam();
    SCOPED_TRACE(what + " at " + std::to_string(static_cast<int>(size.x)) + "x" +
                 std::to_string(static_cast<int>(size.y)));
    Frames(1);
    const Box viewport{0, 0, size.x, size.y};
    std::vector<Label> shown;
    for (const Label& label : TopLabels()) {
      const std::string name = label.node->name() + " «" + label.text->text() + "»";
      // A row of a list scrolled partly out of its view is cut by the view, as it should be.
      bool clipped = false;
      for (const platform::GameObject* up = label.node->parent(); up; up = up->parent())
        if (up->GetComponent<platform::RectMask>() && up->rectTransform() &&
            !label.box.Inside(OnScreen(*up, up->rectTransform()->LocalRect()), 1))
          clipped = true;
      // A page of the menu beside the one on screen.
      const bool offScreen = label.box.x1 <= 0 || label.box.x0 >= size.x || label.box.y1 <= 0 ||
                             label.box.y0 >= size.y;
      if (clipped || offScreen) continue;
      shown.push_back(label);
      if (!kDictionaryContent.count(label.node->name())) {
        EXPECT_FALSE(label.text->Shortened()) << name << " is shortened";
      }
      const platform::Rect local = label.node->rectTransform()->LocalRect();
      const Box whole = OnScreen(*label.node, local);
      // Font size times the pixels per local unit: size 24 in a label 300 units wide and 150
      // pixels across gives 12. The limit sits just under 12 to allow for rounding.
      const float pixels =
          local.width > 0 ? label.text->DrawnFontSize() * (whole.x1 - whole.x0) / local.width : 0;
      EXPECT_GE(pixels, 11.99f) << name << " is drawn too small";
      const platform::GameObject* panel = PanelOf(*label.node);
      const Box outer = panel ? OnScreen(*panel, panel->rectTransform()->LocalRect()) : viewport;
      EXPECT_TRUE(Ink(label.box).Inside(outer, 2))
          << name << " leaves " << (panel ? panel->name() : std::string("the screen"));
      EXPECT_TRUE(label.box.Inside(viewport, 1)) << name << " leaves the screen";
    }
    // Nor under a button or box drawn after it in the same panel.
    for (const Label& label : shown)
      for (const Face& face : faces) {
        // Only a face drawn later can hide the label. Nodes without a panel share the screen as
        // theirs, so they are compared with each other.
        if (face.rank < label.rank || PanelOf(*face.node) != PanelOf(*label.node)) continue;
        bool ancestor = false;
        for (const platform::GameObject* up = label.node->parent(); up; up = up->parent())
          ancestor |= up == face.node;
        const Box a = Ink(label.box);
        // The length of the shared stretch, negative when the two are apart: a label from 100 to
        // 180 and a face from 170 to 260 share 10. Both directions must exceed 2 pixels to count.
        const float w = std::min(a.x1, face.box.x1) - std::max(a.x0, face.box.x0);
        const float h = std::min(a.y1, face.box.y1) - std::max(a.y0, face.box.y0);
        EXPECT_FALSE(!ancestor && w > 2 && h > 2)
            << label.node->name() << " «" << label.text->text() << "» lies under "
            << face.node->name();
      }
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        // Compared by ink, so stacked lines may share their air: lines at 100 to 120 and 117 to
        // 137 cross by 3 pixels, but their ink, 104 to 116 and 121 to 133, does not.
        const Box a = Ink(shown[i].box), b = Ink(shown[j].box);
        const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
        const float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
        EXPECT_FALSE(w > 2 && h > 2)
            << shown[i].node->name() << " «" << shown[i].text->text() << "» overlaps "
            << shown[j].node->name() << " «" << shown[j].text->text() << "»";
      }
  }

  // These two own what the fixture's renderer and text pointers refer to, so they have to last
  // until CloseGame has run.
  std::unique_ptr<platform::sdl::SdlTextRasterizer> fonts;
  std::unique_ptr<platform::sdl::SdlRenderer> screen;
  // Noon on 3 January 2027, UTC. It stands still while frames run and moves only when the test
  // adds to it.
  platform::WallClock::TimePoint now =
      platform::WallClock::TimePoint(std::chrono::sys_days(2027y / 1 / 3) + 12h);
};

TEST_P(LabelsFit, OnEveryScreen) {
  Level(1);
  ExpectLabelsFit("level");
  Submit("HI");
  Wait(3);  // the praise has come and gone
  ExpectLabelsFit("level with a word found");
  Press("LetterHintButton");
  ExpectLabelsFit("not enough coins");
  Back();
  Press("SkipButton");
  ExpectLabelsFit("skip panel");
  Back();
  Press("PauseButton");
  ExpectLabelsFit("pause panel");
  Press("HintHelpButton");
  ExpectLabelsFit("hint help");
  // The help lies over the pause panel, so it takes two steps back to reach the level.
  Back();
  Back();

  // Level 1 of the shipped list: H I M.
  Level(1);
  Submit("HI");
  Submit("HIM");
  Wait(3);
  ExpectLabelsFit("win panel");
  Press("DictionaryButton");
  ExpectLabelsFit("dictionary card");

  engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  Wait(1.5f);
  ExpectLabelsFit("season map");
  Back();
  ExpectLabelsFit("exit question");
  Back();
  Press("WordsButton");
  ExpectLabelsFit("words page");
  Press("FavoritesTab");
  ExpectLabelsFit("favourites");
  Press("SettingsButton");
  ExpectLabelsFit("settings");
  Press("HintHelpButton");
  ExpectLabelsFit("hint help of the settings");
  Back();

  // The reply is handed straight to the checker, so the prompt does not depend on a server. Its
  // Persian description puts right-to-left text and Persian digits through the same checks.
  auto* checker = scene().FindRoot("UpdateChecker")->GetComponent<services::UpdateChecker>();
  services::DownloadHandler answer;
  answer.responseCode = 200;
  answer.data =
      R"({"data":{"version":"999.0","is_force":true,"description":"نسخه‌ی ۹۹۹ با ۱۲ مرحله‌ی تازه"}})";
  checker->OnRequestComplete(answer);
  Wait(1);
  ExpectLabelsFit("update prompt");
  Press("UpdateStoreButton");
  ExpectLabelsFit("update prompt without a store");

  // The clock must move before Start, which is given the day as read at that moment; the word
  // found a day earlier is then the one asked for.
  now += 24h;
  engine->project().Resolve<review::ReviewSession>().Start(review::ReviewDay::Today());
  engine->scenes().LoadNow(events::SceneNames::kReview);
  Wait(1);
  ExpectLabelsFit("review");
  // The wrong try comes first, while the question is still open.
  Submit("IH");
  Wait(0.5f);
  ExpectLabelsFit("review, a wrong try");
  Submit("HI");
  Wait(0.5f);
  ExpectLabelsFit("review, answered");
}

// Two sizes share the shape 9:16, one is a tall 9:20 and one is wider than high. Each runs the
// whole test with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Sizes, LabelsFit,
                         ::testing::Values(platform::Vec2{450, 800}, platform::Vec2{720, 1280},
                                           platform::Vec2{1080, 2400}, platform::Vec2{1000, 700}),
                         [](const auto& info) {
                           // The casts keep the decimal point out of the name, as a test name may
                           // hold only letters, digits and underscores: 450 by 800 becomes
                           // 450x800.
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
