#pragma once

#include "platform/core/Component.h"

namespace services {

// The reminder cycle: the seven reminders are scheduled whenever the player leaves the game
// (focus lost, quit) and cancelled whenever the game starts or the player comes back.
class ApplicationLifeCycle : public platform::Component {
 public:
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

 protected:
  void Awake() override;

 private:
  static void CancelReminders();
  static void ScheduleReminders();
};

}  // namespace services
