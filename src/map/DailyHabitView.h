#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/di/Inject.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
namespace map {

// namespace platform
class DailyHabit;

// The daily habit on the map's header: the streak of days, lit once today counts, and for a few
// seconds the card of today's gift, the first time the menu opens after it was paid.
class DailyHabitView : public platform::Component, public platform::di::Injected<DailyHabitView> {
 public:
  static constexpr float kGiftSeconds = 4.0f;

  // Set by the scene.
  platform::Text* streak = nullptr;
  platform::GameObject* lit = nullptr;  // shown while today counts toward the streak
  platform::GameObject* giftCard = nullptr;
  platform::Text* giftAmount = nullptr;
  platform::Text* giftStreak = nullptr;

  using Inject = platform::di::Args<DailyHabit*>;
  void Construct(DailyHabit* daily) { habit = daily; }
  void CloseGift();
  nlohmann::json State() const;

 protected:
  void Start() override;
  // The day may change while the menu is open.
  void LateUpdate() override { Refresh(); }

 private:
  void Refresh();

  DailyHabit* habit = nullptr;
  int shownStreak = -1;
};

}  // namespace map

extern template class platform::di::Injected<map::DailyHabitView>;
