#include "game/actors/record/timed_value.h"

namespace Game {

using namespace Engine;

REGISTER_ENUM(TimedFloat::ElapsedMode, "TimedFloat+ElapsedMode", Days, Hours, Minutes, Seconds);

void TimedFloat::Describe(TypeBuilder<TimedFloat>& type) {
  type.Field("_elapsedMode", &TimedFloat::_elapsedMode)
      .Property("Value", &TimedFloat::Value)
      .Property("TrueValue", &TimedFloat::TrueValue);
}

float TimedFloat::Value() const {
  const DateTime now = DateTime::Now();
  // A stamp ahead of the clock, which was moved back, would read above what was set, and stay there until the clock
  // caught up: it runs down from now instead.
  if (LastModified() > now) SetTick(now.Ticks());
  const TimeSpan elapsed = now - LastModified();
  double units = 0;
  switch (_elapsedMode) {
    case ElapsedMode::Days: units = elapsed.TotalDays(); break;
    case ElapsedMode::Hours: units = elapsed.TotalHours(); break;
    case ElapsedMode::Minutes: units = elapsed.TotalMinutes(); break;
    case ElapsedMode::Seconds: units = elapsed.TotalSeconds(); break;
  }
  return std::max(0.0f, TrueValue() - static_cast<float>(units));
}

void InteractiveFloatScriptableMax::Describe(TypeBuilder<InteractiveFloatScriptableMax>& type) {
  type.Base<TimedFloat>().Field("Max", &InteractiveFloatScriptableMax::Max);
}

float InteractiveFloatScriptableMax::Percentage() const { return Max ? Value() / static_cast<float>(Max->Value()) : 0; }

void InteractiveFloatScriptableMax::SetValue(float value) {
  if ((IsMax(value) && IsAtMax()) || (IsMin(value) && IsAtMin())) return;
  TimedFloat::SetValue(Clamp(value, 0, static_cast<float>(Max->Value())));
  // By the stored value: a moment later the meter already reads less than full.
  if (IsMax(TrueValue())) {
    OnMax.Raise(*this);
  } else if (IsMin(TrueValue())) {
    OnMin.Raise(*this);
  }
}

void InteractiveFloatScriptableMax::SetToMax() { SetValue(static_cast<float>(Max->Value())); }

}  // namespace Game
