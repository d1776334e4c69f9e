#pragma once

#include "engine/engine.h"

namespace Framework::Notifications {

struct NotificationInfo {
  static void Describe(Engine::TypeBuilder<NotificationInfo>& type);

  /// Scheduled when the app goes to the background, and cancelled when it returns.
  bool autoSchedule = false;
  std::string localizationKey;
  int notifyInMinutes = 10;
  int identifier = 0;
};

/// Reminds the player to come back, while the game is not in use.
class NotificationsManager : public Engine::Behaviour {
 public:
  static constexpr int SendEventDelayInSeconds = 10;

  static void Describe(Engine::TypeBuilder<NotificationsManager>& type);
  static Engine::Ref<NotificationsManager> Instance() { return _instance; }

  /// The automatic ones, unless they are switched off.
  void ScheduleNotifications();
  void CancelAutoScheduledNotifications();
  /// Uses the text of the last entry with that identifier, and replaces what was scheduled under it.
  void ScheduleNotification(int id, int notifyInMinutes);
  void CancelNotification(int id);

  void Check(Engine::Findings& findings) const override;

 private:
  void OnCreate() override { _instance = this; }
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  void Schedule(const NotificationInfo& info, int minutes);

  static inline Engine::Ref<NotificationsManager> _instance;
  bool _disableNotifications = false;
  std::vector<std::optional<NotificationInfo>> _notificationInfos;
  std::string gameTitle;
};

}  // namespace Framework::Notifications
