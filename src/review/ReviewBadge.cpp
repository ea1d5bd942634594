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

void ReviewBadge::Refresh() {
  shown = schedule ? schedule->DueCount(ReviewDay::Today()) : 0;
  if (count) count->SetText(Persian::Number(shown));
  if (bubble) bubble->SetActive(shown > 0 && !locked);
}
