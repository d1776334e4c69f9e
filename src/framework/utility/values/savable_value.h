#pragma once

#include <optional>

#include "framework/utility/values/scriptable_value.h"

namespace Framework {

/// A value asset that survives restarts: every real change saves the whole `ScriptableValuesSystem` at once.
template <class T>
class SavableScriptable : public Utility::ScriptableValue<T> {
 public:
  static void Describe(Engine::TypeBuilder<SavableScriptable>& type);

  /// What it is saved under: the asset's name unless content gives a `_jsonKey`.
  const std::string& JsonKey() const { return _jsonKey.empty() ? this->Name() : _jsonKey; }

  void Changed() override { SaveValue(); }

  /// For restoring: neither saves nor tells anyone.
  virtual void SetValueWithoutNotifyChange(T value) { this->_value = value; }

  /// What is written to the disk for it.
  T SavedValue() const { return this->_value; }

  /// Whether a saved value is one that this value can hold: not below `_minimum` nor above `_maximum`, where content
  /// gives them (a count is never below zero). A loaded value that it can't hold is damage.
  bool CanHold(const T& value) const {
    return (!_minimum || !(value < *_minimum)) && (!_maximum || !(*_maximum < value));
  }

 protected:
  virtual void SaveValue();

 private:
  std::string _jsonKey;
  std::optional<T> _minimum, _maximum;
};

extern template class SavableScriptable<int>;
extern template class SavableScriptable<bool>;
extern template class SavableScriptable<float>;
extern template class SavableScriptable<int64_t>;

/// A count, such as a currency. An amount can be given before it is shown: it is saved with the value at once, and
/// reaches `Value()` only as it is shown arriving, so that a kill while it is on its way loses nothing.
class SavableIntValue : public SavableScriptable<int> {
 public:
  /// Saves `amount` more at once, to be added to `Value()` by `Deliver`.
  void Promise(int amount);
  /// Adds up to `amount` of what was promised to `Value()`; never more than is still on its way, which is on the disk
  /// already and would be counted twice.
  void Deliver(int amount);
  int OnItsWay() const { return _onItsWay; }

  int SavedValue() const { return _value + _onItsWay; }
  /// A restored value holds whatever was on its way when it was saved.
  void SetValueWithoutNotifyChange(int value) override {
    _onItsWay = 0;
    SavableScriptable::SetValueWithoutNotifyChange(value);
  }

 private:
  int _onItsWay = 0;
};
class SavableBoolValue : public SavableScriptable<bool> {};
class SavableFloatValue : public SavableScriptable<float> {};
class SavableLongValue : public SavableScriptable<int64_t> {};

}  // namespace Framework
