/*
 * Recomputes the count, its text and the bubble's visibility together in Refresh, which is reached
 * from Start, from a page change and from the day check in Update. Without a schedule the count is
 * 0 and the bubble stays hidden.
 */
#include "review/ReviewBadge.h"

#include "platform/core/GameObject.h"
#include "platform/di/Injected.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Text.h"
#include "review/ReviewDay.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewText.h"
#include "shell/PersianNumbers.h"

namespace review {

void ReviewBadge::Construct(ReviewSchedule* reviews, platform::SignalBus* bus) {
  schedule = reviews;
  signalBus = bus;
  if (signalBus)
    signalBus->Subscribe<GameEvents::ClickOnNavigationButton, &ReviewBadge::OnPageShown>(this);
}

void ReviewBadge::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

void ReviewBadge::OnPageShown(const GameEvents::ClickOnNavigationButton& page) {
  // Remembered in a field, so a refresh at midnight keeps the bubble hidden while its page is
  // open.
  onOwnPage = page.buttonId == pageId;
  Refresh();
}

void ReviewBadge::Update() {
  if (ReviewDay::Today() != shownDay) Refresh();
}

void ReviewBadge::Refresh() {
  shownDay = ReviewDay::Today();
  shown = schedule ? schedule->DueCount(shownDay) : 0;
  // 99 is written as it is and 100 becomes 99 with a plus; Count() still returns the full number.
  if (count)
    count->SetText(shown > MostShown ? shell::Persian::Number(MostShown) + "+"
                                     : shell::Persian::Number(shown));
  if (bubble) bubble->SetActive(shown > 0 && !locked && !onOwnPage);
}

}  // namespace review

template class platform::di::Injected<review::ReviewBadge>;
