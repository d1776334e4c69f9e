/*
 * Runs the time window of the buddy pass station and opens the pass on a click. The first frame
 * loads the end of the window, or sets and stores it if there is none, and only then does
 * SetupButton compare it with the clock. An open window leads to AddListener a second later; a
 * closed one hides the station and reports it.
 */
#include "game/stations/buddy_pass_interactable.h"

#include "engine/platform/preferences.h"
#include "game/collections/pass/pass_progress.h"
#include "game/ui/ui_views_handler.h"
#include "game/ui/widgets/button_feedback.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(BuddyPassInteractable, "BuddyPassInteractable");

void BuddyPassInteractable::Describe(TypeBuilder<BuddyPassInteractable>& type) {
  type.Base<Behaviour>()
      .Field("_expireTime", &BuddyPassInteractable::_expireTime)
      .Field("analytics", &BuddyPassInteractable::analytics)
      .Field("_button", &BuddyPassInteractable::_button, Required)
      .Field("_openCutSceneOnFirstEntry", &BuddyPassInteractable::_openCutSceneOnFirstEntry)
      .Field("_firstEntry", &BuddyPassInteractable::_firstEntry, Required)
      .Property("IsListening", &BuddyPassInteractable::IsListening)
      .Property("EndTime", [](BuddyPassInteractable& self) { return self._buddyPassEndTime.ToString(); })
      .Method("AddListener", &BuddyPassInteractable::AddListener);
}

void BuddyPassInteractable::OnFirstFrame() {
  SetExpireTimes();
  SetupButton();
}

// A stored date wins, so changing _expireTime has no effect on a window that has already begun.
void BuddyPassInteractable::SetExpireTimes() {
  if (Preferences::HasKey(BuddyPassDates::ExpireDateKey)) {
    ReadPlayerPrefsExpireTimes();
  } else {
    WriteDefaultPlayerPrefsExpireTimes();
  }
}

void BuddyPassInteractable::WriteDefaultPlayerPrefsExpireTimes() {
  // With the default of 9 days, a window first seen on a Monday at noon ends on the Wednesday of
  // the following week at noon.
  _buddyPassEndTime = DateTime::Now().AddDays(_expireTime);
  Log::Info("Buddy Pass Expire Date: {0}", _buddyPassEndTime.ToString());
  // The same text that the pass's own keeper of its window reads, and kept as it reads back, so that both count to
  // the same second.
  _buddyPassEndTime = BuddyPassDates::Write(BuddyPassDates::ExpireDateKey, _buddyPassEndTime);
  Preferences::Flush();
}

void BuddyPassInteractable::ReadPlayerPrefsExpireTimes() {
  _buddyPassEndTime = BuddyPassDates::Read(BuddyPassDates::ExpireDateKey);
  Log::Info("Buddy Pass Expire Date: {0}", _buddyPassEndTime.ToString());
}

// Refreshes _remainingTime on the way, which is why it isn't const. The exact end counts as
// expired, since a remainder of 0 passes the test.
bool BuddyPassInteractable::HasBuddyPassExpired() {
  _remainingTime = _buddyPassEndTime - DateTime::Now();
  return _remainingTime.TotalSeconds() <= 0;
}

void BuddyPassInteractable::SetupButton() {
  if (!HasBuddyPassExpired()) {
    // The name given here must stay the same as the one AddListener cancels.
    CallLater("AddListener", 1);
    return;
  }
  GetGameObject().SetActive(false);
  Send(BuddyPassExpiredAnalyticsEventType);
}

// Can also be called by name before the delay is over. It then drops the pending call, and
// _listening keeps a repeated call from subscribing the click twice.
void BuddyPassInteractable::AddListener() {
  CancelCalls("AddListener");
  if (_listening) return;
  _listening = true;
  _button->OnButtonFinishedAnimation.Subscribe(this, &BuddyPassInteractable::OnButtonClick);
}

void BuddyPassInteractable::OnButtonClick() {
  const auto views = UIViewsHandler::Instance();
  if (!views || !views->InGameView()) return;
  // With the cutscene enabled, the first click clears the flag and plays it without sending the
  // open event; the next click opens the pass and sends it.
  if (_openCutSceneOnFirstEntry && _firstEntry->Value()) {
    _firstEntry->SetValue(false);
    BuddyPassScenes::Open(BuddyPassScenes::CutSceneName);
    return;
  }
  BuddyPassScenes::Open(PremiumWheelDataHolder::BuddyPassSceneName);
  Send(OpenBuddyPassAnalyticsEventType);
}

void BuddyPassInteractable::Send(std::string_view type) {
  if (analytics) analytics->SendEvent(type, "BuddyPassInteractable");
}

}  // namespace Game
