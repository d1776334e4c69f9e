#pragma once

#include "engine/core/date_time.h"
#include "framework/utility/values/scriptable_value.h"

namespace Game {

/// A value that remembers when it was last set, by the local clock.
template <class T>
class TimedValue {
 public:
  virtual ~TimedValue() = default;

  Engine::Event<TimedValue&> OnValueChanged;

  virtual T Value() const { return _value; }
  virtual void SetValue(T value) {
    _value = value;
    SetTick(Engine::DateTime::Now().Ticks());
    OnValueChanged.Raise(*this);
  }

  /// As stored. Setting it leaves the time stamp alone and tells nobody.
  T TrueValue() const { return _value; }
  void SetTrueValue(T value) { _value = value; }

  Engine::DateTime LastModified() const { return Engine::DateTime(_ticks); }
  std::int64_t Ticks() const { return _ticks; }
  /// Kept within the calendar, since it comes from a saved file.
  void SetTick(std::int64_t ticks) { _ticks = Engine::Clamp<std::int64_t>(ticks, 0, Engine::DateTime::MaxTicks); }

 private:
  T _value{};
  std::int64_t _ticks = 0;
};

/// Reads 1 lower for each unit of time since it was set, also while the game is closed, and never below 0.
class TimedFloat : public TimedValue<float> {
 public:
  enum class ElapsedMode { Days = 0, Hours = 1, Minutes = 2, Seconds = 3 };

  static void Describe(Engine::TypeBuilder<TimedFloat>& type);

  float Value() const override;

 private:
  ElapsedMode _elapsedMode = ElapsedMode::Days;
};

/// A meter between 0 and `Max` that runs down with time.
class InteractiveFloatScriptableMax : public TimedFloat {
 public:
  static void Describe(Engine::TypeBuilder<InteractiveFloatScriptableMax>& type);

  Engine::Event<InteractiveFloatScriptableMax&> OnMax, OnMin;
  Engine::Ref<Framework::Utility::ScriptableValue<int>> Max;

  /// Never beyond `Max`, also while the clock stands before the time stamp.
  float Value() const override;
  bool IsAtMin() const { return IsMin(Value()); }
  /// Beyond `Max` by what it reads before it is held to `Max`: so only while the clock stands before the time stamp.
  bool IsAtMax() const { return IsMax(TimedFloat::Value()); }
  /// From 0 to 1; 0 without a `Max`.
  float Percentage() const;

  /// Does nothing if it would leave the meter at the end where it already is.
  void SetValue(float value) override;
  void SetToMax();

 private:
  static bool IsMin(float value) { return value <= 0; }
  bool IsMax(float value) const { return value > static_cast<float>(Max->Value()); }
};

}  // namespace Game
