#include "platform/browser/Unavailable.h"

#include <utility>

#include "platform/log/Log.h"

namespace platform::browser {

namespace {

void TellOnce(bool& told, const char* what) {
  if (told) return;
  told = true;
  log::Info(what);
}

}  // namespace

void NoSpeech::Render(std::string, std::filesystem::path, std::function<void(bool ok)> done) {
  TellOnce(told_, "the browser build has no speech yet: words without a clip stay silent");
  waiting_.push_back(std::move(done));
}

void NoSpeech::Poll() {
  std::deque<std::function<void(bool)>> now;
  now.swap(waiting_);
  for (auto& done : now)
    if (done) done(false);
}

void NoNotifications::Schedule(const LocalNotification& notification) {
  TellOnce(told_, "a browser page has no local reminders: none is scheduled");
  log::Debug("reminder ", notification.id, " not scheduled");
}

void NoNotifications::RequestPermission(std::function<void(bool granted)> done) {
  if (done) done(false);
}

}  // namespace platform::browser
