/*
 * Answers reminder calls with a refusal: Schedule logs each request plus one notice per object,
 * guarded by told_, and a permission request calls a non-empty callback with false before
 * returning.
 */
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

void NoNotifications::Schedule(const LocalNotification& notification) {
  TellOnce(told_, "a browser page has no local reminders: none is scheduled");
  log::Debug("reminder ", notification.id, " not scheduled");
}

void NoNotifications::RequestPermission(std::function<void(bool granted)> done) {
  if (done) done(false);
}

}  // namespace platform::browser
