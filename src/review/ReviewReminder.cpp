#include "review/ReviewReminder.h"

#include <chrono>

#include "platform/di/Container.h"
#include "review/ReviewDay.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewText.h"
#include "services/notifications/NotificationManager.h"

void ReviewReminder::InjectDependencies(platform::di::Container& container) {
  schedule = container.TryResolve<ReviewSchedule>();
}

void ReviewReminder::OnApplicationFocus(bool focus) {
  if (focus)
    Cancel();
  else
    Schedule();
}

void ReviewReminder::OnApplicationQuit() {
  Schedule();
}

void ReviewReminder::Cancel() {
  NotificationManager::DeleteReviewNotification();
}

void ReviewReminder::Schedule() {
  if (!schedule) return;
  const auto now = platform::WallClock::Now();
  const std::int64_t today = ReviewDay::Of(now);
  std::int64_t day = schedule->DueCount(today) > 0 ? today : schedule->NextDueDay(today);
  if (ReviewDay::At(day, kHour) < now + std::chrono::hours(kLeastHoursAhead)) ++day;
  const int count = schedule->DueCount(day);
  if (count == 0) {
    Cancel();
    return;
  }
  NotificationManager::ReviewNotification(ReviewText::kReminderTitle, ReviewText::Reminder(count),
                                          ReviewDay::At(day, kHour));
}
