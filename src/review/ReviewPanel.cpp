/*
 * Shows what is due and how far the player has come, and starts a review. Refresh takes its
 * figures from the schedule and writes them to the labels, button and chart, and Update repeats it
 * when the local day changes. StartReview fills the shared session before the review scene loads,
 * because that scene builds its round from it. Scene-set nodes and the scene manager may be null;
 * the schedule and session may not.
 */
#include "review/ReviewPanel.h"

#include <nlohmann/json.hpp>

#include "events/SceneNames.h"
#include "events/Texts.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/di/Injected.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "review/ProgressChart.h"
#include "review/ReviewBadge.h"
#include "review/ReviewDay.h"
#include "review/ReviewSchedule.h"
#include "review/ReviewSession.h"
#include "review/ReviewText.h"

namespace review {

void ReviewPanel::Construct(ReviewSchedule& reviews, ReviewSession& run,
                            platform::SceneManager* sceneManager) {
  schedule = &reviews;
  session = &run;
  scenes = sceneManager;
}

void ReviewPanel::Update() {
  if (ReviewDay::Today() != shownDay) Refresh();
}

void ReviewPanel::Refresh() {
  // Read once and used for both queries, so the due count and the progress belong to the same day
  // even if midnight passes in between.
  const std::int64_t today = ReviewDay::Today();
  shownDay = today;
  const int due = schedule->DueCount(today);
  if (dueText)
    dueText->SetText(due > 0 ? ReviewText::DueToday(due)
                             : events::Texts::Get(events::Texts::Key::ReviewNothingDue));
  // With nothing due the button is disabled, in step with the text above it.
  if (start) start->SetInteractable(due > 0);
  const ReviewSchedule::Progress progress = schedule->ProgressOn(today);
  if (progressText) progressText->SetText(ReviewText::Progress(progress.found, progress.learned));
  if (chart) chart->SetValues(progress.perDay);
}

std::vector<std::string> ReviewPanel::DueWords() const {
  const std::int64_t today = ReviewDay::Today();
  // The due count serves as the limit, so the list is as long as the number shown for the same
  // day.
  return schedule->DueWords(today, schedule->DueCount(today));
}

void ReviewPanel::StartReview() {
  session->Start(ReviewDay::Today());
  // The session can be finished right after starting, when it found no word to review. The panel
  // then updates its figures and stays, rather than loading a scene without a round.
  if (session->Finished()) {
    Refresh();
    return;
  }
  if (scenes) scenes->LoadScene(events::SceneNames::kReview);
}

}  // namespace review

template class platform::di::Injected<review::ReviewPanel>;

namespace review {

nlohmann::json ReviewPanel::State(const ReviewBadge& badge) const {
  // The texts are those of the last Refresh, while the due words are asked for anew at each call.
  // A node that is not set reads as an empty text, false or an empty list.
  return {{"due", dueText ? dueText->text() : ""},
          {"progress", progressText ? progressText->text() : ""},
          {"canStart", start && start->interactable()},
          {"chart", chart ? chart->Values() : std::vector<int>{}},
          {"dueWords", DueWords()},
          {"badge", badge.Count()},
          {"badgeShown", badge.bubble && badge.bubble->activeSelf()}};
}

}  // namespace review
