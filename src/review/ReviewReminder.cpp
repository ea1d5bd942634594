/*
 * Books a single review notice when the app loses focus or quits, and withdraws it when focus
 * returns. The day and word count are worked out again from the schedule at each departure, so the
 * notice reflects the answers given until then.
 */
#include "review/ReviewReminder.h"

#include <algorithm>
#include <chrono>

#include "events/Texts.h"
#include "platform/di/Injected.h"
#include "review/ReviewDay.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewText.h"
#include "services/notifications/NotificationManager.h"
#include "services/version/LastUnlockedLevel.h"

namespace review {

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
  services::NotificationManager::DeleteReviewNotification();
}

void ReviewReminder::Schedule() {
  if (!schedule) return;
  // The floor of 1 keeps a negative setting from turning into a huge unsigned level.
  if (lastLevel && lastLevel->read &&
      lastLevel->read() < static_cast<std::uint32_t>(std::max(opensAtLevel, 1))) {
    Cancel();
    return;
  }
  const auto now = platform::WallClock::Now();
  const std::int64_t today = ReviewDay::Of(now);
  std::int64_t day = schedule->DueCount(today) > 0 ? today : schedule->NextDueDay(today);
  // Leaving at 15:30 with words due today moves the notice to tomorrow at 18:00, and the count
  // below then includes tomorrow's words.
  if (ReviewDay::At(day, kHour) < now + std::chrono::hours(kLeastHoursAhead)) ++day;
  const int count = schedule->DueCount(day);
  if (count == 0) {
    Cancel();
    return;
  }
  services::NotificationManager::ReviewNotification(
      events::Texts::Get(events::Texts::Key::ReviewReminderTitle), ReviewText::Reminder(count),
      ReviewDay::At(day, kHour));
}

}  // namespace review

template class platform::di::Injected<review::ReviewReminder>;
