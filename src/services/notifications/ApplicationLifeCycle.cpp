/*
 * Drives the reminders from the application's life-cycle callbacks. Losing focus and then quitting
 * schedules them twice, but each day has its own fixed identifier, so NotificationManager updates
 * a reminder that is still pending instead of adding another.
 */
#include "services/notifications/ApplicationLifeCycle.h"

#include "services/notifications/NotificationManager.h"

namespace services {

void ApplicationLifeCycle::Awake() {
  CancelReminders();
}

void ApplicationLifeCycle::OnApplicationFocus(bool focus) {
  if (focus)
    CancelReminders();
  else
    ScheduleReminders();
}

void ApplicationLifeCycle::OnApplicationQuit() {
  ScheduleReminders();
}

void ApplicationLifeCycle::CancelReminders() {
  for (int day : NotificationManager::ReminderDays())
    NotificationManager::DeleteReminderNotification(day);
}

void ApplicationLifeCycle::ScheduleReminders() {
  for (int day : NotificationManager::ReminderDays())
    NotificationManager::ReminderNotification(day);
}

}  // namespace services
