#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

namespace Services {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class Visibility { Secret = -1, Private = 0, Public = 1 };

  std::string id, name, description;
  Importance importance = Importance::Default;
  Visibility lockScreenVisibility = Visibility::Private;
  bool bypassesDoNotDisturb = false, showsBadge = false, lights = false, vibration = false;
};

struct Notification {
  int id = 0;
  std::string channel, title, text, smallIcon, largeIcon;
  /// Local time.
  Engine::DateTime fireTime;
};

/// The device's local notifications.
class INotificationCenter {
 public:
  static INotificationCenter& Current();

  virtual ~INotificationCenter() = default;

  Engine::Event<const Notification&> NotificationReceived;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const Notification& notification) = 0;
  /// These take back what is scheduled and what is already shown.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  /// The notification that was tapped to open the app, if one was.
  virtual std::optional<int> OpenedBy() const = 0;
};

/// Stands in for the device: it keeps the list, and announces those that fall due while the game runs.
class LocalNotifications : public Engine::Asset, public INotificationCenter {
 public:
  static void Describe(Engine::TypeBuilder<LocalNotifications>& type);

  std::optional<int> openedBy;

  const std::vector<Notification>& Scheduled() const { return _scheduled; }

  void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
  void Send(const Notification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override { _scheduled.clear(); }
  std::optional<int> OpenedBy() const override { return openedBy; }

 private:
  Engine::Task<> DeliverWhenDue();

  std::set<std::string> _channels;
  std::vector<Notification> _scheduled;
  Engine::Task<> _delivery;
};

}  // namespace Services
