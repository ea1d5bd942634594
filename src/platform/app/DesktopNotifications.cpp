#include "platform/app/DesktopNotifications.h"

#include <algorithm>
#include <ctime>

#include "platform/crypto/Sha1.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerStore.h"

namespace platform {

namespace {

// systemd expands $NAME and ${NAME} in a unit's command line; "$$" is a plain "$".
std::string ForSystemd(const std::string& argument) {
  std::string out;
  for (const char c : argument) {
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

std::string FirstLine(const std::string& text) {
  const std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? "no message" : line;
}

// The first showing after `now`, counted from the first fire time.
WallClock::TimePoint NextShowing(WallClock::TimePoint fire, std::chrono::seconds repeat,
                                 WallClock::TimePoint now) {
  if (fire > now || repeat.count() <= 0) return fire;
  const auto periods = (now - fire) / repeat + 1;
  return fire + periods * repeat;
}

std::string StoreFile(const std::filesystem::path& dataDir) {
  return (dataDir / "player.db").string();
}

// The timers run from another folder.
DesktopNotifications::Settings Absolute(DesktopNotifications::Settings settings) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::absolute(settings.dataDir, error);
  if (!error) settings.dataDir = folder;
  return settings;
}

}  // namespace

DesktopNotifications::DesktopNotifications(PlayerStore& store, Settings settings,
                                           ICommandRunner& runner, INotificationPoster* poster)
    : schedule_(store, StoreFile(settings.dataDir)),
      settings_(Absolute(std::move(settings))),
      runner_(runner),
      poster_(poster),
      boot_(NotificationSchedule::BootId()) {
  worker_ = std::thread([this] { Work(); });
  Rearm();
}

DesktopNotifications::~DesktopNotifications() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

std::string DesktopNotifications::CalendarTime(WallClock::TimePoint time) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

std::string DesktopNotifications::UnitName(const std::filesystem::path& dataDir, int id) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::weakly_canonical(dataDir, error);
  if (error) folder = std::filesystem::absolute(dataDir);
  const Sha1Digest digest = Sha1(folder.string());
  return "quorvel-words-" + ToHex(digest).substr(0, 10) + "-" + std::to_string(id);
}

std::filesystem::path DesktopNotifications::ExecutablePath() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

void DesktopNotifications::Rearm() {
  const auto now = WallClock::Now();
  for (NotificationSchedule::Entry& entry : schedule_.All()) {
    LocalNotification& n = entry.notification;
    if (n.fireTime <= now) {
      if (n.repeatInterval.count() == 0) {
        // It asked the player to come back, and the game is starting: showing it now would
        // only repeat what the player already did.
        schedule_.Remove(n.id);
        log::Info("notification ", n.id, " fell due while no timer could show it; dropped, ",
                  "as the game is open again");
        continue;
      }
      n.fireTime = NextShowing(n.fireTime, n.repeatInterval, now);
      schedule_.Put(entry);
    }
    Arm(n);
  }
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  NotificationSchedule::Entry entry{notification, {}, {}};
  if (settings_.iconFile) {
    entry.largeIconFile = settings_.iconFile(notification.largeIcon);
    entry.smallIconFile = settings_.iconFile(notification.smallIcon);
  }
  // Stored before any timer exists: a timer never names a notification the store lacks.
  schedule_.Put(entry);
  Arm(notification);
}

void DesktopNotifications::Arm(const LocalNotification& n) {
  // A calendar time, not a delay: the monotonic clock of a delay stops while the machine
  // sleeps, and a reminder due in a day would come a night late. A time already past never
  // elapses, so it becomes the next second.
  const auto fire =
      std::max(std::chrono::ceil<std::chrono::seconds>(n.fireTime),
               std::chrono::ceil<std::chrono::seconds>(WallClock::Now()) + std::chrono::seconds{1});
  std::vector<std::string> argv{"systemd-run", "--user",
                                "--unit=" + UnitName(settings_.dataDir, n.id),
                                "--on-calendar=" + CalendarTime(fire)};
  if (n.repeatInterval.count() > 0)
    argv.push_back("--on-unit-active=" + std::to_string(n.repeatInterval.count()));
  // An elapsed one-shot timer unloads, and a failed showing leaves no unit behind.
  argv.insert(argv.end(),
              {"--timer-property=RemainAfterElapse=no", "--collect", "--",
               ForSystemd(settings_.executable.string()), "--post-notification",
               std::to_string(n.id), "--data-dir", ForSystemd(settings_.dataDir.string())});
  Enqueue(n.id, [this, id = n.id, argv = std::move(argv)] {
    if (!settings_.armTimers) return Kept(id, "this run arms no timers");
    if (settings_.executable.empty()) return Kept(id, "the game's own executable is unknown");
    if (!SystemdReady()) return Kept(id, *noSystemd_);
    // A timer of the same name from before would make systemd-run refuse the new one.
    Stop(UnitName(settings_.dataDir, id));
    const CommandResult result = runner_.Run(argv);
    if (!result.started || result.exitStatus != 0)
      Kept(id, "systemd-run refused its timer: " + FirstLine(result.output));
  });
}

void DesktopNotifications::Cancel(int id) {
  // The store goes first, so a timer left by a kill here finds nothing to show. Nothing in the
  // store means no timer of ours either.
  const bool scheduled = schedule_.Remove(id);
  const std::optional<NotificationSchedule::Shown> shown = schedule_.TakeShown(id);
  if (scheduled)
    Enqueue(id, [this, id] {
      keptLogged_.erase(id);
      if (settings_.armTimers && SystemdReady()) Stop(UnitName(settings_.dataDir, id));
    });
  if (shown && shown->boot == boot_ && poster_)
    Enqueue(kNoId, [this, serviceId = shown->serviceId] {
      std::string error;
      if (!poster_->Close(serviceId, error))
        log::Debug("shown notification ", serviceId, " not closed: ", error);
    });
}

bool DesktopNotifications::IsPending(int id) {
  return schedule_.Find(id).has_value();
}

void DesktopNotifications::CancelAllDelivered() {
  std::vector<std::uint32_t> ids;
  for (const auto& [id, shown] : schedule_.TakeAllShown())
    if (shown.boot == boot_) ids.push_back(shown.serviceId);
  if (ids.empty() || !poster_) return;
  Enqueue(kNoId, [this, ids = std::move(ids)] {
    for (std::uint32_t serviceId : ids) {
      std::string error;
      if (!poster_->Close(serviceId, error))
        log::Debug("shown notification ", serviceId, " not closed: ", error);
    }
  });
}

void DesktopNotifications::RequestPermission(std::function<void(bool)> done) {
  if (done) done(true);
}

void DesktopNotifications::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void DesktopNotifications::Enqueue(int id, std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({id, std::move(job)});
  }
  wake_.notify_one();
}

