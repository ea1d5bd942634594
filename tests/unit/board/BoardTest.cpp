/*
 * Checks how a board lays out its letters, brings them in and shuffles them. The radius table and
 * the sort order are tested as plain calculations, the rest on fixture boards whose animations
 * advance with Seconds. In a shuffle the tiles stay where they are and the letters change owner,
 * so the tests look at tile order, letter pointers and letter indices separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/ShuffleButton.h"
#include "board/SymbolPositionChanger.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "support/BoardFixture.h"

namespace {

TEST(BoardRadius, GrowsWithTheNumberOfLetters) {
  platform::SignalBus bus;
  events::DeclareGameEvents(bus);
  board::SymbolPositionChanger changer(bus);
  const std::pair<int, int> table[] = {{2, 142}, {3, 150}, {4, 158},  {5, 169},  {6, 181}, {7, 196},
                                       {8, 214}, {9, 235}, {10, 259}, {11, 287}, {12, 319}};
  for (auto [n, radius] : table) EXPECT_EQ(changer.ReturnResponsiveRadius(n), radius) << n;
}

TEST(BoardShuffleOrder, SortsPositionsByKeyKeepingTies) {
  struct Case {
    std::vector<int> keys, order;
  } cases[] = {
      {{}, {}},
      {{5}, {0}},
      {{3, 1, 2}, {1, 2, 0}},
      {{7, 7, 7, 7}, {0, 1, 2, 3}},  // equal keys: every letter stays
      {{4, 0, 4, 0, 19}, {1, 3, 0, 2, 4}},
  };
  // Entry i of the result is the position of the i-th smallest key: for {3, 1, 2} the smallest is
  // at 1, the next at 2 and the largest at 0, giving {1, 2, 0}.
  for (const Case& c : cases) EXPECT_EQ(board::SymbolSpawner::StableOrder(c.keys), c.order);
}

using Board = BoardFixture;

TEST_F(Board, TilesStandOnACircleFromTheTopCounterClockwise) {
  Open("STORMED");  // 7 letters: radius 196 on a 720-wide screen
  ASSERT_EQ(tiles().size(), 7u);
  for (std::size_t i = 0; i < tiles().size(); ++i) {
    const platform::Vec3 p = tiles()[i]->transform().Position();
    // Starts at a quarter turn and adds a seventh of a circle per tile, so tile 1 stands at about
    // 141 degrees.
    const float expected = 1.5707964f + static_cast<float>(i) * 2 * platform::kPi / 7;
    EXPECT_NEAR(std::hypot(p.x, p.y), 196, 0.01) << i;
    // The remainder folds the angle into the range of atan2: tile 2, at about 193 degrees, is
    // compared as -167.
    EXPECT_NEAR(std::atan2(p.y, p.x), std::remainder(expected, 2 * platform::kPi), 1e-4) << i;
  }
  EXPECT_NEAR(tiles()[0]->transform().Position().y, 196, 0.01) << "tile 0 is at the top";

  // The circle scales with the screen: 196 x 1080 / 720.
  platform::Screen::SetSize({1080, 1920});
  scene().Resolve<board::SymbolPositionChanger>().ChangePositionToRadial({tiles()});
  EXPECT_NEAR(tiles()[0]->transform().Position().y, 294, 0.01);
  // The size is set through a static call and would outlast this test, so it is put back.
  platform::Screen::SetSize({720, 1280});
}

TEST_F(Board, LetterOrderIsShuffledButEveryLetterAndRepeatCountIsKept) {
  Open("BANANAS");
  std::multiset<std::string> shown;
  // The order is random, so the letters are gathered in a multiset, which also keeps the repeats.
  for (board::SymbolPlace* t : tiles()) {
    shown.insert(t->GetImageId());
    const int repeats = t->GetImageId() == "A" ? 3 : t->GetImageId() == "N" ? 2 : 1;
    EXPECT_EQ(t->GetSymbol()->countInScene, repeats) << t->GetImageId();
    EXPECT_EQ(t->GetSymbol()->GetFirstCountInScene(), repeats);
  }
  EXPECT_EQ(shown, (std::multiset<std::string>{"A", "A", "A", "B", "N", "N", "S"}));
  for (std::size_t i = 0; i < tiles().size(); ++i)
    EXPECT_EQ(tiles()[i]->GetSymbol()->GetIndex(), static_cast<int>(i));
  // Integer division: 7 / 5 is 1, so seven letters give 3.
  EXPECT_EQ(nodes.gridLayout->constraintCount(), 7 / 5 + 2);
}

TEST_F(Board, LargeBoardsShrinkTheLetterPicture) {
  auto pictureSize = [&](board::SymbolPlace* t) {
    return t->gameObject().Child(0)->Child(0)->rectTransform()->Size();
  };
  Open("HORSE");
  EXPECT_EQ(pictureSize(tiles()[0]),
            platform::Vec2(scenes::BoardMaterial::kTileSize, scenes::BoardMaterial::kTileSize));
  // Six letters are the first count that gets the smaller picture.
  Open("HORSES");
  for (board::SymbolPlace* t : tiles()) EXPECT_EQ(pictureSize(t), platform::Vec2(135, 135));
}

TEST_F(Board, TilesPopInOneAfterAnother) {
  Open("CAT");
  auto scale = [&](int i) { return tiles()[i]->GetSymbol()->transform().LocalScale().x; };
  auto* halo = tiles()[2]->background;
  EXPECT_FLOAT_EQ(scale(0), 0.2f);
  EXPECT_FLOAT_EQ(halo->alpha(), 0);
  Seconds(0.15f);  // tile 0 and 1 have started, tile 2 waits 0.2 s
  EXPECT_GT(scale(0), 0.2f);
  EXPECT_GT(scale(1), 0.2f);
  EXPECT_FLOAT_EQ(scale(2), 0.2f);
  // 0.75 s since opening, enough for the last tile to wait its turn and grow to full size.
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(scale(2), 1.0f);
  EXPECT_FLOAT_EQ(halo->alpha(), tiles()[2]->targetAlpha);
  EXPECT_FLOAT_EQ(tiles()[2]->GetSymbol()->image->alpha(), 1);
  EXPECT_FLOAT_EQ(tiles()[2]->GetSymbol()->disableImage->alpha(), 0) << "the overlay stays out";
}

TEST_F(Board, ShuffleHandsEveryTileTheLetterOfItsPermutedTile) {
  Open("PLANET");
  Seconds(1);
  std::vector<board::Symbol*> before;
  for (board::SymbolPlace* t : tiles()) before.push_back(t->GetSymbol());

  platform::Random::Seed(42);
  std::vector<int> keys;
  // Foretells the shuffle by drawing one key per letter from the same seed. It holds as long as
  // the shuffle draws the same keys in the same order and nothing before them.
  for (std::size_t i = 0; i < before.size(); ++i)
    keys.push_back(platform::Random::Range(0, board::SymbolSpawner::kShuffleKeys));
  const std::vector<int> p = board::SymbolSpawner::StableOrder(keys);
  // Equal keys give the order in which nothing moves; with such a draw the test would prove
  // nothing.
  ASSERT_NE(p, board::SymbolSpawner::StableOrder(std::vector<int>(keys.size(), 0)))
      << "pick another seed";
  // Seeded again, since the draws above have moved the generator on.
  platform::Random::Seed(42);
  bus().Fire<GameEvents::Shuffle>();

  for (board::SymbolPlace* t : tiles()) EXPECT_FALSE(t->CanClick());
  Seconds(0.3f);
  EXPECT_EQ(tiles()[0]->GetSymbol(), before[0]) << "letters change owner half-way";
  platform::GameObject* canvas = nodes.board->scene()->FindRoot("Canvas");
  EXPECT_NE(canvas->FindDeep("Symbol copy"), nullptr) << "copies fly in their place";
  Seconds(1.0f);
  for (std::size_t i = 0; i < tiles().size(); ++i) {
    board::SymbolPlace* t = tiles()[i];
    // Tile i receives the letter that stood on tile p[i].
    EXPECT_EQ(t->GetSymbol(), before[p[i]]) << i;
    EXPECT_EQ(t->GetSymbol()->gameObject().parent(), &t->gameObject());
    EXPECT_TRUE(t->GetSymbol()->gameObject().activeSelf());
    EXPECT_TRUE(t->CanClick());
    EXPECT_NEAR(t->GetSymbol()->transform().LocalPosition().xy().Length(), 0, 0.01);
    EXPECT_EQ(t->GetSymbol()->GetIndex(), p[i]) << "the index travels with the letter";
  }
  EXPECT_EQ(canvas->FindDeep("Symbol copy"), nullptr) << "the flying copies are gone";
}

TEST_F(Board, ShuffleButtonCoolsDownFor1Point3Seconds) {
  Open("CAT");
  int shuffles = 0;
  bus().Subscribe<GameEvents::Shuffle>(this, [&] { ++shuffles; });
  auto& press = *nodes.shuffle->gameObject().GetComponent<platform::Button>();
  press.Click();
  // The second click falls in the cooldown started by the first and is dropped.
  press.Click();
  EXPECT_EQ(shuffles, 1);
  Seconds(1.25f);
  press.Click();
  EXPECT_EQ(shuffles, 1) << "still cooling down";
  Seconds(0.1f);
  // 1.35 s after the first click. This also shows that the refused click at 1.25 s did not start
  // the cooldown anew.
  press.Click();
  EXPECT_EQ(shuffles, 2);
}

}  // namespace
