#pragma once

#include <cstdint>

#include "events/MenuEvents.h"
#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace review {
class ReviewSchedule;
}  // namespace review
namespace platform {
class GameObject;
class SignalBus;
class Text;
}  // namespace platform

namespace review {

// The number of words due today, on the button of the page where they are reviewed; counted when
// the menu is built and again when the day changes, hidden when nothing is due, while the button
// is still locked and while its own page is on screen. Past 99 it reads «۹۹+», as a bubble holds.
class ReviewBadge : public platform::Component, public platform::di::Injected<ReviewBadge> {
 public:
  static constexpr int MostShown = 99;

  // Set by the scene.
  platform::GameObject* bubble = nullptr;
  platform::Text* count = nullptr;
  bool locked = false;
  // The page of the button the badge sits on.
  int pageId = -1;

  using Inject = platform::di::Args<ReviewSchedule*, platform::SignalBus*>;
  void Construct(ReviewSchedule* reviews, platform::SignalBus* bus);
  void Refresh();
  int Count() const { return shown; }

 protected:
  void Start() override { Refresh(); }
  void OnDestroy() override;
  // The menu may stay open past midnight: a new day counts again.
  void Update() override;

 private:
  void OnPageShown(const GameEvents::ClickOnNavigationButton& page);

  ReviewSchedule* schedule = nullptr;
  platform::SignalBus* signalBus = nullptr;
  std::int64_t shownDay = 0;
  int shown = 0;
  bool onOwnPage = false;
};

}  // namespace review

extern template class platform::di::Injected<review::ReviewBadge>;
