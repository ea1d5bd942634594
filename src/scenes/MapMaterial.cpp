#include "scenes/MapMaterial.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "content/LevelMapData.h"
#include "content/SeasonList.h"
#include "events/Texts.h"
#include "map/ContinueButton.h"
#include "map/LevelButton.h"
#include "map/LevelMapInstaller.h"
#include "map/LevelRoad.h"
#include "map/PageSwiper.h"
#include "map/PageSwiperInstaller.h"
#include "map/ScrollSnapper.h"
#include "map/Season.h"
#include "map/SeasonHeader.h"
#include "map/SeasonSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/di/Container.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RoundedRect.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "shell/PersianNumbers.h"

namespace scenes {

namespace MapMaterial {

namespace {

using platform::Vec2;

constexpr float kHalf = kSeasonHeight / 2;
constexpr float kButtonSize = 116;
// Each block keeps a band at either edge for its season's title (at the lower edge while the
// block lies above the titles' line, at the upper edge below it), and the marker's pin stands
// above the top button: no button, ring or pin reaches into either band.
constexpr float kTitleBand = 100;
constexpr float kPinReach = 190;
constexpr float kFirstButtonY = -kHalf + kTitleBand + 100;
constexpr float kLastButtonY = kHalf - kTitleBand - kPinReach;
constexpr float kWave = 200;
constexpr float kTitleHeight = 64;
constexpr int kBackdrops = 4;
constexpr float kBottomPadding = 520;
constexpr float kTopPadding = 480;
// The bottom bar covers this much of the page.
constexpr float kBarInset = 130;
constexpr float kTitleInset = kTitleRowHeight + kStreakRowHeight;

// A picture the map cannot load is named in the log and drawn as a plain shape: the player
// keeps a usable map.
platform::SpritePtr Picture(platform::Resources& resources, const std::string& name) {
  // Just ResourceError becomes a null sprite; any other exception still reaches the caller.
  try {
    return resources.LoadSprite(name);
  } catch (const platform::ResourceError& e) {
    platform::log::Error("map picture: ", e.what());
    return nullptr;
  }
}

// The pictures every block shares, loaded once per page.
struct MapArt {
  platform::SpritePtr open, lock, play, road, marker, markerGlow, divider, downloadPanel,
      downloadIcon, titlePlate;
  // Decoded when a block first shows one: the menu opens with the few its blocks need.
  platform::SpritePtr Backdrop(int seasonNumber) {
    const auto i = static_cast<std::size_t>(seasonNumber - 1) % backdrops.size();
    if (!backdrops[i]) backdrops[i] = Picture(resources, BackdropName(seasonNumber));
    return backdrops[i];
  }
  static std::string BackdropName(int seasonNumber) {
    return "Map/season-" + std::to_string((seasonNumber - 1) % kBackdrops + 1);
  }

  platform::Resources& resources;
  std::array<platform::SpritePtr, kBackdrops> backdrops;

