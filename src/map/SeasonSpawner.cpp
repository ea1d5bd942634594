/*
 * Turns the season list into a column of equally tall blocks and decides which of them exist at a
 * given moment. Initialize must come first: it fills the settings, sizes the scroll content,
 * builds the kept seasons, positions the view and then raises the button events, so listeners have
 * to be attached before it runs. From then on UpdateWindow compares each block's place with the
 * view and calls Spawn or Release. The settings and the spawned blocks are parallel lists indexed
 * by season number minus one, and a null block means not built.
 */
#include "map/SeasonSpawner.h"

#include <algorithm>
#include <cmath>

#include "content/LevelMapData.h"
#include "map/LevelButton.h"
#include "map/PageSwiperInstaller.h"
#include "map/ScrollSnapper.h"
#include "map/Season.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace map {

namespace {
// Blocks within this many view heights of the view are built; beyond twice that they go.
constexpr float kBuildMargin = 0.5f;
// The gap between the two margins keeps a small scroll back and forth from destroying and
// rebuilding the same block. A block one view height away stays as it is, built or not.
constexpr float kReleaseMargin = 2.0f;
}  // namespace

SeasonSpawner::SeasonSpawner(content::LevelMapData& levelList, content::SeasonList& seasonList,
                             platform::ScrollRect& scrollRect,
                             LevelMap::LevelDataHandler& levelDataHandler,
                             platform::GameObject& seasonHeaderHolder,
                             platform::GameObject& linesHolder,
                             services::EventTracker* eventTracker,
                             PageSwiperInstaller& swiperInstaller)
    : levelList(&levelList),
      seasonList(&seasonList),
      scrollRect(&scrollRect),
      levelDataHandler(&levelDataHandler),
      seasonHeaderHolder(&seasonHeaderHolder),
      linesHolder(&linesHolder),
      eventTracker(eventTracker),
      swiperInstaller(&swiperInstaller) {}

// One height serves every season, however many levels it has, so a block's place can be computed
// without building it.
float SeasonSpawner::SeasonHeight() const {
  return swiperInstaller->seasonHeight;
}

// Measured downwards from the content's top edge, with the highest season first. With 5 seasons, a
// height of 1000 and a top padding of 100, season 5 starts at 100 and season 1 at 4100.
float SeasonSpawner::SeasonTop(int seasonNumber) const {
  return swiperInstaller->topPadding +
         static_cast<float>(static_cast<int>(settings.size()) - seasonNumber) * SeasonHeight();
}

// A season starting at level 21 with 20 buttons holds levels 21 to 40. A number outside all the
// ranges gives 0, which SpawnedSeason answers with null.
int SeasonSpawner::SeasonOfLevel(long long levelNumber) const {
  for (const SpawnSetting& s : settings)
    if (levelNumber >= s.FirstLevelNumber &&
        levelNumber < s.FirstLevelNumber + s.SeasonTemplate.levelButtonCount)
      return s.SeasonNumber;
  return 0;
}

// Adds up level counts until they reach the last unlocked level. With 20 levels per season, level
// 40 gives season 2 and level 41 gives season 3. A level past the end gives the season count. It
// reads the list directly, so it does not depend on Initialize.
int SeasonSpawner::GetLastUnlockSeasonNumber() {
  const long long last = levelList->LastLevelUnlocked();
  long long total = 0;
  int index = 0;
  for (const content::SeasonTemplate& t : seasonList->SeasonTemplateList()) {
    ++index;
    total += t.levelButtonCount;
    if (total >= last) return index;
  }
  return seasonList->SeasonCount();
}

void SeasonSpawner::Initialize() {
  settings.clear();
  int level = 1, season = 1;
  for (const content::SeasonTemplate& t : seasonList->SeasonTemplateList()) {
    // `level` is a running total: seasons of 20, 25 and 30 levels start at 1, 21 and 46.
    settings.push_back({t, season, level});
    level += t.levelButtonCount;
    ++season;
  }
  // Spawn writes into these slots by index, so they must exist before the first block is built.
  spawnedSeasons.assign(settings.size(), nullptr);
  if (platform::GameObject* content = scrollRect->content())
    content->rectTransform()->SetSizeDelta(
        {content->rectTransform()->sizeDelta().x,
         swiperInstaller->topPadding + static_cast<float>(settings.size()) * SeasonHeight() +
             swiperInstaller->bottomPadding});

  // Every block the player can see at once is either one of these or near the view; the rest
  // are made when scrolled to.
  const int playSeason = SeasonOfLevel(levelList->LastLevelUnlocked());
  const int lastPlayedSeason = SeasonOfLevel(levelList->SelectedLevelNumber());
  keptSeasons.clear();
  // No season holds the unlocked level once it lies past the map. The last season is kept instead,
  // to supply the fallback button further down.
  if (playSeason == 0 && !settings.empty()) keptSeasons.push_back(settings.back().SeasonNumber);
  // Both levels often share a season, and the search keeps it from being listed, and so built,
  // twice.
  for (int s : {playSeason, lastPlayedSeason})
    if (s != 0 && std::find(keptSeasons.begin(), keptSeasons.end(), s) == keptSeasons.end())
      keptSeasons.push_back(s);
  // The map is climbed upwards: higher seasons are made first, as they sit higher.
  std::sort(keptSeasons.rbegin(), keptSeasons.rend());

  for (int s : keptSeasons) Spawn(settings[static_cast<std::size_t>(s - 1)]);
  // The view opens where the first snap goes, so it glides over nothing unbuilt.
  const LevelButton* opening = FindButton(levelList->SelectedLevelNumber());
  // With neither button built, the content stays where it is.
  if (!opening) opening = FindButton(levelList->LastLevelUnlocked());
  if (opening)
    if (platform::GameObject* content = scrollRect->content())
      content->rectTransform()->SetAnchoredPosition(
          {content->rectTransform()->anchoredPosition().x,
           ScrollSnapper::CenteringY(*scrollRect, opening->gameObject())});

  // A second pass, so listeners run only after all the kept blocks stand and the view is in place.
  // The dereference relies on each kept season having been spawned above.
  for (int s : keptSeasons) {
    Season& block = *SpawnedSeason(s);
    if (block.SelectedLevelButton) {
      SelectedLevelButton = block.SelectedLevelButton;
      OnSelectedLevelButtonInitialize.Invoke(SelectedLevelButton);
    }
    for (LevelButton* b : block.GetLevelButtons())
      if (levelList->IsLevelSelected(b->GetLevelNumber())) OnLastLevelButtonInitialize.Invoke(b);
  }
  if (!SelectedLevelButton && !keptSeasons.empty()) {
    // Every level won: the top of the map.
    if (Season* top = SpawnedSeason(keptSeasons.front()); top && !top->GetLevelButtons().empty())
      SelectedLevelButton = top->GetLevelButtons().back();
  }
  // Runs whether or not a play button was found, so a listener may get the same button again, the
  // fallback, or null when there are no seasons.
  OnSelectedLevelButtonInitialize.Invoke(SelectedLevelButton);
}

