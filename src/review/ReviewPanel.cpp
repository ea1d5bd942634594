#include "review/ReviewPanel.h"

#include "events/SceneNames.h"
#include "events/Texts.h"
#include "platform/di/Container.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "review/ProgressChart.h"
#include "review/ReviewDay.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewSession.h"
#include "review/ReviewText.h"

void ReviewPanel::InjectDependencies(platform::di::Container& container) {
  schedule = &container.Resolve<ReviewSchedule>();
  session = &container.Resolve<ReviewSession>();
  scenes = container.TryResolve<platform::SceneManager>();
}

void ReviewPanel::Update() {
  if (ReviewDay::Today() != shownDay) Refresh();
}

void ReviewPanel::Refresh() {
  const std::int64_t today = ReviewDay::Today();
  shownDay = today;
  const int due = schedule->DueCount(today);
  if (dueText)
    dueText->SetText(due > 0 ? ReviewText::DueToday(due)
                             : Texts::Get(Texts::Key::ReviewNothingDue));
  if (start) start->SetInteractable(due > 0);
  const ReviewSchedule::Progress progress = schedule->ProgressOn(today);
  if (progressText) progressText->SetText(ReviewText::Progress(progress.found, progress.learned));
  if (chart) chart->SetValues(progress.perDay);
}

std::vector<std::string> ReviewPanel::DueWords() const {
  const std::int64_t today = ReviewDay::Today();
  return schedule->DueWords(today, schedule->DueCount(today));
}

void ReviewPanel::StartReview() {
  session->Start(ReviewDay::Today());
  if (session->Finished()) {
    Refresh();
    return;
  }
  if (scenes) scenes->LoadScene(SceneNames::kReview);
}
