/*
 * Instantiates the value template for the basic types, and registers the value assets and the tag
 * under fixed text names.
 */
#include "framework/utility/values/scriptable_value.h"

#include "framework/utility/values/scriptable_curve_value.h"

namespace Framework::Utility {

// Each line answers an extern declaration in the header, which stops other files from
// instantiating these members themselves; without it, linking can fail. The time span, vector,
// curve and object values have no such pair and are instantiated where they are used.
template class ScriptableValue<bool>;
template class ScriptableValue<int>;
template class ScriptableValue<int64_t>;
template class ScriptableValue<float>;
template class ScriptableValue<std::string>;

// The text is independent of the C++ name, so renaming a class doesn't change what it is
// registered as.
REGISTER_TYPE(ScriptableValueBase, "Framework.Utility.ScriptableValueBase");
REGISTER_TYPE(ScriptableBoolValue, "Framework.Utility.ScriptableBoolValue");
REGISTER_TYPE(ScriptableIntValue, "Framework.Utility.ScriptableIntValue");
REGISTER_TYPE(ScriptableFloatValue, "Framework.Utility.ScriptableFloatValue");
REGISTER_TYPE(ScriptableStringValue, "Framework.Utility.ScriptableStringValue");
REGISTER_TYPE(ScriptableCurveValue, "Framework.Utility.ScriptableCurveValue");
REGISTER_TYPE(ScriptableSpanValue, "Framework.Utility.ScriptableSpanValue");
REGISTER_TYPE(ScriptableVector2Value, "Framework.Utility.ScriptableVector2Value");
REGISTER_TYPE(ScriptableVector3Value, "Framework.Utility.ScriptableVector3Value");
REGISTER_TYPE(ScriptableTag, "Framework.Utility.ScriptableTag");
REGISTER_TYPE(GraphVariables::ScriptableGameObjectValue, "GraphVariables.ScriptableGameObjectValue");

// Describes only what doesn't depend on the value's type; ScriptableValue<T> adds the typed fields
// on top.
void ScriptableValueBase::Describe(Engine::TypeBuilder<ScriptableValueBase>& type) {
  type.Base<Engine::Asset>()
      .Field("Description", &ScriptableValueBase::Description)
      .Method("ForceNotifyValueChanged", &ScriptableValueBase::ForceNotifyValueChanged);
}

}  // namespace Framework::Utility
