#pragma once

#include "framework/utility/events/value_holder.h"

namespace Framework {

/// One entry of a `FrameworkEvent`: a target, the name of one of its described methods, and the arguments. The overload
/// is chosen by the arguments' types at each call.
class FrameworkEventListener {
 public:
  using Types = std::span<const Engine::Type* const>;
  using Values = std::span<const Engine::Value>;

  static void Describe(Engine::TypeBuilder<FrameworkEventListener>& type);

  /// Reads the listeners of an event that passes arguments of these types.
  static std::vector<FrameworkEventListener> ReadAll(const Engine::Node& node, Engine::ContentReader& reader,
                                                     Types dynamicTypes);

  FrameworkEventListener() = default;
  FrameworkEventListener(Engine::Ref<Engine::Object> target, std::string method, Values values = {});
  FrameworkEventListener(Engine::Ref<Engine::Object> target, std::string method, Types types);

  /// When the target is a `DynamicEventParameter`, call the object that it provides instead.
  bool useDynamicParameter = true;
  Engine::Ref<Engine::Object> targetObject;
  std::string methodName;

  /// Silently gives nothing when the target is gone or has no such method. An ambiguous name throws, and whatever the
  /// method throws passes through.
  Engine::Value Invoke(Values arguments = {}) const;

  /// The class that the method is looked up on; null without a live target.
  const Engine::Type* GetTargetObjectType() const;
  /// Null when there is no such method, or it has no result.
  const Engine::Type* GetReturnType(Types dynamicTypes = {}) const;

  int GetSize() const { return static_cast<int>(_parameters.size()); }
  /// Null when there is no such position.
  ValueHolder* GetParameterFromArray(int index);

  static bool CanCreateFromTypes(Types types);
  static std::optional<std::vector<ValueHolder>> GetFromTypes(Types types);
  static std::vector<const Engine::Type*> GetTypes(Values values);

  // These drop every remapping. They fail, and keep the old holders, when a type can't be held.
  bool CreateFromTypes(Types types);
  bool CreateFromValues(Values values);
  bool CreateMethodFromTypes(std::string method, Types types);
  bool CreateMethodFromValues(std::string method, Values values);

  /// Feeds a position from one of the event's own arguments, where the event passes that many.
  void SetRemap(int outputIndex, int dynamicIndex);
  void RemoveRemap(int outputIndex);
  /// -1 for a position that isn't remapped.
  int TryGetDynamicParameterIndex(int outputIndex) const;
  Engine::Value TryGetDynamicParameter(int outputIndex, Values arguments) const;

  std::vector<const Engine::Type*> GetInvokeTypes(Types dynamicTypes = {}) const;
  std::vector<Engine::Value> GetInvokeValues(Values arguments) const;

 private:
  Engine::Ref<DynamicEventParameter> TargetProvider() const;
  const Engine::Method* FindMethod(Types dynamicTypes) const;
  template <class T>
  std::vector<T> Assemble(std::span<const T> given, T (ValueHolder::*stored)() const) const;

  std::vector<ValueHolder> _parameters;
  /// By position: the event's argument that replaces it, or -1. May be shorter than `_parameters`.
  std::vector<int> _remap;
};

}  // namespace Framework
