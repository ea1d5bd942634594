#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace review {
class ProgressChart;
class ReviewBadge;
class ReviewSchedule;
class ReviewSession;
}  // namespace review
namespace platform {
class Button;
class SceneManager;
class Text;
}  // namespace platform

namespace review {

// The review's place on the words page: how many words are due today, the way into the review
// ("مرور"), the words found and learned, and the reviews of the last days as a chart.
class ReviewPanel : public platform::Component, public platform::di::Injected<ReviewPanel> {
 public:
  // Set by the scene.
  platform::Text* dueText = nullptr;
  platform::Text* progressText = nullptr;
  platform::Button* start = nullptr;
  ProgressChart* chart = nullptr;

  using Inject = platform::di::Args<ReviewSchedule&, ReviewSession&, platform::SceneManager*>;
  void Construct(ReviewSchedule& reviews, ReviewSession& run, platform::SceneManager* sceneManager);
  void Refresh();
  // Every word due today, most overdue first.
  std::vector<std::string> DueWords() const;
  // Starts a sitting with today's words and opens the review; nothing when none is due.
  void StartReview();
  // What scripts read of the strip and of the words button's count.
  nlohmann::json State(const ReviewBadge& badge) const;

 protected:
  void Start() override { Refresh(); }
  // The menu may stay open past midnight: a new day counts again.
  void Update() override;

 private:
  ReviewSchedule* schedule = nullptr;
  std::int64_t shownDay = 0;
  ReviewSession* session = nullptr;
  platform::SceneManager* scenes = nullptr;
};

}  // namespace review

extern template class platform::di::Injected<review::ReviewPanel>;
