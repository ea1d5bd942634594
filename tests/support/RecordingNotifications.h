/*
 * Keeps notifications in memory: scheduling and cancelling change the pending map, and every
 * request except the IsPending query is also logged as text in call order.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/app/Notifications.h"

// What the game asked the platform's notification service for.
class RecordingNotifications : public platform::INotificationService {
 public:
  void Schedule(const platform::LocalNotification& n) override {
    // Scheduling an id again replaces its notification, while calls keeps both entries.
    pending[n.id] = n;
    calls.push_back("schedule " + std::to_string(n.id));
  }
  void Cancel(int id) override {
    pending.erase(id);
    calls.push_back("cancel " + std::to_string(id));
  }
  bool IsPending(int id) override { return pending.count(id) > 0; }
  void CancelAllDelivered() override { calls.push_back("clear delivered"); }
  void RequestPermission(std::function<void(bool)> done) override {
    calls.push_back("permission");
    // Permission is granted at once, before this call returns.
    if (done) done(true);
  }

  std::map<int, platform::LocalNotification> pending;
  std::vector<std::string> calls;
};