  explicit MapArt(platform::Resources& r)
      : open(Picture(r, "Map/button-open")),
        lock(Picture(r, "Map/button-lock")),
        play(Picture(r, "Map/button-play")),
        road(Picture(r, "Map/road")),
        marker(Picture(r, "Map/marker")),
        markerGlow(Picture(r, "Map/marker-glow")),
        divider(Picture(r, "Map/divider")),
        downloadPanel(Picture(r, "Map/download-panel")),
        downloadIcon(Picture(r, "Map/download-icon")),
        titlePlate(Picture(r, "Map/title-plate")),
        resources(r) {}
};

// Every picture of the page, in the order the menu asks for them.
std::vector<std::string> PictureNames() {
  std::vector<std::string> names;
  for (const char* name :
       {"button-open", "button-lock", "button-play", "road", "marker", "marker-glow", "divider",
        "download-panel", "download-icon", "title-plate", "season-1", "season-2", "snap-up",
        "snap-down", "ground", "celebration", "season-3", "season-4"})
    names.push_back(std::string("Map/") + name);
  return names;
}

// The RectTransform is added before the Image because callers go on to place the result through
// rectTransform(). Raycasts stay off unless asked for, so decorations do not take touches meant
// for what lies behind them.
platform::Image& MakeImage(platform::GameObject& parent, std::string name,
                           platform::SpritePtr sprite, bool raycast = false) {
  platform::GameObject* node = parent.CreateChild(std::move(name));
  node->EnsureRectTransform();
  auto& image = node->AddComponent<platform::Image>();
  image.SetSprite(std::move(sprite));
  image.raycastTarget = raycast;
  return image;
}

// Where button i of a block sits: one full wave of the road from the bottom edge's middle to
// the top edge's middle, so blocks join whichever way they are mirrored.
Vec2 ButtonPosition(int i, int count, bool mirrored) {
  const float phase = count > 1 ? 2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                                      static_cast<float>(count - 1)
                                : 0;
  const float x = kWave * std::sin(phase) * (mirrored ? -1.0f : 1.0f);
  const float step = count > 1 ? (kLastButtonY - kFirstButtonY) / static_cast<float>(count - 1) : 0;
  return {x, kFirstButtonY + step * static_cast<float>(i)};
}

map::LevelRoad& MakeRoad(platform::GameObject& parent, const MapArt& art, Vec2 from, Vec2 to) {
  auto& image = MakeImage(parent, "Road", art.road);
  const Vec2 d = to - from;
  image.rectTransform()->Place({0.5f, 0.5f}, (from + to) * 0.5f, {d.Length(), 26});
  image.transform().SetLocalRotation(std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
  image.SetColor(Theme::kCream.WithAlpha(0.28f));
  auto& road = image.gameObject().AddComponent<map::LevelRoad>();
  road.roadImage = &image;
  road.fillColor = Theme::kGold;
  return road;
}

map::LevelButton& MakeLevelButton(platform::GameObject& parent, const MapArt& art, Vec2 at) {
  auto& image = MakeImage(parent, "LevelButton", art.open, true);
  image.rectTransform()->Place({0.5f, 0.5f}, at, {kButtonSize, kButtonSize});
  auto& button = image.gameObject().AddComponent<platform::Button>();
  button.pressedScale = 0.94f;
  auto& number = Widgets::MakeLabel(image.gameObject(), "Number", "", 44, Theme::kInk,
                                    platform::FontWeight::Bold);
  number.rectTransform()->Place({0.5f, 0.5f}, {0, 4}, {kButtonSize, 60});
  auto& level = image.gameObject().AddComponent<map::LevelButton>();
  level.levelButtonSetting = {art.lock, art.play};
  level.image = &image;
  level.button = &button;
  level.levelNumberText = &number;
  return level;
}

// The marker on the level to play: a glow that breathes and a pin that bobs above it.
platform::GameObject& MakePlayMarker(platform::GameObject& parent, const MapArt& art) {
  platform::GameObject* marker = parent.CreateChild("PlayMarker");
  marker->EnsureRectTransform().Place({0.5f, 0.5f}, {}, {kButtonSize, kButtonSize});
  auto& glow = MakeImage(*marker, "Glow", art.markerGlow);
  glow.rectTransform()->Place({0.5f, 0.5f}, {}, {200, 200});
  glow.gameObject().SetAsFirstSibling();
  // Minus one loops with Yoyo run back and forth without end, which is why the tween is tied to
  // the glow's own object through SetTarget.
  platform::Tween::Scale(glow.transform(), 1.15f, 0.8f)
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo)
      .SetTarget(&glow.gameObject());
  auto& pin = MakeImage(*marker, "Pin", art.marker);
  pin.rectTransform()->Place({0.5f, 0.5f}, {0, 112}, {84, 100});
  // The end value is an absolute local height, not an offset: the pin is placed at 112 and bobs 16
  // units up to 128. Moving the pin means changing both numbers.
  platform::Tween::LocalMoveY(pin.transform(), 128, 0.6f)
      .SetEase(platform::Ease::InOutSine)
      .SetLoops(-1, platform::LoopType::Yoyo)
      .SetTarget(&pin.gameObject());
  // Starts hidden; the block's Season gets the marker as levelButtonParticle.
  marker->SetActive(false);
  return *marker;
}

void BuildSeasonBlock(platform::GameObject& root, const std::shared_ptr<MapArt>& art,
                      int buttonCount, bool mirrored) {
  root.EnsureRectTransform().SetSizeDelta({0, kSeasonHeight});
  auto& season = root.AddComponent<map::Season>();

  auto& backdrop = MakeImage(root, "Backdrop", nullptr, true);
  backdrop.rectTransform()->Stretch();
  season.background = &backdrop;
  season.backgroundFor = [art](int seasonNumber) { return art->Backdrop(seasonNumber); };

  auto& divider = MakeImage(root, "SeparateLine", art->divider);
  divider.rectTransform()->SetAnchors({0, 0}, {1, 0});
  divider.rectTransform()->SetPivot({0.5f, 0.5f});
  divider.rectTransform()->SetSizeDelta({0, 14});
  divider.rectTransform()->SetAnchoredPosition({0, 0});
  season.separateLine = &divider.gameObject();

  platform::GameObject* roads = root.CreateChild("Roads");
  roads->EnsureRectTransform().Stretch();
  platform::GameObject* buttons = root.CreateChild("Buttons");
  buttons->EnsureRectTransform().Stretch();

  Vec2 previous{0, -kHalf};
  for (int i = 0; i < buttonCount; ++i) {
    const Vec2 at = ButtonPosition(i, buttonCount, mirrored);
    map::LevelButton& button = MakeLevelButton(*buttons, *art, at);
    button.gameObject().SetName("LevelButton" + std::to_string(i + 1));
    button.levelRoads.push_back(&MakeRoad(*roads, *art, previous, at));
    if (i == buttonCount - 1) button.levelRoads.push_back(&MakeRoad(*roads, *art, at, {0, kHalf}));
    season.levelButtons.push_back(&button);
    previous = at;
  }
  season.levelButtonParticle = &MakePlayMarker(*buttons, *art);

  // Past the shipped seasons: a card saying more are coming, over the locked road.
  auto& panel = MakeImage(root, "DownloadPanel", art->downloadPanel, true);
  panel.rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {560, 300});
  auto& note = Widgets::MakeLabel(panel.gameObject(), "DownloadText",
                                  events::Texts::Get(events::Texts::Key::MoreSeasonsSoon), 34,
                                  Theme::kInk, platform::FontWeight::Bold);
  note.rectTransform()->Stretch(30, 40, 30, 150);
  auto& more = Widgets::MakeLabel(panel.gameObject(), "DownloadHint",
                                  events::Texts::Get(events::Texts::Key::MoreSeasonsMeanwhile), 26,
                                  Theme::kInk.WithAlpha(0.75f));
  more.rectTransform()->Stretch(30, 20, 30, 200);
  season.downloadPanel = &panel.gameObject();
  auto& icon = MakeImage(root, "DownloadIcon", art->downloadIcon);
  icon.rectTransform()->Place({0.5f, 0.5f}, {0, 110}, {110, 110});
  season.downloadIcon = &icon.gameObject();

