#pragma once

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace services {
struct LastUnlockedLevel;
}  // namespace services
namespace review {

class ReviewSchedule;

// Beside the reminder cycle: when the player leaves with words in the schedule, one notice says
// how many words wait for review, at six in the evening of the day they fall due (the next day's
// when that is less than three hours away); coming back cancels it. Nothing is said before the
// player has reached the level that opens the review.
class ReviewReminder : public platform::Component, public platform::di::Injected<ReviewReminder> {
 public:
  static constexpr int kHour = 18;
  static constexpr int kLeastHoursAhead = 3;
  int opensAtLevel = 1;

  using Inject = platform::di::Args<ReviewSchedule*, services::LastUnlockedLevel*>;
  void Construct(ReviewSchedule* reviews, services::LastUnlockedLevel* last) {
    schedule = reviews;
    lastLevel = last;
  }
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

  void Schedule();
  static void Cancel();

 protected:
  void Awake() override { Cancel(); }

 private:
  ReviewSchedule* schedule = nullptr;
  services::LastUnlockedLevel* lastLevel = nullptr;
};

}  // namespace review

extern template class platform::di::Injected<review::ReviewReminder>;
