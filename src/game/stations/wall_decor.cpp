/*
 * Animates two pieces of wall decoration. The calendar keeps itself going: each lift of the sheet
 * corner schedules the next under one call name, until `OnDestroy` cancels it. The television
 * needs no schedule and starts its animation on the first frame.
 */
#include "game/stations/wall_decor.h"

#include "engine/core/random.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(CalendarAnimation, "CalendarAnimation");
REGISTER_TYPE(Television, "Television");

void CalendarAnimation::Describe(TypeBuilder<CalendarAnimation>& type) {
  type.Base<Behaviour>()
      .Field("_calendarAnimator", &CalendarAnimation::_calendarAnimator, FromChildren | Required)
      .Field("_calendarAnimationClip", &CalendarAnimation::_calendarAnimationClip)
      .Field("_randomDelayInterval", &CalendarAnimation::_randomDelayInterval)
      .Method("TriggerSheetCornerAnimation", &CalendarAnimation::TriggerSheetCornerAnimation)
      .Method("GetRandomDelay", &CalendarAnimation::GetRandomDelay);
}

float CalendarAnimation::GetRandomDelay() const {
  return Random::Range(_randomDelayInterval.x, _randomDelayInterval.y);
}

void CalendarAnimation::OnFirstFrame() {
  CallLater(Sheet_Corner_Animation_Trigger_Name, GetRandomDelay(), &CalendarAnimation::TriggerSheetCornerAnimation);
}

void CalendarAnimation::OnDestroy() { CancelCalls(Sheet_Corner_Animation_Trigger_Name); }

void CalendarAnimation::TriggerSheetCornerAnimation() {
  _calendarAnimator->SetTrigger(std::string(Sheet_Corner_Animation_Trigger_Name));
  // Content can also run this method by name while a call is pending. Dropping that call keeps a
  // single chain of lifts.
  CancelCalls(Sheet_Corner_Animation_Trigger_Name);
  // With the default interval and a clip of 2 seconds, the next lift starts 2 to 7 seconds from
  // now. Without a clip name only the random pause counts.
  const float clip = _calendarAnimationClip.empty() ? 0 : _calendarAnimator->ClipLength(_calendarAnimationClip);
  CallLater(Sheet_Corner_Animation_Trigger_Name, clip + GetRandomDelay(),
            &CalendarAnimation::TriggerSheetCornerAnimation);
}

void Television::Describe(TypeBuilder<Television>& type) {
  type.Base<Behaviour>()
      .Field("_skeleton", &Television::_skeleton, FromChildren)
      .Field("_TVOnAnimation", &Television::_TVOnAnimation)
      .Method("PlayTVAnimation", &Television::PlayTVAnimation);
}

void Television::PlayTVAnimation() {
  // Without a skeleton or an animation, nothing plays.
  if (_skeleton && _TVOnAnimation) _skeleton->Play(0, _TVOnAnimation, true);
}

}  // namespace Game
