/*
 * Shows the player's streak of days and, for a few seconds, the card of a newly paid gift. Start
 * fills the labels and takes the gift once; after that LateUpdate calls Refresh, so the labels
 * follow DailyHabit as it changes. State reads the same habit and labels back as JSON. The scene's
 * pointers may be null, and each is checked before use.
 */
#include "map/DailyHabitView.h"

#include <string>

#include "events/Texts.h"
#include "map/DailyHabit.h"
#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "review/ReviewDay.h"
#include "shell/PersianNumbers.h"

namespace map {

namespace {

std::string DaysText(int days) {
  return days == 0
             ? events::Texts::Get(events::Texts::Key::StreakNone)
             : events::Texts::Fill(events::Texts::Key::StreakDays, {shell::Persian::Number(days)});
}

}  // namespace

void DailyHabitView::Start() {
  if (giftCard) giftCard->SetActive(false);
  if (!habit) {
    // Without a habit there is nothing to show, so the whole object goes off; Refresh and State
    // check for null as well.
    gameObject().SetActive(false);
    return;
  }
  Refresh();
  // The card stays hidden when the gift is 0 or less.
  const int gift = habit->TakeGiftToShow();
  if (gift <= 0 || !giftCard) return;
  if (giftAmount)
    giftAmount->SetText(
        events::Texts::Fill(events::Texts::Key::GiftCoins, {shell::Persian::Number(gift)}));
  const int days = habit->Streak(review::ReviewDay::Today());
  if (giftStreak)
    giftStreak->SetText(days > 0 ? events::Texts::Fill(events::Texts::Key::GiftStreak,
                                                       {shell::Persian::Number(days)})
                                 : events::Texts::Get(events::Texts::Key::GiftNoStreak));
  giftCard->SetActive(true);
  platform::Tween::DelayedCall(
      kGiftSeconds, [this] { CloseGift(); }, true)
      .SetTarget(this);
}

void DailyHabitView::Refresh() {
  if (!habit) return;
  const std::int64_t today = review::ReviewDay::Today();
  const int days = habit->Streak(today);
  // shownStreak starts at -1, so a streak of 0 still gets its text on the first call. Later calls
  // set the text only when the number changes.
  if (days != shownStreak && streak) streak->SetText(DaysText(days));
  shownStreak = days;
  if (lit) lit->SetActive(habit->ActiveOn(today));
}

void DailyHabitView::CloseGift() {
  if (giftCard) giftCard->SetActive(false);
}

nlohmann::json DailyHabitView::State() const {
  const std::int64_t today = review::ReviewDay::Today();
  return {{"streak", habit ? habit->Streak(today) : 0},
          {"activeToday", habit && habit->ActiveOn(today)},
          {"streakText", streak ? streak->text() : ""},
          {"giftShown", giftCard && giftCard->activeSelf()},
          {"giftText", giftCard && giftCard->activeSelf() && giftAmount ? giftAmount->text() : ""},
          {"giftTotal", habit ? habit->GiftTotal() : 0}};
}

}  // namespace map

template class platform::di::Injected<map::DailyHabitView>;
