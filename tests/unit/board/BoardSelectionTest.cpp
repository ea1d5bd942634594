/*
 * Spells words on a fixture board and checks that the selected letters, the zoom row and the line
 * between tiles tell the same story. Tiles are entered through the fixture, through pointer input
 * or directly on the selection, and the bus brings the verdict on a word. The row and the line's
 * pointer end catch up on the next frame, hence the Frames calls before they are read. The
 * BoardLine tests need no board: they give points to a LineUI and inspect the mesh it fills.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/LineUI.h"
#include "board/SymbolZoomManager.h"
#include "events/PlayEvents.h"
#include "platform/input/Input.h"
#include "platform/ui/Mesh.h"
#include "support/BoardFixture.h"

namespace {

using Selection = BoardFixture;

// Entering the tile just before the last one takes the last one off; any other tile already
// selected is ignored. So ABCBD goes A, AB, ABC, AB, ABD, while ABCA stays ABC because A is two
// steps back.
TEST_F(Selection, EnteringTilesFollowsThePathAndBacktracksOneStep) {
  struct Case {
    const char* path;
    const char* selected;
  } cases[] = {
      {"ABC", "ABC"},  {"ABCB", "AB"}, {"ABCBA", "A"}, {"ABCBAB", "AB"}, {"ABCA", "ABC"},
      {"ABCC", "ABC"}, {"AA", "A"},    {"ABA", "A"},   {"ABCBD", "ABD"}, {"ABCDCB", "AB"},
  };
  Open("ABCDE");
  for (const Case& c : cases) {
    // One board serves all the cases, so the selection is emptied and a frame is run to let the
    // row and line follow.
    selection().ClearList();
    Frames(1);
    Enter(c.path);
    Frames(1);
    EXPECT_EQ(Selected(), c.selected) << c.path;
    EXPECT_EQ(ZoomRow(), c.selected) << c.path;
    // One point for each selected tile, plus the free end that follows the pointer: ABD gives 4.
    EXPECT_EQ(nodes.line->Points().size(), std::string(c.selected).size() + 1) << c.path;
  }
}

TEST_F(Selection, RepeatedLettersAreDistinctTilesWithTheirOwnZoomLetters) {
  Open("AAB");
  board::WCSymbolPlace* first = Tile('A');
  board::WCSymbolPlace* second = Tile('A', 1);
  selection().SetSymbolToList(first);
  selection().SetSymbolToList(Tile('B'));
  selection().SetSymbolToList(second);
  Frames(1);
  EXPECT_EQ(Selected(), "ABA");
  EXPECT_EQ(ZoomRow(), "ABA");
  auto& zoom = scene().Resolve<board::SymbolZoomManager>();
  ASSERT_EQ(zoom.Symbols().size(), 3u);
  const auto& row = nodes.zoomRow->children();
  // Both tiles show "A", so only the index can prove that the last zoom letter belongs to the
  // second one.
  EXPECT_EQ(row.back()->GetComponent<board::ZoomSymbol>()->GetIndex(),
            second->GetSymbol()->GetIndex());
}

TEST_F(Selection, OnlyAPressedPointerSelects) {
  Open("CAT");
  platform::Input& input = engine->input();
  input.PointerMoved(ScreenOf(*Tile('C')));
  Frames(1);
  EXPECT_EQ(Selected(), "") << "a hovering mouse spells nothing";
  input.PointerDown(ScreenOf(*Tile('C')));
  Frames(1);
  EXPECT_EQ(Selected(), "C") << "pressing on the hovered tile enters it";
  input.PointerMoved(ScreenOf(*Tile('A')));
  Frames(1);
  EXPECT_EQ(Selected(), "CA");
  // The last point is the pointer's, in the same local space as the tile positions.
  const platform::Vec2 end = nodes.line->Points().back();
  const platform::Vec2 tileA = Tile('A')->transform().LocalPosition().xy();
  EXPECT_NEAR(end.x, tileA.x, 0.5);
  EXPECT_NEAR(end.y, tileA.y, 0.5) << "the line runs on to the pointer";
  input.PointerUp(ScreenOf(*Tile('A')));
  input.PointerMoved(ScreenOf(*Tile('T')));
  Frames(1);
  EXPECT_EQ(Selected(), "CA");
}

TEST_F(Selection, TheLetterUnderTheReleaseCountsEvenWhenItArrivesInTheReleaseFrame) {
  Open("HELLO");
  // Gives the tiles time to finish popping in before the pointer uses their places on screen.
  Seconds(1);
  platform::Input& input = engine->input();
  input.PointerDown(ScreenOf(*Tile('H')));
  Frames(1);
  for (board::WCSymbolPlace* tile : {Tile('E'), Tile('L'), Tile('L', 1)}) SlideTo(ScreenOf(*tile));
  ASSERT_EQ(Selected(), "HELL");
  // The move onto O and the release come in one frame, as a quick flick delivers them.
  input.PointerMoved(ScreenOf(*Tile('O')));
  // No frame runs between the move and this release, so O has to be picked up before the word is
  // submitted.
  input.PointerUp(ScreenOf(*Tile('O')));
  Frames(2);
  EXPECT_EQ(submitted, std::vector<std::string>{"HELLO"});
  // The submitted word is still selected, as no verdict was fired; it is cleared so that a letter
  // added by the hover would show.
  selection().ClearList();
  // A mouse that hovers on after the release spells nothing more.
  input.PointerMoved(ScreenOf(*Tile('H')));
  Frames(2);
  EXPECT_EQ(Selected(), "");
}

// The straight path between tiles two apart passes the middle tile's centre at radius x (1 -
// cos(360 / n)). With 6 letters and radius 181 that is about 90 units, with 8 letters and radius
// 214 only about 63, so the fuller board leaves less room.
TEST_F(Selection, AStraightSwipeToASecondNeighbourPassesTheTileBetween) {
  for (const std::string letters : {"ABCDEF", "ABCDEFG", "ABCDEFGH"}) {
    Open(letters);
    Seconds(1);
    const std::size_t n = tiles().size();
    for (std::size_t i = 0; i < n; ++i) {
      board::SymbolPlace* from = tiles()[i];
      // Wraps round the circle: with 6 tiles, tile 5 swipes to tile 1.
      board::SymbolPlace* to = tiles()[(i + 2) % n];
      platform::Input& input = engine->input();
      input.PointerDown(ScreenOf(*from));
      Frames(1);
      SlideTo(ScreenOf(*to), 2);
      EXPECT_EQ(Selected(), from->GetImageId() + to->GetImageId()) << letters << " from tile " << i;
      input.PointerUp(ScreenOf(*to));
      Frames(2);
      selection().ClearList();
    }
  }
}

TEST_F(Selection, ATileTakesThePointerAnywhereOnItsFaceButNotOnTheHaloCorner) {
  Open("ABCDEFGH");
  Seconds(1);
  board::SymbolPlace* tile = tiles()[0];
  auto* canvas =
      engine->scenes().ActiveScene()->FindRoot("Canvas")->GetComponent<platform::Canvas>();
  // A point given in the letter picture's own units from its centre (its half size is 1).
  const platform::GameObject& picture = *tile->gameObject().Child(0)->Child(0);
  // Scales the unit offsets to this picture, so the cases hold whatever size the board gives its
  // letters.
  const float half = picture.rectTransform()->Size().x / 2;
  auto at = [&](platform::Vec2 unit) {
    const platform::Vec2 centre = picture.rectTransform()->LocalRect().Center();
    return canvas->WorldToScreen(picture.transform().TransformPoint(centre + unit * half));
  };
  // The disc has radius 1 in these units: (0.5, 0.5) lies 0.71 from the centre and selects, (0.9,
  // 0.9) lies 1.27 away and does not, though it is still inside the square picture.
  struct Case {
    platform::Vec2 offset;
    bool selects;
  } cases[] = {
      {{0, 0}, true},       {{0.75f, 0}, true},    {{0, -0.75f}, true},
      {{0.5f, 0.5f}, true}, {{0.9f, 0.9f}, false},  // the picture's corner, outside the disc
  };
  platform::Input& input = engine->input();
  for (const Case& c : cases) {
    input.PointerDown(at(c.offset));
    Frames(1);
    EXPECT_EQ(Selected(), c.selects ? tile->GetImageId() : "") << c.offset.x << "," << c.offset.y;
    input.PointerUp(at(c.offset));
    Frames(2);
    selection().ClearList();
  }
}

TEST_F(Selection, BacktrackingDropsThePointerPointFirst) {
  Open("CAT");
  engine->input().PointerDown({10, 10});  // the line runs on to a finger that is down
  Enter("CA");
  Frames(1);
  // C is the tile before A, so this takes A off again.
  Enter("C");
  const platform::Vec2 c = Tile('C')->transform().LocalPosition().xy();
  const platform::Vec2 a = Tile('A')->transform().LocalPosition().xy();
  // Going back removes the line's last point, which was the pointer's and not A's.
  EXPECT_EQ(nodes.line->Points(), (std::vector<platform::Vec2>{c, a}))
      << "C-A until the next frame";
  Frames(1);
  ASSERT_EQ(nodes.line->Points().size(), 2u);
  // The frame restores the usual shape: the tile still selected, then the pointer.
  EXPECT_EQ(nodes.line->Points()[0], c);
  EXPECT_EQ(nodes.line->Points()[1], nodes.line->GetMousePosition());
}

TEST_F(Selection, ARejectedWordShakesItsTilesAndClearsAtOnce) {
  Open("CATS");
  Seconds(1);
  Enter("CAT");
  bus().Fire(GameEvents::SubmitFail{{""}});
  // Read with no frame in between: the clearing may not wait for the shake.
  EXPECT_EQ(Selected(), "") << "cleared before the shakes finish";
  EXPECT_TRUE(nodes.line->Points().empty());
  Seconds(0.07f);
  for (char letter : std::string("CAT"))
    EXPECT_NEAR(Tile(letter)->GetSymbol()->transform().Rotation(), 20, 1.5) << letter;
  // S was not part of the word, so it must not have moved at all.
  EXPECT_FLOAT_EQ(Tile('S')->GetSymbol()->transform().Rotation(), 0);
  EXPECT_EQ(ZoomRow(), "") << "the row is hidden a frame after the clear";
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(Tile('C')->GetSymbol()->transform().Rotation(), 0);
}

TEST_F(Selection, ZoomRowFollowsTheSelection) {
  Open("ABCD");
  // The second B takes C off, leaving AB.
  Enter("ABCB");
  Frames(1);
  Enter("C");
  Frames(1);
  EXPECT_EQ(ZoomRow(), "ABC") << "C comes back at the end";
  // The newest zoom letter is the last child of the row.
  auto* c = nodes.zoomRow->children().back()->GetComponent<board::ZoomSymbol>();
  EXPECT_LT(c->image->alpha(), 1) << "fading in anew";
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(c->image->alpha(), 1);

  bus().Fire(GameEvents::SubmitSuccess{});
  EXPECT_EQ(Selected(), "");
  Frames(1);
  EXPECT_EQ(ZoomRow(), "");
  EXPECT_FALSE(nodes.zoomRow->activeSelf());
  // Spells A, AB, A, AD, which also checks that the hidden row comes back.
  Enter("ABAD");
  Frames(1);
  EXPECT_EQ(ZoomRow(), "AD");
}

TEST_F(Selection, AfterAShuffleATileShowsTheZoomLetterOfTheLetterItOwns) {
  Open("ABCDEF");
  Seconds(1);
  // A fixed seed makes the shuffle the same on each run.
  platform::Random::Seed(3);
  bus().Fire<GameEvents::Shuffle>();
  Seconds(1.3f);
  board::SymbolPlace* moved = nullptr;
  // Letters are numbered by tile when the board opens, so an index that differs from the tile's
  // place marks a letter that has moved.
  for (std::size_t i = 0; i < tiles().size() && !moved; ++i)
    if (tiles()[i]->GetSymbol()->GetIndex() != static_cast<int>(i)) moved = tiles()[i];
  ASSERT_NE(moved, nullptr) << "pick another seed";
  selection().SetSymbolToList(dynamic_cast<board::WCSymbolPlace*>(moved));
  Frames(1);
  EXPECT_EQ(ZoomRow(), moved->GetImageId());
  auto* shown = nodes.zoomRow->children().back()->GetComponent<board::ZoomSymbol>();
  EXPECT_EQ(shown->GetIndex(), moved->GetSymbol()->GetIndex());
}

// The line's mesh: pairs of vertices (minus side, plus side) joined quad by quad.
std::unique_ptr<LineUI::LineUI> MakeLine(int roundCount) {
  auto line = std::make_unique<LineUI::LineUI>();
  // With thickness 1 the vertices lie one unit to either side of the line, which is what
  // ExpectPair assumes.
  line->thickness = 1;
  line->roundCount = roundCount;
  return line;
}
platform::Mesh MeshOf(LineUI::LineUI& line, std::vector<platform::Vec2> points) {
  line.SetLine(std::make_shared<std::vector<platform::Vec2>>(std::move(points)));
  platform::Mesh mesh;
  line.OnPopulateMesh(mesh);
  return mesh;
}
// The normal is the direction turned a quarter counter-clockwise: at 0 degrees it is (0, 1), so
// the minus vertex lies one unit below the centre and the plus vertex one above.
void ExpectPair(const platform::Mesh& m, int pair, platform::Vec2 centre, float degrees) {
  const float r = degrees * platform::kPi / 180;
  const platform::Vec2 n{-std::sin(r), std::cos(r)};
  const platform::Vec2 minus = m.vertices.at(2 * pair).position;
  const platform::Vec2 plus = m.vertices.at(2 * pair + 1).position;
  EXPECT_NEAR(minus.x, centre.x - n.x, 1e-4) << "pair " << pair;
  EXPECT_NEAR(minus.y, centre.y - n.y, 1e-4) << "pair " << pair;
  EXPECT_NEAR(plus.x, centre.x + n.x, 1e-4) << "pair " << pair;
  EXPECT_NEAR(plus.y, centre.y + n.y, 1e-4) << "pair " << pair;
}

TEST(BoardLine, SegmentAngles) {
  // Straight left is -180, not 180, and a zero vector counts as 0.
  const std::pair<platform::Vec2, float> table[] = {
      {{3, 0}, 0},  {{0, 2}, 90},     {{-1, 0}, -180}, {{0, -5}, -90},
      {{1, 1}, 45}, {{-1, -1}, -135}, {{0, 0}, 0},
  };
  for (auto [d, degrees] : table)
    EXPECT_NEAR(LineUI::LineUI::DirectionAngle(d), degrees, 1e-3) << d.x << "," << d.y;
}

TEST(BoardLine, OneSegmentIsOneQuad) {
  auto line = MakeLine(2);
  const platform::Mesh m = MeshOf(*line, {{0, 0}, {10, 0}});
  ASSERT_EQ(m.vertices.size(), 4u);
  // Two triangles over the pairs (0, 1) and (2, 3), sharing the diagonal from vertex 0 to vertex
  // 3.
  EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 3, 3, 2, 0}));
  ExpectPair(m, 0, {0, 0}, 0);
  ExpectPair(m, 1, {10, 0}, 0);
  EXPECT_TRUE(MeshOf(*line, {{4, 4}}).vertices.empty()) << "a single point draws nothing";
}

TEST(BoardLine, RightAngleGetsRoundedJointPairs) {
  auto line = MakeLine(2);
  const platform::Mesh m = MeshOf(*line, {{0, 0}, {10, 0}, {10, 10}});
  // Two pairs for each of the two segments and roundCount pairs for the joint: 6 pairs, 12
  // vertices. Joint pair i stands at turn x i / roundCount, so 90 degrees in two steps gives 0 and
  // 45.
  ASSERT_EQ(m.vertices.size(), 12u);
  ExpectPair(m, 2, {10, 0}, 0);  // joint starts at the previous direction
  ExpectPair(m, 3, {10, 0}, 45);
  ExpectPair(m, 4, {10, 0}, 90);  // the next segment
  ExpectPair(m, 5, {10, 10}, 90);
  // Each neighbouring couple of pairs is joined by a quad of 6 indices, so 6 pairs make 5 quads.
  EXPECT_EQ(m.indices.size(), 5u * 6);
}

TEST(BoardLine, StraightJointsAndZeroLengthSegmentsStillDraw) {
  auto line = MakeLine(3);
  const platform::Mesh straight = MeshOf(*line, {{0, 0}, {10, 0}, {20, 0}});
  // 2 + 3 + 2 pairs: the joint keeps its three pairs although the line does not turn.
  ASSERT_EQ(straight.vertices.size(), 14u);
  for (int pair = 2; pair <= 4; ++pair) ExpectPair(straight, pair, {10, 0}, 0);

  auto plain = MakeLine(0);
  // The finger on the last tile's centre: a degenerate quad at angle 0.
  const platform::Mesh m = MeshOf(*plain, {{0, 0}, {0, 10}, {10, 10}, {10, 10}});
  ASSERT_EQ(m.vertices.size(), 12u);
  // The segment of no length has no direction of its own and lies at angle 0.
  ExpectPair(m, 4, {10, 10}, 0);
  ExpectPair(m, 5, {10, 10}, 0);
  EXPECT_EQ(m.indices.size(), 5u * 6) << "segment ends are joined even without rounding";
}

}  // namespace
