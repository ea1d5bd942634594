/*
 * Runs the level map of the main menu inside a whole game and checks what it builds, shows and
 * does on input. OpenMenu writes progress into the store, generates a season list and loads the
 * menu; the tests then advance frames and read components or the state dump. Most positions are
 * content offsets, where a larger y shows lower levels. Seasons are built only near the view, so a
 * test scrolls to a season before touching its buttons. Later tests compare the shipped map
 * pictures with their sources and look for overlaps around the play button on several screen
 * sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/LevelMapData.h"
#include "content/LevelMapDataHandler.h"
#include "events/MenuLevelMapSceneSetting.h"
#include "events/SceneNames.h"
#include "map/LevelButton.h"
#include "map/LevelRoad.h"
#include "map/PageSwiper.h"
#include "map/ScrollSnapper.h"
#include "map/Season.h"
#include "map/SeasonHeader.h"
#include "map/SeasonSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/di/Container.h"
#include "platform/engine/StateDump.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/MapMaterial.h"
#include "shell/PersianNumbers.h"
#include "support/WholeGameFixture.h"
#include "unit/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using Type = map::LevelButton::ButtonType;

// The game's fixture content with a season list of our own.
fs::path ResourcesWithSeasons(const fs::path& dir, int seasonCount, int levelsInSeason) {
  const fs::path root = dir / "resources";
  // A test may open the menu more than once, and create_symlink fails on a name that already
  // exists.
  fs::remove_all(root);
  fs::create_directories(root);
  for (const auto& entry :
       fs::directory_iterator(fs::path(QW_SOURCE_DIR) / "tests/fixtures/game/resources"))
    if (entry.path().filename() != "SeasonList.json")
      fs::create_symlink(fs::absolute(entry.path()), root / entry.path().filename());
  // The fixture's own list was not linked, so this creates a new file instead of writing through a
  // link into the fixture. The temporary stream closes at the end of the statement, so the file is
  // complete before the path is returned.
  std::ofstream(root / "SeasonList.json") << "{\"seasonCount\": " << seasonCount
                                          << ", \"levelInSeasonCount\": " << levelsInSeason << "}";
  return root;
}

class SeasonMap : public WholeGameFixture {
 protected:
  void SetUp() override { dir = FreshTestFolder("qw-season-map"); }
  void TearDown() override {
    // The game must end before its folder is deleted; a test that has already closed it leaves
    // nothing to do here.
    if (engine) CloseGame();
    fs::remove_all(dir);
  }

  // Opens the menu over `seasons` x `levels` with the given progress (0: leave the default).
  void OpenMenu(int seasons, int levels, int lastUnlocked, int selected = 0, int storedCount = 0,
                bool fromWin = false) {
    // The progress is written before the menu loads. A value of 0 leaves its key unset, and a
    // stored season count wins over the one in the list: 2 listed and 4 stored gives 4 seasons.
    OpenGame(ResourcesWithSeasons(dir, seasons, levels), false, [&](platform::IKeyValueStore& s) {
      if (lastUnlocked) s.SetInt(content::LevelMapData::LastUnlockedLevelNumberKey, lastUnlocked);
      if (selected) s.SetInt(content::LevelMapData::SelectedLevelNumberKey, selected);
      if (storedCount) s.SetInt("seasonCount", storedCount);
    });
    // The setting reaches the menu only when entered from a win; otherwise the scene loads without
    // that binding.
    events::MenuLevelMapSceneSetting setting;
    setting.OpenSeasonList = true;
    if (fromWin)
      engine->scenes().LoadNow(events::SceneNames::kMainMenu,
                               [&](platform::di::Container& c) { c.BindInstance(setting); });
    else
      engine->scenes().LoadNow(events::SceneNames::kMainMenu);
  }

  platform::di::Container& Scope() { return engine->scenes().active()->container(); }
  map::SeasonSpawner& Spawner() { return Scope().Resolve<map::SeasonSpawner>(); }
  map::ScrollSnapper& Snapper() { return Scope().Resolve<map::ScrollSnapper>(); }
  platform::ScrollRect& Scroll() { return Scope().Resolve<platform::ScrollRect>(); }
  map::PageSwiper& Swiper() {
    return *engine->scenes()
                .ActiveScene()
                ->FindDeep("Canvas")
                ->GetComponentInChildren<map::PageSwiper>(true);
  }
  platform::GameObject* Node(const std::string& name) {
    return engine->scenes().ActiveScene()->FindDeep(name);
  }
  // The level's season must be built at the time of the call. Scrolling far away can remove it, so
  // a reference should not be kept across such a move.
  map::LevelButton& Button(int level) {
    platform::GameObject* node = Node("Level" + std::to_string(level));
    EXPECT_NE(node, nullptr) << "level " << level << " is not built";
    return *node->GetComponent<map::LevelButton>();
  }
  // Each call takes a fresh dump, so the values belong to the current frame.
  nlohmann::json MapState() {
    return platform::StateDump::Capture(*engine)["state"]["menu"]["map"];
  }
  float ContentY() { return Snapper().ContentY(); }
  // Scrolls past every season of a small map, so each is built.
  void VisitEverySeason() {
    // Lets the opening snap finish first, or it would pull the content away from the positions set
    // below.
    Frames(30);
    for (int s = Spawner().SeasonCount(); s >= 1; --s) {
      // Leftover speed would carry the content off the new position in the next frame.
      Scroll().StopMovement();
      SetContentY(Spawner().SeasonTop(s));
      Frames(1);
    }
  }
  // Keeps x as it is and moves the content directly, without any glide.
  void SetContentY(float y) {
    auto* content = Scroll().content()->rectTransform();
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
  }
};

TEST_F(SeasonMap, LastUnlockedEightWithSixButtonSeasons) {
  // With six levels to a season, level 8 is the second of season 2, which spans 7 to 12. Levels
  // below it are open, 8 is the one to play and everything above is locked, including the whole of
  // season 3.
  OpenMenu(3, 6, 8);
  VisitEverySeason();
  for (int s = 1; s <= 3; ++s) ASSERT_NE(Spawner().SpawnedSeason(s), nullptr) << "season " << s;

  struct Expected {
    int level;
    Type type;
    const char* number;  // what the button shows
  };
  const std::vector<Expected> table = {
      {1, Type::Normal, "۱"}, {6, Type::Normal, "۶"}, {7, Type::Normal, "۷"}, {8, Type::Play, ""},
      {9, Type::Lock, ""},    {12, Type::Lock, ""},   {13, Type::Lock, ""},   {18, Type::Lock, ""}};
  for (const auto& e : table) {
    map::LevelButton& b = Button(e.level);
    EXPECT_EQ(b.GetLevelNumber(), e.level);
    EXPECT_EQ(b.Type(), e.type) << "level " << e.level;
    EXPECT_EQ(b.levelNumberText->text(), e.number) << "level " << e.level;
    // Only open levels show a number; the play and lock buttons carry an empty text on an inactive
    // node.
    EXPECT_EQ(b.levelNumberText->gameObject().activeSelf(), e.type == Type::Normal);
    // The road leading to the play button is already filled; the first unfilled one leads to level
    // 9.
    for (const map::LevelRoad* road : b.levelRoads)
      EXPECT_EQ(road->IsFilled(), e.type != Type::Lock) << "road to level " << e.level;
    if (e.type == Type::Lock) {
      EXPECT_EQ(b.image->sprite(), b.levelButtonSetting.lockSprite);
    } else if (e.type == Type::Play) {
      EXPECT_EQ(b.image->sprite(), b.levelButtonSetting.playSprite);
    }
  }
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(Spawner().SpawnedSeason(s)->GetLevelButtons().size(), 6u);

  // The effect sits on the play button; the seasons without one lose theirs.
  platform::GameObject* marker = Node("PlayMarker");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->parent(), &Button(8).gameObject());
  EXPECT_TRUE(marker->activeInHierarchy());
  EXPECT_EQ(Spawner().SpawnedSeason(2)->SelectedLevelButton, &Button(8));
  EXPECT_EQ(Spawner().SelectedLevelButton, &Button(8));
  for (int s : {1, 3}) {
    EXPECT_EQ(Spawner().SpawnedSeason(s)->levelButtonParticle, nullptr);
    EXPECT_EQ(Spawner().SpawnedSeason(s)->gameObject().FindDeep("PlayMarker"), nullptr);
  }
  EXPECT_EQ(Spawner().GetLastUnlockSeasonNumber(), 2);
}

TEST_F(SeasonMap, DividersAndTitlesBySeason) {
  OpenMenu(3, 6, 8);
  VisitEverySeason();
  for (int s = 1; s <= 3; ++s) {
    ASSERT_NE(Spawner().SpawnedSeason(s), nullptr);
    const map::Season& season = *Spawner().SpawnedSeason(s);
    // The first season has no season before it to be divided from.
    EXPECT_EQ(season.separateLine->activeSelf(), s != 1) << "season " << s;
    const platform::RectTransform& line = *season.separateLine->rectTransform();
    // Lower-left corner 20 in from the left, upper-right 35 in from the right.
    const float width = line.ParentRect()->Size().x;
    // The pivot's position less the pivot's share of the width gives the left edge, measured from
    // the middle of the parent. Adding half the parent's width turns that into the distance from
    // the parent's left side; for the right edge half the width is subtracted instead.
    const float left = line.PivotInParent().x - line.Size().x * line.pivot().x;
    EXPECT_FLOAT_EQ(left + width / 2, 20);
    EXPECT_FLOAT_EQ(left + line.Size().x - width / 2, -35);
    EXPECT_EQ(season.seasonHeader->seasonTitle->text(), "فصل " + shell::Persian::Number(s));
  }
}

TEST_F(SeasonMap, DownloadPanelsOnlyPastTheHundredthSeason) {
  // 101 seasons of 3 through the stored count; the play button in season 100 brings 99 to 101.
  OpenMenu(2, 3, 299, 299, 101);
  Frames(1);
  // Season 100 holds levels 298 to 300, so it contains the play button at 299. It is the last one
  // without a panel, and its neighbour 101 the first with one.
  ASSERT_NE(Spawner().SpawnedSeason(100), nullptr);
  ASSERT_NE(Spawner().SpawnedSeason(101), nullptr);
  const platform::GameObject& hundred = Spawner().SpawnedSeason(100)->gameObject();
  const platform::GameObject& hundredOne = Spawner().SpawnedSeason(101)->gameObject();
  EXPECT_EQ(hundred.FindDeep("DownloadPanel"), nullptr);
  EXPECT_EQ(hundred.FindDeep("DownloadIcon"), nullptr);
  ASSERT_NE(hundredOne.FindDeep("DownloadPanel"), nullptr);
  EXPECT_NE(hundredOne.FindDeep("DownloadIcon"), nullptr);
  EXPECT_TRUE(hundredOne.FindDeep("DownloadPanel")->activeInHierarchy());
  EXPECT_EQ(hundredOne.FindDeep("DownloadText")->GetComponent<platform::Text>()->text(),
            "فصل‌های تازه به‌زودی از راه می‌رسند");
}

TEST_F(SeasonMap, StoredSeasonCountOfFourAlternatesTemplates) {
  OpenMenu(2, 6, 1, 1, 4);
  const auto& settings = Spawner().Settings();
  ASSERT_EQ(settings.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // The index counts from 0, so seasons 2 and 4 are the mirrored ones; their first levels are 7
    // and 19.
    EXPECT_EQ(settings[i].SeasonTemplate.mirrored, i % 2 == 1) << "season " << i + 1;
    EXPECT_EQ(settings[i].FirstLevelNumber, 1 + 6 * i);
  }
  EXPECT_EQ(MapState()["seasonCount"], 4);
  // Mirrored seasons bend the other way: the second button of each, as the view reaches it.
  Frames(30);
  std::vector<float> x;
  for (int season = 1; season <= 4; ++season) {
    Scroll().StopMovement();
    SetContentY(Spawner().SeasonTop(season));
    Frames(1);
    // Gives levels 2, 8, 14 and 20. Each position is read while its season is built, because the
    // next scroll may remove it.
    x.push_back(Button(6 * (season - 1) + 2).rectTransform()->anchoredPosition().x);
  }
  // Demands a real bend to one side; with x at 0 the sign comparisons below would hold even
  // without mirroring.
  EXPECT_GT(x[0], 50);
  EXPECT_FLOAT_EQ(x[1], -x[0]);
  EXPECT_FLOAT_EQ(x[2], x[0]);
  EXPECT_FLOAT_EQ(x[3], -x[0]);
}

TEST_F(SeasonMap, LockedButtonsIgnorePressesOpenOnesStoreAndLoad) {
  OpenMenu(3, 6, 5, 5);
  Frames(30);
  // Level 6 is the first one past the last unlocked level 5, so neither the scene nor the stored
  // selection may change.
  Button(6).button->Click();
  Frames(2);
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu);
  EXPECT_EQ(Scope().Resolve<content::LevelMapData>().SelectedLevelNumber(), 5u);

  Button(3).button->Click();
  // The selection is stored during the click itself, before a frame runs; the change of scene
  // takes place in the frames after it.
  EXPECT_EQ(Scope().Resolve<content::LevelMapData>().SelectedLevelNumber(), 3u);
  EXPECT_EQ(Scope().Resolve<content::LevelMapData>().SelectedLevelSeasonNumber(), 1u);
  Frames(2);
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kGame);
  EXPECT_EQ(engine->project().Resolve<LevelMap::LevelDataHandler>().Data().LevelNumber, 3);
  // This reads the key-value store and not the menu's object, which belonged to the scene that has
  // just been left.
  EXPECT_EQ(store->GetInt(content::LevelMapData::SelectedLevelNumberKey, 0), 3)
      << "saved as the menu ended";
}

TEST_F(SeasonMap, FirstSnapCentresThePlayButtonAndHidesTheSnapButton) {
  OpenMenu(50, 10, 137, 137);
  Frames(60);
  EXPECT_FALSE(Snapper().IsSnapping());
  EXPECT_TRUE(Snapper().IsCloseToTarget());
  EXPECT_FALSE(Swiper().SnapButtonShown());
  EXPECT_FALSE(Swiper().Initialized());
  const auto state = MapState();
  EXPECT_EQ(state["playButtonLevel"], 137);
  EXPECT_TRUE(state["playButtonVisible"].get<bool>());
  // In the middle of the map's view (the page less its bottom bar), in script points.
  const platform::GameObject& view = *Scroll().viewport();
  const auto corners = view.rectTransform()->WorldCorners();
  const auto& canvas = *view.GetComponentInParent<platform::Canvas>();
  // Corners 0 and 2 lie opposite each other, so their mean is the centre of the view. Dividing by
  // the scale factor turns screen pixels into the points the state dump uses.
  const float middle =
      canvas.WorldToScreen((corners[0] + corners[2]) * 0.5f).y / canvas.ScaleFactor();
  EXPECT_NEAR(state["playButtonScreen"][1].get<float>(), middle, 2);
}

TEST_F(SeasonMap, LastPlayedFarFromThePlayButtonKeepsTheSnapButtonPointingUp) {
  // Level 112 lies in season 12 and the play button in season 14, so the map opens well below the
  // level to play and the two buttons differ.
  OpenMenu(50, 10, 137, 112);
  Frames(60);
  EXPECT_EQ(Swiper().LastPlayedLevelButton(), &Button(112));
  EXPECT_EQ(Swiper().SelectedLevelButton(), &Button(137));
  EXPECT_TRUE(Swiper().SnapButtonShown());
  EXPECT_TRUE(Swiper().Initialized());
  EXPECT_EQ(Swiper().snapImage->sprite(), Swiper().topSnapSprite);
  // Either the play button is out of view, or the content offset is beyond the target, which means
  // lower levels are showing and the button lies above.
  EXPECT_TRUE(MapState()["playButtonVisible"] == false || ContentY() > Snapper().TargetY());

  // From now on the snap button brings the play button.
  Swiper().snapButton->Click();
  Frames(40);
  EXPECT_FALSE(Swiper().SnapButtonShown());
  EXPECT_NEAR(ContentY(), Snapper().TargetY(), 1);
}

TEST_F(SeasonMap, WanderingPastFiveHundredUnitsShowsTheSnapButton) {
  OpenMenu(50, 10, 137, 137);
  Frames(60);
  const float centred = ContentY();
  struct Step {
    float offset;  // from the centred position; positive shows lower levels
    bool shown;
    bool pointsUp;
  };
  // The offsets fall on both sides of 500. At 620 lower levels are showing, so the arrow points
  // up; at -700 the play button lies below and it points down. Coming back to 300 and to 0 checks
  // that the button hides again.
  const std::vector<Step> steps = {{450, false, false},
                                   {620, true, true},
                                   {300, false, false},
                                   {-700, true, false},
                                   {0, false, false}};
  for (const auto& step : steps) {
    Scroll().StopMovement();
    SetContentY(centred + step.offset);
    Frames(1);
    EXPECT_EQ(Swiper().SnapButtonShown(), step.shown) << "offset " << step.offset;
    if (step.shown) {
      EXPECT_EQ(Swiper().snapImage->sprite(),
                step.pointsUp ? Swiper().topSnapSprite : Swiper().downSnapSprite)
          << "offset " << step.offset;
    }
  }
}

// A map of thousands of levels builds what is near the view and what it must keep.
TEST_F(SeasonMap, OnlySeasonsNearTheViewAreBuilt) {
  // The same limits must hold for 500 and for 5000 levels, so the number of built seasons may not
  // grow with the map.
  for (const int seasons : {50, 500}) {
    SCOPED_TRACE(std::to_string(seasons * 10) + " levels");
    OpenMenu(2, 10, 35, 35, seasons);
    Frames(30);
    const auto built = Spawner().BuiltSeasonNumbers();
    // At most four seasons of ten are built, which is where the limit of 40 buttons below comes
    // from. Level 35 belongs to season 4, levels 31 to 40, so that season has to be among them.
    EXPECT_LE(built.size(), 4u);
    EXPECT_NE(std::find(built.begin(), built.end(), 4), built.end()) << "the play season";
    EXPECT_LE(engine->scenes()
                  .ActiveScene()
                  ->FindDeep("Canvas")
                  ->GetComponentsInChildren<map::LevelButton>(true)
                  .size(),
              40u);
    EXPECT_EQ(Node("Season40"), nullptr);

    // Scrolling there builds it; the far side is let go, but the play season stays.
    const float far = Spawner().SeasonTop(40);
    Scroll().StopMovement();
    SetContentY(far);
    Frames(2);
    ASSERT_NE(Node("Season40"), nullptr);
    // Season 40 holds levels 391 to 400, so 395 is in the block just built.
    EXPECT_EQ(Button(395).Type(), Type::Lock);
    EXPECT_NE(Spawner().SpawnedSeason(4), nullptr);
    // Season 5 lies next to the play season but has no play button, so distance alone decides and
    // it is gone.
    EXPECT_EQ(Spawner().SpawnedSeason(5), nullptr);
    EXPECT_NE(Node("Level35"), nullptr);
    EXPECT_EQ(MapState()["builtSeasons"].size(), Spawner().BuiltSeasonNumbers().size());
    // Only the play season keeps its title: the others went with their blocks.
    int titles = 0;
    // A title may stay in the list after its removal was requested, so such children are not
    // counted.
    for (const auto& child : Node("SeasonHeaderHolder")->children())
      titles += child->IsDestroyRequested() ? 0 : 1;
    EXPECT_EQ(titles, static_cast<int>(Spawner().BuiltSeasonNumbers().size()));
    CloseGame();
    // The second pass starts from an empty folder, as SetUp would have left it.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
}

TEST_F(SeasonMap, StickyTitleStaysWhileItsSeasonSpansTheLine) {
  OpenMenu(50, 10, 137, 137);
  Frames(60);
  const platform::GameObject& holder = *Node("SeasonHeaderHolder");
  for (const float shift : {100.0f, 300.0f, 700.0f, 1100.0f}) {
    Scroll().StopMovement();
    // The shifts move the view on from the top of season 14, so that the title line falls at
    // different places within the seasons.
    SetContentY(Spawner().SeasonTop(14) + shift);
    Frames(2);
    SCOPED_TRACE("shift " + std::to_string(shift));
    int pinned = 0;
    for (int s : Spawner().BuiltSeasonNumbers()) {
      const map::Season& season = *Spawner().SpawnedSeason(s);
      const map::SeasonHeader& header = *season.seasonHeader;
      // Both ends of a season's range are converted into the holder's space, where the title line
      // is at y 0. The title is 0 held between the two ends: a range from 300 down to -500 gives
      // 0, one with its top at -40 gives -40, and one with its bottom at 60 gives 60.
      const float top =
          holder.transform()
              .InverseTransformPoint(header.startTransform->transform().Position().xy())
              .y;
      const float bottom =
          holder.transform()
              .InverseTransformPoint(header.endTransform->transform().Position().xy())
              .y;
      const float title = header.titleNode->rectTransform()->anchoredPosition().y;
      if (top < 0)
        EXPECT_FLOAT_EQ(title, top) << "season " << s << " lies below the line";
      else if (bottom > 0)
        EXPECT_FLOAT_EQ(title, bottom) << "season " << s << " lies above the line";
      else
        EXPECT_FLOAT_EQ(title, 0) << "season " << s << " spans the line";
      pinned += top >= 0 && bottom <= 0 ? 1 : 0;
    }
    // The ranges must meet without a gap or an overlap at the line, so exactly one built season
    // spans it.
    EXPECT_EQ(pinned, 1);
  }
}

TEST_F(SeasonMap, EnteredFromAWinCelebratesTheNewPlayButton) {
  OpenMenu(3, 6, 8, 8, 0, true);
  // OpenMenu has loaded the scene but no frame has run yet.
  EXPECT_FALSE(Swiper().Celebrated()) << "not before the map is shown";
  Frames(60);
  EXPECT_TRUE(Swiper().Celebrated());
  EXPECT_EQ(MapState()["celebrated"], 2);
  EXPECT_EQ(Swiper().celebration->parent(), &Button(8).gameObject());
  CloseGame();

  // The same progress without the win setting must stay quiet, so the celebration depends on how
  // the menu was entered and not on the levels.
  OpenMenu(3, 6, 8, 8);
  Frames(60);
  EXPECT_FALSE(Swiper().Celebrated());
  EXPECT_EQ(MapState()["celebrated"], 0);
}

TEST_F(SeasonMap, WheelGlidesWithInertiaAndKeysMoveBySeasonAndBack) {
  OpenMenu(50, 10, 137, 137);
  Frames(60);
  const float centred = ContentY();
  // The wheel event carries no position of its own, so the pointer is placed first.
  engine->input().PointerMoved({100, 300});
  engine->input().WheelScrolled({0, -3});  // towards the user: lower levels
  Frames(1);
  const float afterOne = ContentY();
  EXPECT_GT(afterOne, centred);
  Frames(10);
  EXPECT_GT(ContentY(), afterOne) << "the content glides on";
  // Long enough for the inertia to die away; the two readings five frames apart then have to be
  // equal.
  Frames(240);
  const float rest = ContentY();
  Frames(5);
  EXPECT_FLOAT_EQ(ContentY(), rest) << "and stops";
  // Three wheel steps, each worth the scroll sensitivity, with some room for where the glide ends.
  EXPECT_NEAR(rest - centred, 3 * Scroll().scrollSensitivity, 30);

  engine->input().KeyPressed(platform::Input::Key::PageUp);
  Frames(40);
  EXPECT_NEAR(ContentY(), rest - scenes::MapMaterial::kSeasonHeight, 1) << "one season up";
  engine->input().KeyPressed(platform::Input::Key::PageDown);
  Frames(5);
  engine->input().KeyPressed(platform::Input::Key::PageDown);  // while the first still glides
  Frames(40);
  // The content starts one season above `rest`. The first press aims at `rest`, and the second,
  // pressed during that glide, counts from that aim and not from the position reached so far, so
  // the end is one season below `rest`.
  EXPECT_NEAR(ContentY(), rest + scenes::MapMaterial::kSeasonHeight, 1);
  engine->input().KeyPressed(platform::Input::Key::Home);
  Frames(40);
  EXPECT_NEAR(ContentY(), centred, 1) << "back to the play button";
}

TEST_F(SeasonMap, DragScrollsTheMap) {
  OpenMenu(50, 10, 137, 137);
  Frames(60);
  const float before = ContentY();
  auto& input = engine->input();
  input.PointerDown({100, 700});
  Frames(1);
  // The pointer goes from y 700 to 500 in ten steps of 20, one per frame, so the scroll view sees
  // a steady speed that it can carry on after release.
  for (int i = 1; i <= 10; ++i) {
    input.PointerMoved({100, 700.0f - 20 * i});
    Frames(1);
  }
  input.PointerUp({100, 500});
  Frames(1);
  const float released = ContentY();
  // Half of the 200 points dragged is enough here; the exact distance is not what is being tested.
  EXPECT_GT(released, before + 100) << "dragging up shows lower levels";
  Frames(10);
  EXPECT_GT(ContentY(), released) << "inertia carries it on";
  EXPECT_EQ(engine->scenes().ActiveSceneName(), events::SceneNames::kMainMenu)
      << "a drag is no press";
}

TEST(MapArt, ShippedPicturesAreTheirSourcesAndDecode) {
  const fs::path source = fs::path(QW_SOURCE_DIR) / "data/map";
  const fs::path shipped = fs::path(QW_SOURCE_DIR) / "resources/Map";
  // Declared before the decoder, so the SDL context is destroyed after it.
  platform::sdl::SdlContext sdl;
  platform::sdl::SdlImageDecoder decoder;
  int count = 0;
  const auto read = [](const fs::path& p) {
    // Binary mode keeps newline bytes untranslated, so the comparison is byte for byte.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  for (const auto& entry : fs::directory_iterator(source)) {
    SCOPED_TRACE(entry.path().filename().string());
    ++count;
    ASSERT_TRUE(fs::exists(shipped / entry.path().filename()));
    const std::string bytes = read(entry.path());
    EXPECT_EQ(read(shipped / entry.path().filename()), bytes);
    const auto bitmap = decoder.Decode(bytes, entry.path().string());
    EXPECT_GT(bitmap.width, 0);
    EXPECT_GT(bitmap.height, 0);
  }
  // The loop has shown that each source is shipped unchanged; equal counts also rule out a shipped
  // picture that has no source.
  EXPECT_EQ(count, static_cast<int>(
                       std::distance(fs::directory_iterator(shipped), fs::directory_iterator())));
}

}  // namespace

namespace {

// An axis-aligned box in screen pixels. It starts inside out, with the lower bounds above the
// upper ones, so the first corner taken in replaces all four values.
struct ScreenBox {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  // An overlap must exceed one pixel on both axes, so edges that touch or differ by rounding do
  // not count. An inside-out box has a negative extent and therefore meets nothing.
  bool Meets(const ScreenBox& o) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > 1 &&
           std::min(y1, o.y1) - std::max(y0, o.y0) > 1;
  }
  // Boxes that lie apart give an inside-out result, which Meets treats as empty.
  ScreenBox Within(const ScreenBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// Takes the smallest upright box around the four corners. Minimum and maximum make it independent
// of the order of the corners and of the direction in which y grows.
ScreenBox BoxOf(const platform::GameObject& node) {
  const auto* canvas = node.GetComponentInParent<platform::Canvas>();
  ScreenBox b;
  for (const platform::Vec2 corner : node.rectTransform()->WorldCorners()) {
    const platform::Vec2 s = canvas->WorldToScreen(corner);
    b = {std::min(b.x0, s.x), std::min(b.y0, s.y), std::max(b.x1, s.x), std::max(b.y1, s.y)};
  }
  return b;
}

class PlaceInSight : public SeasonMap, public ::testing::WithParamInterface<platform::Vec2> {};

// Whatever the newest level and the screen: no season title lies over the play button, its ring
// or pin, or over a level's number, and no button is drawn over the ring.
TEST_P(PlaceInSight, NoTitleOrButtonCoversThePlaceToPlay) {
  const platform::Vec2 size = GetParam();
  // With ten levels to a season these are the first, a middle and the last place of season 1, the
  // first place of season 2, the last of season 25 and the last level of the whole map, where the
  // scroll range ends.
  for (const int newest : {1, 5, 10, 11, 250, 500}) {
    SCOPED_TRACE("level " + std::to_string(newest));
    // Size and renderer must be in place before the game opens, since the menu is laid out while
    // it loads.
    platform::Screen::SetSize(size);
    auto screen =
        platform::sdl::SdlRenderer::Offscreen(static_cast<int>(size.x), static_cast<int>(size.y));
    renderer = screen.get();
    OpenMenu(50, 10, newest, newest);
    engine->rasterise = platform::Engine::Rasterise::OnCapture;
    Frames(90);
    // Titles are cut to this area when drawn, so only the part inside it can cover anything; a
    // title wholly outside yields an inside-out box and is left out below.
    const ScreenBox clip = BoxOf(*Node("SeasonTitles"));
    std::vector<ScreenBox> titles;
    engine->scenes().ActiveScene()->ForEach([&](platform::GameObject& node) {
      if (node.name() != "SeasonTitle" || !node.activeInHierarchy()) return;
      const ScreenBox shown = BoxOf(node).Within(clip);
      if (shown.x1 > shown.x0 && shown.y1 > shown.y0) titles.push_back(shown);
    });
    const map::LevelButton& play = Button(newest);
    const platform::GameObject& marker = *play.gameObject().Find("PlayMarker");
    // What the view shows of them.
    const ScreenBox view = BoxOf(*Node("MapView"));
    std::vector<ScreenBox> place = {BoxOf(play.gameObject()).Within(view),
                                    BoxOf(*marker.Find("Pin")).Within(view),
                                    BoxOf(*marker.Find("Glow")).Within(view)};
    for (const ScreenBox& title : titles) {
      for (const ScreenBox& part : place) EXPECT_FALSE(title.Meets(part)) << "over the marker";
      // Going back twelve levels takes in the play button's whole season and the end of the one
      // before. Levels above the newest are locked and show no number, so they need no check.
      for (int level = std::max(1, newest - 12); level <= newest; ++level)
        if (const platform::GameObject* button = Node("Level" + std::to_string(level)))
          if (const platform::GameObject* number = button->Find("Number");
              number && number->activeInHierarchy()) {
            EXPECT_FALSE(title.Meets(BoxOf(*number).Within(view)))
                << "over the number of " << level;
          }
    }
    const platform::GameObject& buttons = *play.gameObject().parent();
    // Siblings are drawn in order, so a later one lies on top. A button that reaches into the
    // glow, the last entry of `place`, must therefore come before the play button.
    for (std::size_t i = 0; i < buttons.ChildCount(); ++i) {
      const platform::GameObject& other = *buttons.Child(i);
      if (&other != &play.gameObject() && other.GetComponent<map::LevelButton>() &&
          BoxOf(other).Meets(place.back())) {
        EXPECT_LT(static_cast<int>(i), play.gameObject().SiblingIndex())
            << other.name() << " is drawn over the ring";
      }
    }
    EXPECT_EQ(MapState()["playButtonVisible"], true);
    CloseGame();
    // The renderer belongs to `screen`, which dies at the end of this pass. The pointer is cleared
    // after the game has closed, so that neither the game nor TearDown meets a dead renderer.
    renderer = nullptr;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlaceInSight,
                         ::testing::Values(platform::Vec2{450, 800}, platform::Vec2{1080, 2400},
                                           platform::Vec2{1000, 700}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so a size reads as `450x800`.
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
