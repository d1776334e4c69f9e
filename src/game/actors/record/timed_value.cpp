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
  const TimeSpan elapsed = DateTime::Now() - LastModified();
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

float InteractiveFloatScriptableMax::Value() const {
  // Reading leaves the stamp alone, so a clock set back and put right again reads as if it had never moved; while it
  // stands back, the meter reads more than was set, but never beyond full.
  const float value = TimedFloat::Value();
  return Max ? std::min(value, static_cast<float>(Max->Value())) : value;
}

float InteractiveFloatScriptableMax::Percentage() const { return Max ? Value() / static_cast<float>(Max->Value()) : 0; }

void InteractiveFloatScriptableMax::SetValue(float value) {
  if ((IsMax(value) && IsAtMax()) || (IsMin(value) && IsAtMin())) return;
  TimedFloat::SetValue(Clamp(value, 0, static_cast<float>(Max->Value())));
  // By the stored value, and full counts: a moment later the meter already reads less than full, so by what it reads
  // no filling would ever be told.
  if (TrueValue() >= static_cast<float>(Max->Value())) {
    OnMax.Raise(*this);
  } else if (IsMin(TrueValue())) {
    OnMin.Raise(*this);
  }
}

void InteractiveFloatScriptableMax::SetToMax() { SetValue(static_cast<float>(Max->Value())); }

}  // namespace Game
