/*
 * Handles one button of the bottom bar together with the page it owns. Start places the page
 * beside its neighbours according to its index. A press only fires a signal, and each subscribed
 * button answers it in ChangePanelTransform by sliding its own page, so no button needs to know
 * the others. `state` is the page last settled on and changes when a slide completes, while
 * `slidingTo` is the page being headed for.
 */
#include "menus/BottomNavigationButton.h"

#include "content/LevelMapData.h"
#include "menus/IButtonNavigationPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"

namespace menus {

void BottomNavigationButton::Construct(platform::SignalBus& bus) {
  signalBus = &bus;
  CheckNotificationBadge();
  const std::int64_t last = content::LevelMapData::GetLastLevel();
  // With an opening level of 10, a player at 9 sees the off picture, one at 10 sees the pulse, and
  // one at 11 sees neither change.
  if (image && last < firstOpenLevel) {
    image->SetSprite(offSprite);
  } else if (image && last == firstOpenLevel) {
    platform::Transform& t = image->transform();
    const platform::Vec3 size = t.LocalScale();
    // Grows to 1.3 times the starting scale and returns to it, half a second each way, so the loop
    // joins without a jump.
    ScaleAnimation = platform::Sequence::Create()
                         .Append(platform::Tween::Scale(t, size * 1.3f, 0.5f))
                         .Append(platform::Tween::Scale(t, size, 0.5f))
                         .SetLoops(-1)
                         .SetUpdate(true)
                         .SetTarget(this);
  }
  bus.Subscribe<GameEvents::ClickOnNavigationButton,
                &BottomNavigationButton::CheckNotificationBadge>(this);
  bus.Subscribe<GameEvents::ClickOnNavigationButton, &BottomNavigationButton::ChangePanelTransform>(
      this);
}

// The row is laid out once the canvas has its size, so a page is one real screen width away.
void BottomNavigationButton::Start() {
  // With a page width of 1080 and state 0, the page of button 2 rests 2160 to the right of its
  // home. ChangePanelTransform counts from the same homeX, so it has to be recorded before the
  // first slide.
  if (panel && panel->rectTransform()) {
    platform::RectTransform& rect = *panel->rectTransform();
    homeX = rect.anchoredPosition().x;
    rect.SetAnchoredPosition(
        {homeX + PageWidth() * static_cast<float>(buttonId - state), rect.anchoredPosition().y});
  }
  if (image && !IsLocked()) image->SetSprite(buttonId == state ? onSprite : offSprite);
}

// The slide's completion callback and the bus subscriptions both refer to this object, so they
// must end with it.
void BottomNavigationButton::OnDestroy() {
  move.Kill();
  ScaleAnimation.Kill();
  if (signalBus) signalBus->UnsubscribeOwner(this);
  signalBus = nullptr;
}

bool BottomNavigationButton::IsLocked() const {
  return static_cast<std::int64_t>(content::LevelMapData::GetLastLevel()) < firstOpenLevel;
}

// Only announces the press; the slide happens in the signal handler, for this button as for the
// others.
void BottomNavigationButton::Move() {
  if (IsLocked()) return;
  if (ScaleAnimation.IsActive()) {
    // The pulse can be stopped at any size between 1 and 1.3 times, so the scale is reset by hand.
    ScaleAnimation.Kill();
    if (image) image->transform().SetLocalScale({1, 1, 1});
  }
  // A second press on the way to this button's own page changes nothing.
  if (move.IsActive() && slidingTo == buttonId) return;
  if (signalBus)
    signalBus->Fire(GameEvents::ClickOnNavigationButton{&gameObject(), static_cast<int>(buttonId)});
}

// The page decides about the badge; without a page the badge stays as it is.
void BottomNavigationButton::CheckNotificationBadge() {
  IButtonNavigationPanel* page = Page();
  if (notificationBadge && page) notificationBadge->SetActive(page->EnableNotificationBadge());
}

// The slide aims at where the panel rests for page k rather than adding (state - k) screens to
// where it is now: the same place when the row stands still, and no drift when a press lands
// while the pages are still moving.
void BottomNavigationButton::ChangePanelTransform(const GameEvents::ClickOnNavigationButton& data) {
  const std::int32_t k = data.buttonId;
  if (panel && panel->rectTransform()) {
    platform::RectTransform& rect = *panel->rectTransform();
    // The old slide must end first, or two tweens would pull the same page and the earlier one
    // could still set `state` to its own target.
    move.Kill();
    slidingTo = k;
    // For a press on page 2 with a width of 1080, page 0 goes to -2160 from its home and page 2
    // goes to its home exactly.
    const float to = homeX + PageWidth() * static_cast<float>(buttonId - k);
    move = platform::Tween::AnchorPos(rect, {to, rect.anchoredPosition().y}, SlideDuration)
               .SetEase(platform::Ease::OutCubic)
               .SetUpdate(true)
               .OnComplete([this, k] { state = k; });
  }
  // A locked button's page has already been sent along with the row; only its picture, badge and
  // page callbacks are left out.
  if (IsLocked()) return;
  if (image) image->SetSprite(buttonId == k ? onSprite : offSprite);
  IButtonNavigationPanel* page = Page();
  if (buttonId == k) {
    if (notificationBadge) notificationBadge->SetActive(false);
    if (page) page->OnEnablePanel();
  } else if (page) {
    // Every unlocked page that was not pressed gets this call on each press, even if it was not on
    // screen.
    page->OnDisablePanel();
  }
}

bool BottomNavigationButton::BadgeShown() const {
  return notificationBadge && notificationBadge->activeSelf();
}

IButtonNavigationPanel* BottomNavigationButton::Page() const {
  return panel ? panel->GetComponent<IButtonNavigationPanel>() : nullptr;
}

// Screen pixels are divided by the row's world scale: 1080 pixels at a scale of 0.5 make 2160
// units. A zero scale counts as 1 to avoid dividing by zero.
float BottomNavigationButton::PageWidth() const {
  const platform::GameObject* row = panel ? panel->parent() : nullptr;
  const float scale = row ? row->transform().LossyScale().x : 1.0f;
  return static_cast<float>(platform::Screen::Width()) / (scale != 0 ? scale : 1.0f);
}

}  // namespace menus

template class platform::di::Injected<menus::BottomNavigationButton>;
