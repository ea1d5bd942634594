/*
 * Brings the map to the level to play and shows a button for going back there. SeasonSpawner's
 * events supply the two level buttons, ScrollSnapper does the moving, and its OnCanSnapChanged
 * event shows or hides the snap button. The first snap may go to the last played level instead of
 * the selected one. A celebration asked for before Start is kept until the page has started.
 */
#include "map/PageSwiper.h"

#include "map/LevelButton.h"
#include "map/ScrollSnapper.h"
#include "map/SeasonSpawner.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace map {

namespace {
// Also the wait before a celebration in Start, so the glide and the wait stay equally long.
constexpr float kSnapTime = 0.3f;
}

void PageSwiper::Construct(ScrollSnapper& snapper, SeasonSpawner& seasons,
                           platform::Input* source) {
  scrollSnapper = &snapper;
  seasonSpawner = &seasons;
  input = source;
  seasonSpawner->OnSelectedLevelButtonInitialize.AddListener(
      [this](LevelButton* b) { selectedLevelButton = b; });
  seasonSpawner->OnLastLevelButtonInitialize.AddListener([this](LevelButton* b) {
    lastPlayedLevelButton = b;
    if (gameObject().activeInHierarchy()) SnapToPlayButton();
  });
  scrollSnapper->OnCanSnapChanged.AddListener([this](bool canSnap) { OnCanSnapChanged(canSnap); });
  if (snapButton) snapButton->onClick.AddListener([this] { SnapToPlayButton(); });
}

void PageSwiper::Start() {
  started = true;
  // Covers a button reported while the page was inactive, when the listener only stored it. If a
  // snap is already running, SnapTo ignores this call.
  if (lastPlayedLevelButton) SnapToPlayButton();
  if (celebrationAsked)
    platform::Tween::DelayedCall(kSnapTime, [this] { PlayCelebration(); }).SetTarget(&gameObject());
}

void PageSwiper::SnapToPlayButton() {
  if (initialized) {
    scrollSnapper->SnapTo(selectedLevelButton, selectedLevelButton, kSnapTime);
  } else {
    scrollSnapper->SnapTo(lastPlayedLevelButton, selectedLevelButton, kSnapTime);
    // SnapTo has just hidden the snap button. It is shown again because this glide can end at the
    // last played level, away from the selected one, and ScrollSnapper's Tick reports only
    // changes.
    OnCanSnapChanged(true);
  }
}

bool PageSwiper::SnapButtonShown() const {
  return snapButton && snapButton->gameObject().activeSelf();
}

void PageSwiper::OnCanSnapChanged(bool canSnap) {
  if (!snapButton) return;
  snapButton->gameObject().SetActive(canSnap);
  if (!snapImage || !selectedLevelButton) return;
  // Happens once, when the two levels differ: the arrow points up to the selected level, and from
  // now on SnapToPlayButton goes there.
  if (canSnap && !initialized && lastPlayedLevelButton != selectedLevelButton) {
    snapImage->SetSprite(topSnapSprite);
    initialized = true;
  } else {
    // A smaller offset to reach means the level lies higher on the map, hence the upward arrow.
    snapImage->SetSprite(scrollSnapper->IsSnapperDown(*selectedLevelButton) ? topSnapSprite
                                                                            : downSnapSprite);
  }
}

void PageSwiper::CelebratePlayButton() {
  celebrationAsked = true;
  if (started) PlayCelebration();
}

void PageSwiper::PlayCelebration() {
  // Plays at most once. Without a selected button the flag stays false, so a later request can
  // still play.
  if (celebrated || !selectedLevelButton) return;
  celebrated = true;
  platform::Transform& button = selectedLevelButton->transform();
  platform::Tween::PunchScale(button, {0.35f, 0.35f, 0}, 0.6f, 6).SetTarget(&button.gameObject());
  // The button's punch needs no effect object; only the stars and glow do.
  if (!celebration) return;
  celebration->SetParent(&selectedLevelButton->gameObject(), false);
  celebration->rectTransform()->SetAnchoredPosition({0, 0});
  celebration->SetActive(true);
  celebration->transform().SetLocalScale({0.3f, 0.3f, 1});
  platform::Tween::Scale(celebration->transform(), 1.4f, 0.9f)
      .SetEase(platform::Ease::OutBack)
      .SetTarget(celebration)
      .OnComplete([node = celebration] { node->SetActive(false); });
}

void PageSwiper::Update() {
  if (!input || !seasonSpawner) return;
  using Key = platform::Input::Key;
  const float season = seasonSpawner->SeasonHeight();
  // Higher seasons sit higher: Page Up climbs one season, Page Down goes back one.
  if (input->KeyPressedThisFrame(Key::PageUp)) scrollSnapper->ScrollBy(-season, kSnapTime);
  if (input->KeyPressedThisFrame(Key::PageDown)) scrollSnapper->ScrollBy(season, kSnapTime);
  // Both keys lead to the selected level, not to the ends of the map.
  if (input->KeyPressedThisFrame(Key::Home) || input->KeyPressedThisFrame(Key::End)) {
    scrollSnapper->ScrollToButton(selectedLevelButton, kSnapTime);
  }
}

}  // namespace map

template class platform::di::Injected<map::PageSwiper>;
