#include "review/ReviewBadge.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/Text.h"
#include "review/ReviewDay.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewText.h"
#include "shell/PersianNumbers.h"

void ReviewBadge::InjectDependencies(platform::di::Container& container) {
  schedule = container.TryResolve<ReviewSchedule>();
  signalBus = container.TryResolve<platform::SignalBus>();
  if (signalBus)
    signalBus->Subscribe<GameEvents::ClickOnNavigationButton, &ReviewBadge::OnPageShown>(this);
}

void ReviewBadge::OnDestroy() {
  if (signalBus) signalBus->UnsubscribeOwner(this);
}

void ReviewBadge::OnPageShown(const GameEvents::ClickOnNavigationButton& page) {
  onOwnPage = page.buttonId == pageId;
  Refresh();
}

void ReviewBadge::Update() {
  if (ReviewDay::Today() != shownDay) Refresh();
}

void ReviewBadge::Refresh() {
  shownDay = ReviewDay::Today();
  shown = schedule ? schedule->DueCount(shownDay) : 0;
  if (count)
    count->SetText(shown > MostShown ? Persian::Number(MostShown) + "+" : Persian::Number(shown));
  if (bubble) bubble->SetActive(shown > 0 && !locked && !onOwnPage);
}
