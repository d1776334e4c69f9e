/*
 * Turns a target, a method name and a list of argument holders into one method call. Assemble
 * merges the holders with the caller's arguments, position by position, once for types and once
 * for values: the types pick the overload and the values are passed to it. ReadAll builds
 * listeners from content and checks each with the lookup that Invoke repeats at every call. The
 * Create methods rebuild the holders and clear the remapping, so SetRemap has to come after them.
 */
#include "framework/utility/events/framework_event_listener.h"

namespace Framework {

using Engine::Type;
using Engine::Value;

REGISTER_TYPE(FrameworkEventListener, "FrameworkEventListener");

void FrameworkEventListener::Describe(Engine::TypeBuilder<FrameworkEventListener>& type) {
  type.Field("useDynamicParameter", &FrameworkEventListener::useDynamicParameter)
      .Field("targetObject", &FrameworkEventListener::targetObject)
      .Field("methodName", &FrameworkEventListener::methodName)
      .Field("parameters", &FrameworkEventListener::_parameters)
      .Field("remap", &FrameworkEventListener::_remap);
}

std::vector<FrameworkEventListener> FrameworkEventListener::ReadAll(const Engine::Node& node,
                                                                    Engine::ContentReader& reader, Types dynamicTypes) {
  std::vector<FrameworkEventListener> listeners;
  for (Engine::WiredCall& call : Engine::WiredCall::ReadAll(node, reader, dynamicTypes)) {
    FrameworkEventListener& listener = listeners.emplace_back(call.target, std::move(call.method));
    listener.useDynamicParameter = false;  // The method was found on the target itself.
    // Wrapped directly instead of through ValueHolder::For, so arguments aren't limited to the
    // types it accepts.
    for (Value& argument : call.arguments) listener._parameters.push_back({std::move(argument)});
    listener._remap = std::move(call.remap);
    // Has to follow the holders and the remapping, because the lookup uses the types assembled
    // from both.
    if (!listener.FindMethod(dynamicTypes)) {
      node.Fail(fmt::format(
          "{} would never be called: an object passed to it is null, or isn't described as the class it takes",
          listener.methodName));
    }
  }
  return listeners;
}

FrameworkEventListener::FrameworkEventListener(Engine::Ref<Engine::Object> target, std::string method, Values values)
    : targetObject(target) {
  CreateMethodFromValues(std::move(method), values);
}

FrameworkEventListener::FrameworkEventListener(Engine::Ref<Engine::Object> target, std::string method, Types types)
    : targetObject(target) {
  CreateMethodFromTypes(std::move(method), types);
}

Value FrameworkEventListener::Invoke(Values arguments) const {
  // A method is found only when there is a target type, so `targetObject` can be dereferenced
  // below.
  const Engine::Method* method = FindMethod(GetTypes(arguments));
  if (!method) return {};
  const std::vector<Value> values = GetInvokeValues(arguments);

  const auto provider = TargetProvider();
  if (!provider) return method->Call(Engine::AddressOf(*targetObject), values);

  const Value provided = provider->GetObject();
  void* instance = const_cast<void*>(provided.Address());
  // The method was looked up on the provider's declared type, so an object has to be passed as a
  // pointer to that type. Other provided values are used through their own address.
  if (provided.GetObject()) instance = provider->GetObjectType().Ops().cast(provided.GetObject());
  return instance ? method->Call(instance, values) : Value();
}

Engine::Ref<DynamicEventParameter> FrameworkEventListener::TargetProvider() const {
  return useDynamicParameter ? targetObject.As<DynamicEventParameter>() : nullptr;
}

const Type* FrameworkEventListener::GetTargetObjectType() const {
  if (const auto provider = TargetProvider()) return &provider->GetObjectType();
  return targetObject ? &targetObject->GetType() : nullptr;
}

const Engine::Method* FrameworkEventListener::FindMethod(Types dynamicTypes) const {
  const Type* type = GetTargetObjectType();
  if (!type || methodName.empty()) return nullptr;
  const std::vector<const Type*> types = GetInvokeTypes(dynamicTypes);
  // Stops a null type from reaching the lookup. GetTypes avoids one for empty arguments by using
  // the type of Value itself.
  if (std::find(types.begin(), types.end(), nullptr) != types.end()) {
    throw std::invalid_argument(fmt::format("An argument of {} has no type", methodName));
  }
  return type->FindMethod(methodName, types);
}

const Type* FrameworkEventListener::GetReturnType(Types dynamicTypes) const {
  const Engine::Method* method = FindMethod(dynamicTypes);
  return method ? method->result : nullptr;
}

ValueHolder* FrameworkEventListener::GetParameterFromArray(int index) {
  return index >= 0 && index < GetSize() ? &_parameters[index] : nullptr;
}

bool FrameworkEventListener::CanCreateFromTypes(Types types) {
  // An empty list passes, so a method without parameters can be set up.
  return std::all_of(types.begin(), types.end(), [](const Type* type) { return ValueHolder::For(*type).has_value(); });
}

std::optional<std::vector<ValueHolder>> FrameworkEventListener::GetFromTypes(Types types) {
  std::vector<ValueHolder> holders;
  for (const Type* type : types) {
    const std::optional<ValueHolder> holder = ValueHolder::For(*type);
    // One type that can't be held discards the whole list, so positions never shift.
    if (!holder) {
      Engine::Log::Info("null for {}", type->ShortName());
      return std::nullopt;
    }
    holders.push_back(*holder);
  }
  return holders;
}

std::vector<const Type*> FrameworkEventListener::GetTypes(Values values) {
  std::vector<const Type*> types;
  for (const Value& value : values) types.push_back(value.IsEmpty() ? &Engine::TypeOf<Value>() : value.GetType());
  return types;
}

bool FrameworkEventListener::CreateFromTypes(Types types) {
  // Cleared before the check, so the remapping is gone even when this returns false and the old
  // holders stay.
  _remap.clear();
  if (!CanCreateFromTypes(types)) return false;
  // The check above applies the same test to each type, so the optional has a value here.
  _parameters = *GetFromTypes(types);
  return true;
}

bool FrameworkEventListener::CreateFromValues(Values values) {
  if (!CreateFromTypes(GetTypes(values))) return false;
  for (size_t i = 0; i < values.size(); ++i) _parameters[i].SetValue(values[i]);
  return true;
}

bool FrameworkEventListener::CreateMethodFromTypes(std::string method, Types types) {
  methodName = std::move(method);
  return CreateFromTypes(types);
}

bool FrameworkEventListener::CreateMethodFromValues(std::string method, Values values) {
  methodName = std::move(method);
  return CreateFromValues(values);
}

// Positions added by the resize get -1, so they keep their constants: with `_remap` {0},
// SetRemap(3, 1) gives {0, -1, -1, 1}. A negative `outputIndex` skips the resize and makes at()
// throw.
void FrameworkEventListener::SetRemap(int outputIndex, int dynamicIndex) {
  if (outputIndex >= std::ssize(_remap)) _remap.resize(outputIndex + 1, -1);
  _remap.at(outputIndex) = dynamicIndex;
}

void FrameworkEventListener::RemoveRemap(int outputIndex) {
  // The entry is set to -1, not erased, so later positions keep their places.
  if (TryGetDynamicParameterIndex(outputIndex) >= 0) _remap[outputIndex] = -1;
}

int FrameworkEventListener::TryGetDynamicParameterIndex(int outputIndex) const {
  return outputIndex >= 0 && outputIndex < std::ssize(_remap) ? _remap[outputIndex] : -1;
}

Value FrameworkEventListener::TryGetDynamicParameter(int outputIndex, Values arguments) const {
  const int dynamic = TryGetDynamicParameterIndex(outputIndex);
  return dynamic >= 0 && dynamic < std::ssize(arguments) ? arguments[dynamic] : Value();
}

// Gives one entry per holder. With holders 2 and 0, `_remap` {-1, 0} and the single argument 5,
// the result is 2, 5; with no arguments it is 2, 0. Types and values both come through here, so
// the same positions are replaced in each.
template <class T>
std::vector<T> FrameworkEventListener::Assemble(std::span<const T> given, T (ValueHolder::*stored)() const) const {
  std::vector<T> positions;
  for (int i = 0; i < GetSize(); ++i) {
    const int dynamic = TryGetDynamicParameterIndex(i);
    positions.push_back(dynamic >= 0 && dynamic < std::ssize(given) ? given[dynamic] : (_parameters[i].*stored)());
  }
  return positions;
}

std::vector<const Type*> FrameworkEventListener::GetInvokeTypes(Types dynamicTypes) const {
  return Assemble(dynamicTypes, &ValueHolder::GetSerializedType);
}

std::vector<Value> FrameworkEventListener::GetInvokeValues(Values arguments) const {
  return Assemble(arguments, &ValueHolder::GetValue);
}

}  // namespace Framework
