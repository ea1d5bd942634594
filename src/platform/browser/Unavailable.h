#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/app/Notifications.h"
#include "platform/audio/Speech.h"

// Services the browser build does not have yet. Each refuses plainly, through the same path a
// real failure takes, and says so once in the log: nothing pretends to have worked.
namespace platform::browser {

// No clip is ever rendered; the game plays the clips it ships.
class NoSpeech final : public ISpeech {
 public:
  void Render(std::string text, std::filesystem::path file,
              std::function<void(bool ok)> done) override;
  void Poll() override;
  bool Busy() const override { return !waiting_.empty(); }

 private:
  std::deque<std::function<void(bool)>> waiting_;
  bool told_ = false;
};

// A page cannot wake a closed game: there are no local reminders.
class NoNotifications final : public INotificationService {
 public:
  void Schedule(const LocalNotification& notification) override;
  void Cancel(int) override {}
  bool IsPending(int) override { return false; }
  void CancelAllDelivered() override {}
  void RequestPermission(std::function<void(bool granted)> done) override;

 private:
  bool told_ = false;
};

}  // namespace platform::browser
