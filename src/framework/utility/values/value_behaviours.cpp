/*
 * Wires value assets to events that other components can react to: listeners pass each change on,
 * modifiers write to a value, and tests compare one with a given argument and raise the event that
 * fits. The `Describe` functions expose the fields and the callable methods by name. The flag
 * tests share `Test` in their base class, which asks the derived `Matches` and then raises one of
 * two events, so a derived class supplies just the comparison and the name of its match event.
 */
#include "framework/utility/values/value_behaviours.h"

namespace Framework {

template <class T>
void ValueListenChange<T>::Describe(Engine::TypeBuilder<ValueListenChange>& type) {
  type.template Base<Engine::Behaviour>()
      .Field("_valueChanged", &ValueListenChange::_valueChanged)
      .Field("_value", &ValueListenChange::_value, Engine::Required);
}

template <class T>
void ValueListenChange<T>::OnCreate() {
  // Subscribing comes before the first announcement, so a change that the announcement itself sets
  // off is heard too.
  _value->ValueChanged.Subscribe(this, &ValueListenChange::Announce);
  Announce();
}

// The members are defined in this file, and the header declares these instances `extern`; another
// value type needs a line in both places, or it won't link.
template class ValueListenChange<int>;
template class ValueListenChange<bool>;

REGISTER_TYPE(SavableIntValueListenChange, "SavableIntValueListenChange");
REGISTER_TYPE(ScriptableIntValueListenChange, "ScriptableIntValueListenChange");
REGISTER_TYPE(ScriptableBoolValueListenChange, "ScriptableBoolValueListenChange");
REGISTER_TYPE(ScriptableValueBoolModifyBehaviour, "ScriptableValueBoolModifyBehaviour");
REGISTER_TYPE(ScriptableValueIntModifyBehaviour, "ScriptableValueIntModifyBehaviour");
REGISTER_TYPE(ScriptableValueBoolTestBehaviour, "ScriptableValueBoolTestBehaviour");
REGISTER_TYPE(ScriptableValueBoolsTestBehaviour, "ScriptableValueBoolsTestBehaviour");
REGISTER_TYPE(ScriptableValueIntTestBehaviour, "ScriptableValueIntTestBehaviour");

void ScriptableValueBoolModifyBehaviour::Describe(Engine::TypeBuilder<ScriptableValueBoolModifyBehaviour>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_value", &ScriptableValueBoolModifyBehaviour::_value, Engine::Required)
      .Method("SetValue", &ScriptableValueBoolModifyBehaviour::SetValue);
}

void ScriptableValueIntModifyBehaviour::Describe(Engine::TypeBuilder<ScriptableValueIntModifyBehaviour>& type) {
  // `AddValue` takes a negative amount to subtract: -2 on a value of 5 stores 3. No limit is
  // applied here.
  type.Base<Engine::Behaviour>()
      .Field("_value", &ScriptableValueIntModifyBehaviour::_value, Engine::Required)
      .Method("AddValue", &ScriptableValueIntModifyBehaviour::AddValue);
}

// `_matchEvent` is left out here because each derived class describes it under a name of its own.
void BoolTestBehaviour::Describe(Engine::TypeBuilder<BoolTestBehaviour>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_notEqualsEvent", &BoolTestBehaviour::_notEqualsEvent)
      .Field("_testAtAwake", &BoolTestBehaviour::_testAtAwake)
      .Field("_awakeValue", &BoolTestBehaviour::_awakeValue)
      .Method("Test", &BoolTestBehaviour::Test);
}

void BoolTestBehaviour::OnCreate() {
  if (_testAtAwake) Test(_awakeValue);
}

void ScriptableValueBoolTestBehaviour::Describe(Engine::TypeBuilder<ScriptableValueBoolTestBehaviour>& type) {
  type.Base<BoolTestBehaviour>()
      .Field("_value", &ScriptableValueBoolTestBehaviour::_value, Engine::Required)
      .Field("_equalsEvent", &ScriptableValueBoolTestBehaviour::_matchEvent);
}

void ScriptableValueBoolsTestBehaviour::Describe(Engine::TypeBuilder<ScriptableValueBoolsTestBehaviour>& type) {
  type.Base<BoolTestBehaviour>()
      .Field("_values", &ScriptableValueBoolsTestBehaviour::_values)
      .Field("_allEqualsEvent", &ScriptableValueBoolsTestBehaviour::_matchEvent);
}

bool ScriptableValueBoolsTestBehaviour::Matches(bool value) const {
  // With no flags this is true for either argument, so the match event is raised. Mixed flags
  // match neither true nor false.
  return std::all_of(_values.begin(), _values.end(), [value](const auto& flag) { return flag->Value() == value; });
}

void ScriptableValueIntTestBehaviour::Describe(Engine::TypeBuilder<ScriptableValueIntTestBehaviour>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_value", &ScriptableValueIntTestBehaviour::_value, Engine::Required)
      .Field("_equalsEvent", &ScriptableValueIntTestBehaviour::_equalsEvent)
      .Field("_smallerEvent", &ScriptableValueIntTestBehaviour::_smallerEvent)
      .Field("_biggerEvent", &ScriptableValueIntTestBehaviour::_biggerEvent)
      .Method("Test", &ScriptableValueIntTestBehaviour::Test);
}

void ScriptableValueIntTestBehaviour::Test(int value) const {
  // Exactly one event is raised for each call. With the asset at 3, `Test(5)` raises
  // `_smallerEvent` and `Test(2)` raises `_biggerEvent`.
  const int current = _value->Value();
  (current == value ? _equalsEvent : current < value ? _smallerEvent : _biggerEvent).Raise();
}

}  // namespace Framework
