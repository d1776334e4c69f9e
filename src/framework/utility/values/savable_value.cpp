/*
 * Connects value assets to the disk: a change reaches SaveValue, which asks the
 * ScriptableValuesSystem to save all its values together. The count type also tracks an amount
 * that is saved but not yet shown.
 */
#include "framework/utility/values/savable_value.h"

#include <algorithm>

#include "framework/utility/state/service_container.h"
#include "framework/utility/values/scriptable_values_system.h"

namespace Framework {

template <class T>
void SavableScriptable<T>::Describe(Engine::TypeBuilder<SavableScriptable>& type) {
  type.template Base<Utility::ScriptableValue<T>>().Field("_jsonKey", &SavableScriptable::_jsonKey);
  // A bool gets no limits from content, so CanHold accepts both of its values.
  if constexpr (!std::is_same_v<T, bool>) {
    type.Field("_minimum", &SavableScriptable::_minimum).Field("_maximum", &SavableScriptable::_maximum);
  }
}

template <class T>
void SavableScriptable<T>::SaveValue() {
  if (auto* system = ServiceContainer::Instance().GetService<ScriptableValuesSystem>()) {
    system->Save();
  } else {
    Engine::Log::Warning("{} Could not find ScriptableValuesSystem to save!", this->GetType().ShortName());
  }
}

// The template's bodies above are visible only here, so a new value type needs a line here and its
// extern twin in the header.
template class SavableScriptable<int>;
template class SavableScriptable<bool>;
template class SavableScriptable<float>;
template class SavableScriptable<int64_t>;

REGISTER_TYPE(SavableIntValue, "SavableIntValue");

void SavableIntValue::Promise(int amount) {
  if (amount <= 0) return;
  _onItsWay += amount;
  SaveValue();
}

void SavableIntValue::Deliver(int amount) {
  const int delivered = std::clamp(amount, 0, _onItsWay);
  if (delivered == 0) return;
  // Taken off before SetValue, which saves at once: with 10 shown and 5 arriving, the save must
  // read 15 + 0, not 15 + 5.
  _onItsWay -= delivered;
  SetValue(Value() + delivered);
}

REGISTER_TYPE(SavableBoolValue, "SavableBoolValue");
REGISTER_TYPE(SavableFloatValue, "SavableFloatValue");
REGISTER_TYPE(SavableLongValue, "SavableLongValue");

}  // namespace Framework
