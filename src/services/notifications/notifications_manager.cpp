/*
 * Schedules the automatic notifications when the app is paused and withdraws them when it resumes.
 * Both the automatic path and ScheduleNotification end in the private Schedule, which builds the
 * notification from an entry and gives it to the notification center. The identifier ties
 * everything together: cancelling and replacing go by it, so entries that share one displace each
 * other.
 */
#include "services/notifications/notifications_manager.h"

#include "framework/localization/localization.h"
#include "services/analytics/analytics_sender.h"
#include "services/notifications/notification_center.h"

namespace Framework::Notifications {

using LanguageLocalization::Core::Localization;
using Services::INotificationCenter;

REGISTER_TYPE(NotificationsManager, "Framework.Notifications.NotificationsManager");

void NotificationInfo::Describe(Engine::TypeBuilder<NotificationInfo>& type) {
  type.Field("autoSchedule", &NotificationInfo::autoSchedule)
      .Field("localizationKey", &NotificationInfo::localizationKey)
      .Field("notifyInMinutes", &NotificationInfo::notifyInMinutes)
      .Field("identifier", &NotificationInfo::identifier);
}

void NotificationsManager::Describe(Engine::TypeBuilder<NotificationsManager>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_disableNotifications", &NotificationsManager::_disableNotifications)
      .Field("_notificationInfos", &NotificationsManager::_notificationInfos)
      .Field("gameTitle", &NotificationsManager::gameTitle);
}

void NotificationsManager::Check(Engine::Findings& findings) const {
  for (const auto& info : _notificationInfos) {
    if (info) Localization::CheckKey(info->localizationKey, findings);
  }
}

void NotificationsManager::OnFirstFrame() {
  INotificationCenter& center = INotificationCenter::Current();
  if (const std::optional<int> id = center.OpenedBy()) {
    // Analytics isn't up yet.
    CallLater("SendAppOpenedViaNotificationEvent", SendEventDelayInSeconds, [id] {
      // Looked up only when the delay is over; if there is no sender by then, the event is
      // dropped.
      if (const auto sender = Core::AnalyticsSender::Instance()) {
        sender->SendAppOpenedViaNotificationEvent(std::to_string(*id));
      }
    });
    Engine::Log::Info("{} App was opened with notification", GetType().Name());
  }
  center.NotificationReceived.Subscribe(this, [](const Services::Notification& received) {
    Engine::Log::Info("Notification received :{}\n\n Notification received: \n .Title: {}\n .Body: {}\n .Channel: {}",
                      received.id, received.title, received.text, received.channel);
  });
  // A fresh start clears everything, including what ScheduleNotification set up in an earlier run.
  // Returning from a pause withdraws only the automatic ones.
  center.CancelAll();
}

void NotificationsManager::OnPause(bool paused) {
  if (paused) {
    ScheduleNotifications();
  } else {
    CancelAutoScheduledNotifications();
  }
}

void NotificationsManager::ScheduleNotifications() {
  // The switch covers the automatic notifications only; ScheduleNotification doesn't consult it.
  if (_disableNotifications) return;
  for (const auto& info : _notificationInfos) {
    if (!info) {
      Engine::Log::Warning("{} Could not schedule notification for null item.", GetType().Name());
    } else if (info->autoSchedule) {
      Schedule(*info, info->notifyInMinutes);
    }
  }
}

void NotificationsManager::CancelAutoScheduledNotifications() {
  for (const auto& info : _notificationInfos) {
    if (info && info->autoSchedule) CancelNotification(info->identifier);
  }
}

void NotificationsManager::ScheduleNotification(int id, int notifyInMinutes) {
  // Comes before the lookup, so an identifier without an entry still loses whatever was scheduled
  // under it.
  CancelNotification(id);
  const auto found = std::find_if(_notificationInfos.rbegin(), _notificationInfos.rend(),
                                  [id](const auto& info) { return info && info->identifier == id; });
  if (found == _notificationInfos.rend()) {
    Engine::Log::Warning("{} Could not find notification with id {}!", GetType().Name(), id);
    return;
  }
  Schedule(**found, notifyInMinutes);
}

void NotificationsManager::CancelNotification(int id) { INotificationCenter::Current().Cancel(id); }

// The fire time counts from this call: with 10 minutes, a call at 14:00 gives 14:10. The text is
// looked up now as well, so a later change of language doesn't reach a notification that is
// already scheduled.
void NotificationsManager::Schedule(const NotificationInfo& info, int minutes) {
  const Services::NotificationChannel channel{"default_channel", "Default Channel", "For Generic notifications"};
  INotificationCenter& center = INotificationCenter::Current();
  // Has to precede Send, which in LocalNotifications throws for a channel it doesn't know.
  // Registering the same id again does no harm there, as the ids form a set.
  center.RegisterChannel(channel);
  // With two automatic entries under identifier 3, at 10 and 60 minutes, the second call removes
  // the first, and only the one at 60 minutes remains.
  center.Cancel(info.identifier);
  center.Send({.id = info.identifier,
               .channel = channel.id,
               .title = gameTitle,
               .text = Localization::GetLocalizedText(info.localizationKey),
               .smallIcon = "icon_small",
               .largeIcon = "icon_large",
               .fireTime = Engine::DateTime::Now().AddMinutes(minutes)});
}

}  // namespace Framework::Notifications
