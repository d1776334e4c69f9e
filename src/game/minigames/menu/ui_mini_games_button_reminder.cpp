/*
 * Counts frame time and, each time the shared period is reached, plays the button's animation and
 * schedules its end.
 */
#include "game/minigames/menu/ui_mini_games_button_reminder.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float AnimationDuration = 5;

struct ReminderPeriod {
  float seconds = 60;
};

}  // namespace

REGISTER_TYPE(UIMiniGamesButtonReminder, "UIMiniGamesButtonReminder");

void UIMiniGamesButtonReminder::Describe(TypeBuilder<UIMiniGamesButtonReminder>& type) {
  using Self = UIMiniGamesButtonReminder;
  type.Base<Behaviour>()
      .Field("selectedAnimation", &Self::selectedAnimation, FromSelf | Required)
      .Method("TurnOnAnimation", &Self::TurnOnAnimation)
      .Method("TurnOffAnimation", &Self::TurnOffAnimation);
}

// Returned by reference so that callers can change the period, which starts at 60.
float& UIMiniGamesButtonReminder::TriggerTime() { return Service<ReminderPeriod>().seconds; }

void UIMiniGamesButtonReminder::OnFrame() {
  time += Time::Delta();
  // With the starting values, 5 seconds of animation follow each 60 counted.
  if (time < TriggerTime()) return;
  time = 0;
  TurnOnAnimation();
  CallLater("TurnOffAnimation", AnimationDuration);
}

}  // namespace Game
