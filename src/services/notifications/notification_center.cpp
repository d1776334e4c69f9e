/*
 * Keeps scheduled notifications in a list and announces the due ones while the game runs. Send
 * adds to the list and starts the polling task if the last one has finished; the task looks about
 * once a second and ends when the list is empty.
 */
#include "services/notifications/notification_center.h"

#include "services/stand_in.h"

namespace Services {

REGISTER_TYPE(LocalNotifications, "LocalNotifications");

INotificationCenter& INotificationCenter::Current() {
  return ProvidedOrStandIn<INotificationCenter, LocalNotifications>("LocalNotifications");
}

void LocalNotifications::Describe(Engine::TypeBuilder<LocalNotifications>& type) {
  type.Base<Engine::Asset>()
      .Field("openedBy", &LocalNotifications::openedBy)
      .Property("ScheduledCount", [](LocalNotifications& self) { return static_cast<int>(self._scheduled.size()); });
}

void LocalNotifications::Send(const Notification& notification) {
  if (!_channels.contains(notification.channel)) throw std::invalid_argument("unknown channel " + notification.channel);
  Engine::Log::Info("[Notifications] {} at {}: {}", notification.id, notification.fireTime.ToString(),
                    notification.text);
  _scheduled.push_back(notification);
  if (_delivery.IsDone()) _delivery = DeliverWhenDue();
}

void LocalNotifications::Cancel(int id) {
  std::erase_if(_scheduled, [id](const Notification& notification) { return notification.id == id; });
}

Engine::Task<> LocalNotifications::DeliverWhenDue() {
  while (!_scheduled.empty()) {
    co_await Engine::UnscaledSeconds(1);
    // Works on a copy, because Cancel and the subscribers called below can change _scheduled
    // during the loop. Each due entry leaves the list before it is announced, so a later pass
    // doesn't announce it again.
    for (const Notification& notification : std::vector(_scheduled)) {
      if (notification.fireTime > Engine::DateTime::Now()) continue;
      Cancel(notification.id);
      NotificationReceived.RaiseGuarded(notification);
    }
  }
}

}  // namespace Services
