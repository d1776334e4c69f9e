#pragma once

#include "engine/core/date_time.h"
#include "framework/utility/values/savable_value.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class ButtonFeedback;

/// The room's way into the buddy pass: once the cutscene the first time, then the pass. Its window starts the first
/// time a room shows it, and once the window is over the station is gone.
class BuddyPassInteractable : public Engine::Behaviour {
 public:
  static constexpr std::string_view OpenBuddyPassAnalyticsEventType = "OpenBuddyPassScene",
                                    BuddyPassExpiredAnalyticsEventType = "BuddyPassExpired";

  static void Describe(Engine::TypeBuilder<BuddyPassInteractable>& type);

  void SetExpireTimes();
  void SetupButton();
  bool HasBuddyPassExpired();
  void AddListener();
  void OnButtonClick();
  Engine::DateTime EndTime() const { return _buddyPassEndTime; }
  bool IsListening() const { return _listening; }

 private:
  void OnFirstFrame() override;
  void WriteDefaultPlayerPrefsExpireTimes();
  void ReadPlayerPrefsExpireTimes();
  void Send(std::string_view type);

  double _expireTime = 9;
  Engine::Ref<CasualFirebase::GenericEvent> analytics;
  Engine::Ref<ButtonFeedback> _button;
  bool _openCutSceneOnFirstEntry = false;
  Engine::Ref<Framework::SavableBoolValue> _firstEntry;
  Engine::DateTime _buddyPassEndTime;
  Engine::TimeSpan _remainingTime;
  bool _listening = false;
};

}  // namespace Game
