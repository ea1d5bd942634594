#include "review/ReviewBadge.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "review/ReviewDay.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewText.h"
#include "shell/PersianNumbers.h"

void ReviewBadge::InjectDependencies(platform::di::Container& container) {
  schedule = container.TryResolve<ReviewSchedule>();
}

void ReviewBadge::Update() {
  if (ReviewDay::Today() != shownDay) Refresh();
}

void ReviewBadge::Refresh() {
  shownDay = ReviewDay::Today();
  shown = schedule ? schedule->DueCount(shownDay) : 0;
  if (count) count->SetText(Persian::Number(shown));
  if (bubble) bubble->SetActive(shown > 0 && !locked);
}
