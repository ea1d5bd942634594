#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/di/Lifecycle.h"

class ReviewSchedule;
namespace platform {
class GameObject;
class Text;
}  // namespace platform

// The number of words due today, on the button of the page where they are reviewed; counted when
// the menu is built and again when the day changes, hidden when nothing is due or the button is
// still locked.
class ReviewBadge : public platform::Component, public platform::di::IInjectable {
 public:
  // Set by the scene.
  platform::GameObject* bubble = nullptr;
  platform::Text* count = nullptr;
  bool locked = false;

  void InjectDependencies(platform::di::Container& container) override;
  void Refresh();
  int Count() const { return shown; }

 protected:
  void Start() override { Refresh(); }
  // The menu may stay open past midnight: a new day counts again.
  void Update() override;

 private:
  ReviewSchedule* schedule = nullptr;
  std::int64_t shownDay = 0;
  int shown = 0;
};
