/*
 * Runs the notifications manager against the LocalNotifications asset and reads back what is
 * queued there. Start loads a scene in which id 1 is automatic and id 3 is listed twice. The tests
 * then pause and resume the runtime, or wait, and compare the queue, the log or the analytics
 * events with what they expect.
 */
#include "services/notifications/notification_center.h"
#include "services/notifications/notifications_manager.h"
#include "services/services_test.h"

namespace Services {
namespace {

using Framework::Notifications::NotificationsManager;
using testing::ElementsAre;
using testing::IsEmpty;

class Notifications : public Testing::ServicesTest {
 protected:
  // Doubled braces leave fmt as single ones, and disabled is printed as true or false.
  void Start(bool disabled = false) {
    Load(fmt::format(R"(
      - name: Services
        FirebaseAnalyticsSender: {{}}
        NotificationsManager:
          _disableNotifications: {}
          _notificationInfos:
            - {{identifier: 1, autoSchedule: true, notifyInMinutes: 1440, localizationKey: notification_pets_say_hello}}
            - {{identifier: 3, localizationKey: notification_pets_say_hello}}
            - {{identifier: 3, localizationKey: notification_egg_ready}})",
                     disabled));
    Step();
  }

  static LocalNotifications& Device() { return *Engine::Assets::Load<LocalNotifications>("LocalNotifications"); }

  static std::vector<std::string> Scheduled() {
    std::vector<std::string> all;
    for (const Notification& each : Device().Scheduled()) {
      all.push_back(
          fmt::format("{} in {}: {}", each.id, (each.fireTime - Engine::DateTime::Now()).TotalMinutes(), each.text));
    }
    return all;
  }
};

// The second call for id 3 replaces the first, so 30 minutes remain and not 5, and the text is
// that of the later entry with this id. Pausing adds id 1, resuming takes it away again.
TEST_F(Notifications, RemindOnlyWhileTheGameIsAway) {
  Start();
  NotificationsManager::Instance()->ScheduleNotification(3, 5);
  NotificationsManager::Instance()->ScheduleNotification(3, 30);
  GetRuntime().SetPaused(true);
  EXPECT_THAT(Scheduled(), ElementsAre("3 in 30: Your egg is ready to hatch!", "1 in 1440: Your pets say hello!"));
  GetRuntime().SetPaused(false);
  EXPECT_THAT(Scheduled(), ElementsAre("3 in 30: Your egg is ready to hatch!"));

  Start();
  EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(Notifications, SwitchingOffStopsOnlyTheAutomaticOnes) {
  Start(true);
  GetRuntime().SetPaused(true);
  // No entry has id 9, so the call queues nothing and only logs a message.
  NotificationsManager::Instance()->ScheduleNotification(9, 1);
  EXPECT_THAT(Scheduled(), IsEmpty());
  EXPECT_EQ(CountLogged("Could not find notification with id 9!"), 1);

  GetRuntime().SetPaused(false);
  NotificationsManager::Instance()->ScheduleNotification(3, 0);
  Wait(2);
  EXPECT_EQ(CountLogged("Notification received :3"), 1);
}

TEST_F(Notifications, ReportTheOneThatOpenedTheAppAfterTenSeconds) {
  // Set before Start, so that it is already there when the manager starts. The waits lie on both
  // sides of ten seconds: nothing after 9, one event after 11.
  Device().openedBy = 7;
  Start();
  StartAnalytics();
  Wait(9);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Wait(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("opened_via_notification notification_id=7"));
}

}  // namespace
}  // namespace Services