  auto& header = root.AddComponent<map::SeasonHeader>();
  platform::GameObject* start = root.CreateChild("HeaderStart");
  start->EnsureRectTransform().Place({0.5f, 1}, {0, 0}, {0, 0});
  platform::GameObject* end = root.CreateChild("HeaderEnd");
  end->EnsureRectTransform().Place({0.5f, 0}, {0, kTitleHeight + 12}, {0, 0});
  header.startTransform = start;
  header.endTransform = end;
  auto& plate = MakeImage(root, "SeasonTitle", art->titlePlate);
  plate.rectTransform()->Place({0.5f, 0.5f}, {}, {220, kTitleHeight}, {0.5f, 1});
  auto& title = Widgets::MakeLabel(plate.gameObject(), "Title", "", 34, Theme::kWhite,
                                   platform::FontWeight::Bold);
  title.rectTransform()->Stretch(0, 4, 0, 0);
  header.titleNode = &plate.gameObject();
  header.seasonTitle = &title;
  season.seasonHeader = &header;
}

platform::GameObject& BuildSnapButton(platform::GameObject& page, map::PageSwiper& swiper,
                                      platform::Resources& resources) {
  swiper.topSnapSprite = Picture(resources, "Map/snap-up");
  swiper.downSnapSprite = Picture(resources, "Map/snap-down");
  auto& image = MakeImage(page, "SnapButton", swiper.topSnapSprite, true);
  image.rectTransform()->Place({1, 0}, {-84, 320}, {112, 112});
  auto& button = image.gameObject().AddComponent<platform::Button>();
  button.pressedScale = 0.92f;
  swiper.snapButton = &button;
  swiper.snapImage = &image;
  image.gameObject().SetActive(false);
  return image.gameObject();
}

void BuildContinueButton(platform::GameObject& page, const content::LevelMapData& mapData,
                         content::SeasonList& seasons) {
  // Past the last level there is no level to go on to: the button says the game is won (and
  // replays the last level).
  const bool allWon =
      static_cast<std::int64_t>(mapData.SelectedLevelNumber()) > seasons.GetLevelCount();
  auto& play = Widgets::MakeButton(
      page, "ContinueButton",
      allWon ? std::string(events::Texts::Get(events::Texts::Key::AllWon))
             : events::Texts::Fill(events::Texts::Key::ContinueLevel,
                                   {shell::Persian::Number(mapData.SelectedLevelNumber())}),
      Theme::kTeal, {});
  play.gameObject().rectTransform()->Place({1, 1}, {-138, -80}, {236, 72});
  play.gameObject().GetComponentInChildren<platform::Text>(true)->SetFontSize(28);
  auto& continueButton = play.gameObject().AddComponent<map::ContinueButton>();
  play.onClick.AddListener([c = &continueButton] { c->OnClick(); });
}

}  // namespace

void Prefetch(platform::Resources& resources) {
  resources.Prefetch(PictureNames());
}

void BuildMapPage(platform::GameObject& page, platform::SceneContext& context) {
  auto& c = context.container();
  auto& resources = c.Resolve<platform::Resources>();
  // The first snap measures the view before the first frame has fitted the canvas.
  auto* canvas = page.GetComponentInParent<platform::Canvas>();
  if (canvas) canvas->Fit(platform::Screen::Size());
  const auto art = std::make_shared<MapArt>(resources);
  // Backdrops decoded ahead get their textures with the page's first draw, not in the frame of
  // a snap that passes them.
  if (canvas) {
    std::vector<platform::SpritePtr> ready;
    for (int season = 1; season <= kBackdrops; ++season)
      if (resources.Decoded(art->BackdropName(season))) ready.push_back(art->Backdrop(season));
    canvas->UploadWithNextDraw(std::move(ready));
  }

  // Between the page's title row and the bottom bar, so no level button passes under either.
  platform::GameObject* view = page.CreateChild("MapView");
  view->EnsureRectTransform().Stretch(0, kBarInset, 0, kTitleInset + kTitleHeight + 8);
  view->SetAsFirstSibling();
  auto& catcher = view->AddComponent<platform::Image>();
  catcher.SetColor(platform::Color::Hex(0x241A5C));
  auto& scroll = view->AddComponent<platform::ScrollRect>();
  scroll.horizontal = false;
  scroll.decelerationRate = 0.09f;
  platform::GameObject* content = view->CreateChild("MapContent");
  content->EnsureRectTransform().SetAnchors({0, 1}, {1, 1});
  content->rectTransform()->SetPivot({0.5f, 1});
  content->rectTransform()->SetSizeDelta({0, kSeasonHeight});
  content->rectTransform()->SetAnchoredPosition({0, 0});
  scroll.SetContent(content);
  scroll.SetViewport(view);
  Widgets::AddScrollbar(*view, scroll);
  // Where the road starts, below season 1.
  auto& ground = MakeImage(*content, "Ground", Picture(resources, "Map/ground"), true);
  ground.rectTransform()->SetAnchors({0, 0}, {1, 0});
  ground.rectTransform()->SetPivot({0.5f, 0});
  ground.rectTransform()->SetSizeDelta({0, kBottomPadding});
  ground.rectTransform()->SetAnchoredPosition({0, 0});
  platform::GameObject* lines = content->CreateChild("Lines");
  lines->EnsureRectTransform().Stretch();
  // The titles' line is the view's top edge: a title held there sits in a band of its own above
  // the view, and the others travel with their blocks, clipped where the view ends.
  platform::GameObject* titles = page.CreateChild("SeasonTitles");
  titles->EnsureRectTransform().Stretch(0, kBarInset, 0, kTitleInset);
  titles->AddComponent<platform::RectMask>();
  titles->SetSiblingIndex(1);
  platform::GameObject* headers = titles->CreateChild("SeasonHeaderHolder");
  headers->EnsureRectTransform().Place({0.5f, 1}, {0, 0}, {720, 0});

  auto& installer = page.AddComponent<map::PageSwiperInstaller>();
  installer.viewPort = view;
  installer.scrollRect = &scroll;
  installer.seasonHeaderHolder = headers;
  installer.linesHolder = lines;
  installer.seasonHeight = kSeasonHeight;
  installer.bottomPadding = kBottomPadding;
  installer.topPadding = kTopPadding;
  auto& seasons = c.Resolve<content::SeasonList>();
  const int buttons = seasons.seasonData.levelInSeasonCount;
  installer.seasonTemplate = [art, buttons](platform::GameObject& root) {
    BuildSeasonBlock(root, art, buttons, false);
  };
  installer.seasonReversTemplate = [art, buttons](platform::GameObject& root) {
    BuildSeasonBlock(root, art, buttons, true);
  };
  installer.InstallBindings(c);

  auto& swiper = page.AddComponent<map::PageSwiper>();
  BuildSnapButton(page, swiper, resources);
  auto& burst = MakeImage(page, "Celebration", Picture(resources, "Map/celebration"));
  burst.rectTransform()->Place({0.5f, 0.5f}, {}, {340, 340});
  burst.gameObject().SetActive(false);
  swiper.celebration = &burst.gameObject();

  BuildContinueButton(page, c.Resolve<content::LevelMapData>(), c.Resolve<content::SeasonList>());

  if (auto* levelMap = c.TryResolve<map::LevelMapInstaller>()) {
    levelMap->OnSeasonEnded.AddListener([s = &swiper] { s->CelebratePlayButton(); });
    levelMap->CheckInjectedSetting();
  }
}

}  // namespace MapMaterial

}  // namespace scenes