void DesktopNotifications::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, with nothing left to do
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Arming and cancelling both start by stopping the timer, so the newest job for an
    // identifier decides its timer alone: leaving and coming back quickly costs no commands.
    if (job.id != kNoId && std::any_of(jobs_.begin(), jobs_.end(),
                                       [&](const Job& later) { return later.id == job.id; })) {
      if (jobs_.empty()) idle_.notify_all();
      continue;
    }
    busy_ = true;
    lock.unlock();
    try {
      job.run();
    } catch (const std::exception& e) {
      log::Warning("notification timers: ", e.what());
    }
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

bool DesktopNotifications::SystemdReady() {
  if (!probed_) {
    probed_ = true;
    if (!runner_.Run({"systemd-run", "--version"}).started) {
      noSystemd_ = "there is no systemd-run";
    } else {
      const CommandResult user = runner_.Run({"systemctl", "--user", "show-environment"});
      if (!user.started)
        noSystemd_ = "there is no systemctl";
      else if (user.exitStatus != 0)
        noSystemd_ = "the user's systemd cannot be reached (" + FirstLine(user.output) + ")";
    }
    if (noSystemd_) log::Info("notifications stay in the player's store: ", *noSystemd_);
  }
  return !noSystemd_;
}

void DesktopNotifications::Stop(const std::string& unit) {
  const CommandResult result = runner_.Run({"systemctl", "--user", "stop", unit + ".timer"});
  if (result.started && result.exitStatus == 0) return;
  if (result.output.find("not loaded") != std::string::npos) return;
  log::Warning("timer ", unit, " not stopped: ", FirstLine(result.output));
}

void DesktopNotifications::Kept(int id, const std::string& why) {
  if (!keptLogged_.insert(id).second) return;
  log::Info("notification ", id, " stays in the player's store without a timer: ", why);
}

int DesktopNotifications::Post(PlayerStore& store, const std::filesystem::path& dataDir, int id,
                               INotificationPoster& poster) {
  NotificationSchedule schedule(store, StoreFile(dataDir));
  std::optional<NotificationSchedule::Entry> entry = schedule.Find(id);
  if (!entry) {
    log::Info("notification ", id, " is no longer scheduled; nothing to show");
    return 0;
  }
  const std::string boot = NotificationSchedule::BootId();
  DesktopNotice notice{kAppName,
                       entry->smallIconFile,
                       entry->largeIconFile,
                       entry->notification.title,
                       entry->notification.text,
                       0};
  // The repeating notice replaces its own last showing instead of piling up.
  if (const auto shown = schedule.FindShown(id); shown && shown->boot == boot)
    notice.replaces = shown->serviceId;
  std::string error;
  const std::optional<std::uint32_t> serviceId = poster.Notify(notice, error);
  if (!serviceId) {
    log::Warning("notification ", id, " not shown: ", error, "; it stays scheduled");
    return 1;
  }
  PlayerStore::Step step(store);
  schedule.SetShown(id, {*serviceId, boot});
  LocalNotification& n = entry->notification;
  if (n.repeatInterval.count() == 0) {
    schedule.Remove(id);
  } else {
    n.fireTime = NextShowing(n.fireTime, n.repeatInterval, std::max(WallClock::Now(), n.fireTime));
    schedule.Put(*entry);
  }
  return 0;
}

}  // namespace platform
