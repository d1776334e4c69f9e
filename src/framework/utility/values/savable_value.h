#pragma once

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

 protected:
  virtual void SaveValue();

 private:
  std::string _jsonKey;
};

extern template class SavableScriptable<int>;
extern template class SavableScriptable<bool>;
extern template class SavableScriptable<float>;
extern template class SavableScriptable<int64_t>;

class SavableIntValue : public SavableScriptable<int> {};
class SavableBoolValue : public SavableScriptable<bool> {};
class SavableFloatValue : public SavableScriptable<float> {};
class SavableLongValue : public SavableScriptable<int64_t> {};

}  // namespace Framework
