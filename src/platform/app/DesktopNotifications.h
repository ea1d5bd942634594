#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/CommandRunner.h"
#include "platform/app/NotificationPoster.h"
#include "platform/app/NotificationSchedule.h"
#include "platform/app/Notifications.h"
#include "platform/core/WallClock.h"

namespace platform {

class PlayerStore;

// Desktop notifications: the schedule lives in the player's store and each pending one is
// handed to the user's systemd as a transient timer that runs the game's own executable with
// --post-notification when it is due. The systemd commands run on a worker thread, in the order
// they were asked for, so a focus change never waits for them. Without a user systemd, and in
// runs that arm no timers, notifications stay in the store and each is logged once.
class DesktopNotifications : public INotificationService {
 public:
  static constexpr const char* kAppName = "Quorvel Words";

  struct Settings {
    std::filesystem::path dataDir;     // holds the player store; named in each timer's command
    std::filesystem::path executable;  // what the timers run
    bool armTimers = true;             // false: keep and log (headless runs, tests)
    // The file of a packaged icon, or empty.
    std::function<std::string(const std::string& icon)> iconFile;
  };

  // Re-arms what the store holds: the user's timers do not outlive the session.
  DesktopNotifications(PlayerStore& store, Settings settings, ICommandRunner& runner,
                       INotificationPoster* poster);
  // Finishes the commands already asked for.
  ~DesktopNotifications() override;
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  void Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  bool IsPending(int id) override;
  void CancelAllDelivered() override;
  // The desktop asks for no permission.
  void RequestPermission(std::function<void(bool)> done) override;

  // Returns once every command asked for so far has run.
  void Wait();

  // Includes a short hash of the data folder, so two players' folders never touch each
  // other's timers.
  static std::string UnitName(const std::filesystem::path& dataDir, int id);
  // The form systemd's calendar events read: "2026-12-26 10:00:00 UTC".
  static std::string CalendarTime(WallClock::TimePoint time);
  // The running program's own file (/proc/self/exe resolved).
  static std::filesystem::path ExecutablePath();

  // The timer's side: shows notification `id` of the store through `poster`. 0 when shown (a
  // one-shot then leaves the schedule) or no longer scheduled; 1 when no service took it, and
  // it stays scheduled.
  static int Post(PlayerStore& store, const std::filesystem::path& dataDir, int id,
                  INotificationPoster& poster);

 private:
  void Rearm();
  void Arm(const LocalNotification& notification);
  // Jobs for one identifier: only the newest waiting one matters, the others are skipped.
  // kNoId jobs always run.
  static constexpr int kNoId = -1;
  void Enqueue(int id, std::function<void()> job);
  void Work();
  // Worker thread only.
  bool SystemdReady();
  void Stop(const std::string& unit);
  void Kept(int id, const std::string& why);

  NotificationSchedule schedule_;
  const Settings settings_;
  ICommandRunner& runner_;
  INotificationPoster* poster_;
  const std::string boot_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  struct Job {
    int id;
    std::function<void()> run;
  };
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;

  // Worker thread only.
  bool probed_ = false;
  std::optional<std::string> noSystemd_;
  std::set<int> keptLogged_;

  std::thread worker_;
};

}  // namespace platform