// Anchors the block's top edge to its parent's top and stretches it to full width, so the offset
// is just SeasonTop negated: 4100 becomes -4100. Placement comes before the block's Initialize,
// because the season title is positioned from where the block sits.
Season& SeasonSpawner::Spawn(const SpawnSetting& setting) {
  Season& block = swiperInstaller->CreatSeasonBlock(setting.SeasonTemplate);
  platform::RectTransform* rect = block.gameObject().rectTransform();
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, SeasonHeight()});
  rect->SetAnchoredPosition({0, -SeasonTop(setting.SeasonNumber)});
  block.gameObject().SetName("Season" + std::to_string(setting.SeasonNumber));
  block.Initialize(setting.FirstLevelNumber, setting.SeasonNumber, *seasonHeaderHolder,
                   *linesHolder, true);
  // Marks the season as built; otherwise UpdateWindow would spawn it again on the next frame.
  spawnedSeasons[static_cast<std::size_t>(setting.SeasonNumber - 1)] = &block;
  return block;
}

// Clearing the slot lets UpdateWindow build the season anew when the view returns. Kept seasons
// never get here, so SelectedLevelButton does not lose its block.
void SeasonSpawner::Release(int seasonNumber) {
  Season*& block = spawnedSeasons[static_cast<std::size_t>(seasonNumber - 1)];
  if (!block) return;
  block->gameObject().Destroy();
  block = nullptr;
}

void SeasonSpawner::UpdateWindow() {
  platform::GameObject* content = scrollRect->content();
  const platform::GameObject* view = scrollRect->viewport();
  if (!content || !view || settings.empty()) return;
  const float viewHeight = view->rectTransform()->Size().y;
  const float height = SeasonHeight();
  // A view without a size yet would give meaningless margins, so the work waits for a later frame.
  if (viewHeight <= 0 || height <= 0) return;
  // Offsets from the content's top edge of what the view shows.
  const float top = content->rectTransform()->anchoredPosition().y;
  const float bottom = top + viewHeight;
  const auto count = static_cast<int>(settings.size());
  // With an offset of 3000 and a view 2000 high, the view shows 3000 to 5000. Blocks touching 2000
  // to 6000 get built, and built ones wholly outside -1000 to 9000 are released unless kept.
  for (int s = 1; s <= count; ++s) {
    const float blockTop = SeasonTop(s), blockBottom = blockTop + height;
    const bool kept = std::find(keptSeasons.begin(), keptSeasons.end(), s) != keptSeasons.end();
    const bool built = spawnedSeasons[static_cast<std::size_t>(s - 1)] != nullptr;
    if (!built && blockBottom >= top - kBuildMargin * viewHeight &&
        blockTop <= bottom + kBuildMargin * viewHeight) {
      Spawn(settings[static_cast<std::size_t>(s - 1)]);
    } else if (built && !kept &&
               (blockBottom < top - kReleaseMargin * viewHeight ||
                blockTop > bottom + kReleaseMargin * viewHeight)) {
      Release(s);
    }
  }
}

// Finds only buttons of built seasons; null can therefore also mean that the level exists but its
// block is away from the view.
LevelButton* SeasonSpawner::FindButton(long long levelNumber) const {
  const Season* block = SpawnedSeason(SeasonOfLevel(levelNumber));
  if (!block) return nullptr;
  for (LevelButton* b : block->GetLevelButtons())
    if (b->GetLevelNumber() == levelNumber) return b;
  return nullptr;
}

// The range check lets callers pass the 0 from SeasonOfLevel straight in.
Season* SeasonSpawner::SpawnedSeason(int seasonNumber) const {
  if (seasonNumber < 1 || seasonNumber > static_cast<int>(spawnedSeasons.size())) return nullptr;
  return spawnedSeasons[static_cast<std::size_t>(seasonNumber - 1)];
}

// Numbers come out in ascending order.
std::vector<int> SeasonSpawner::BuiltSeasonNumbers() const {
  std::vector<int> out;
  for (std::size_t i = 0; i < spawnedSeasons.size(); ++i)
    if (spawnedSeasons[i]) out.push_back(static_cast<int>(i) + 1);
  return out;
}

}  // namespace map
