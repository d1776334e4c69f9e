#pragma once

#include "framework/utility/values/scriptable_value.h"

// Components through which content reacts to value assets and changes them. Each takes a savable value as well as an
// unsaved one.

namespace Framework {

/// Raises its event once when it is created, and then at every change of the value.
template <class T>
class ValueListenChange : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ValueListenChange>& type);

 private:
  void OnCreate() override;
  void Announce() { _valueChanged.Raise(_value->Value()); }

  Engine::WiredEvent<T> _valueChanged;
  Engine::Ref<Utility::ScriptableValue<T>> _value;
};

extern template class ValueListenChange<int>;
extern template class ValueListenChange<bool>;

class SavableIntValueListenChange : public ValueListenChange<int> {};
class ScriptableIntValueListenChange : public ValueListenChange<int> {};
class ScriptableBoolValueListenChange : public ValueListenChange<bool> {};

class ScriptableValueBoolModifyBehaviour : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableValueBoolModifyBehaviour>& type);

  void SetValue(bool value) { _value->SetValue(value); }

 private:
  Engine::Ref<Utility::ScriptableValue<bool>> _value;
};

class ScriptableValueIntModifyBehaviour : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableValueIntModifyBehaviour>& type);

  void AddValue(int value) { _value->SetValue(_value->Value() + value); }

 private:
  Engine::Ref<Utility::ScriptableValue<int>> _value;
};

/// Compares flags with a given value, when asked and perhaps when it is created.
class BoolTestBehaviour : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BoolTestBehaviour>& type);

  void Test(bool value) const { (Matches(value) ? _matchEvent : _notEqualsEvent).Raise(); }

 protected:
  Engine::WiredEvent<> _matchEvent;

 private:
  virtual bool Matches(bool value) const = 0;
  void OnCreate() override;

  Engine::WiredEvent<> _notEqualsEvent;
  bool _testAtAwake = false;
  bool _awakeValue = false;
};

class ScriptableValueBoolTestBehaviour : public BoolTestBehaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableValueBoolTestBehaviour>& type);

 private:
  bool Matches(bool value) const override { return _value->Value() == value; }

  Engine::Ref<Utility::ScriptableValue<bool>> _value;
};

class ScriptableValueBoolsTestBehaviour : public BoolTestBehaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableValueBoolsTestBehaviour>& type);

 private:
  bool Matches(bool value) const override;

  std::vector<Engine::Ref<Utility::ScriptableValue<bool>>> _values;
};

class ScriptableValueIntTestBehaviour : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableValueIntTestBehaviour>& type);

  /// "Smaller" and "bigger" are said of the asset's value.
  void Test(int value) const;

 private:
  Engine::Ref<Utility::ScriptableValue<int>> _value;
  Engine::WiredEvent<> _equalsEvent, _smallerEvent, _biggerEvent;
};

}  // namespace Framework
