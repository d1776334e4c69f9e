#pragma once

#include "engine/core/date_time.h"
#include "framework/utility/values/observable_value.h"

namespace Framework::Utility {

class ScriptableValueBase : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableValueBase>& type);

  /// A note for designers.
  std::string Description;

  /// Tells the subscribers although nothing changed. Nothing is saved.
  virtual void ForceNotifyValueChanged() = 0;
};

/// An asset that holds one value for everything that refers to it to read, set and watch. It starts each run at the
/// `_value` that content gives it.
template <class T>
class ScriptableValue : public ScriptableValueBase, public IObservableValue<T> {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableValue>& type);

  const T& Value() const final { return _value; }
  void SetValue(T value) final;
  const T& DefaultValue() const { return _defaultValue; }

  void ForceNotifyValueChanged() override { this->ValueChanged.Raise(*this); }

  /// Runs on every real change, before the subscribers hear of it.
  virtual void Changed() {}

  // These compare values; comparing two `Ref`s compares identities.
  bool Equals(const ScriptableValue* other) const { return other && *this == *other; }
  bool operator==(const ScriptableValue& other) const { return this->IsSame(_value, other._value); }

 protected:
  void OnAfterLoad() override {
    if (_setToDefaultWhenDeserialized) _value = _defaultValue;
  }

  T _value{};

 private:
  bool _setToDefaultWhenDeserialized = false;
  T _defaultValue{};
};

template <class T>
void ScriptableValue<T>::Describe(Engine::TypeBuilder<ScriptableValue>& type) {
  type.template Base<ScriptableValueBase>()
      .template TemplateArguments<T>()
      .Field("_value", &ScriptableValue::_value)
      .Field("_setToDefaultWhenDeserialized", &ScriptableValue::_setToDefaultWhenDeserialized)
      .Field("_defaultValue", &ScriptableValue::_defaultValue)
      .Property("Value", &ScriptableValue::Value, &ScriptableValue::SetValue);
}

template <class T>
void ScriptableValue<T>::SetValue(T value) {
  const bool same = this->IsSame(_value, value);
  _value = std::move(value);
  if (same) return;
  Changed();
  this->ValueChanged.Raise(*this);
}

extern template class ScriptableValue<bool>;
extern template class ScriptableValue<int>;
extern template class ScriptableValue<int64_t>;
extern template class ScriptableValue<float>;
extern template class ScriptableValue<std::string>;

class ScriptableBoolValue : public ScriptableValue<bool> {};
class ScriptableIntValue : public ScriptableValue<int> {};
class ScriptableFloatValue : public ScriptableValue<float> {};
class ScriptableStringValue : public ScriptableValue<std::string> {};
class ScriptableSpanValue : public ScriptableValue<Engine::TimeSpan> {};
class ScriptableVector2Value : public ScriptableValue<Engine::Vec2> {};
class ScriptableVector3Value : public ScriptableValue<Engine::Vec3> {};

/// An asset that is nothing but a name.
class ScriptableTag : public Engine::Asset {};

}  // namespace Framework::Utility

namespace GraphVariables {

class ScriptableGameObjectValue : public Framework::Utility::ScriptableValue<Engine::Ref<Engine::GameObject>> {};

}  // namespace GraphVariables
