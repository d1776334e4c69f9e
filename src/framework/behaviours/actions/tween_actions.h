/*
 * Builds the tween actions by putting runner templates on top of ActionBase. Two are plain
 * aliases, the curve action adds setters for its modules, and punch and shake share one template
 * that adds a revert at a given speed.
 */
#pragma once

#include "framework/behaviours/actions/action_base.h"
#include "framework/behaviours/actions/module_runner.h"

namespace Framework::Actions {

using ActionTransform = TransformRunner<ActionBase>;
using ActionSpriteTint = TintRunner<ActionBase>;

class ActionTransformCurves final : public ModuleRunner<ActionBase, ActionModules::ActionModuleTransformCurves> {
 public:
  using Curves = ActionModules::ActionModuleTransformCurves;

  static void Describe(Engine::TypeBuilder<ActionTransformCurves>& type);

  /// The first of that type, or null.
  Curves::Module* GetModule(Curves::AnimationType type);
  void SetValueForModule(int index, float x, float y);

 private:
  template <Curves::AnimationType Type>
  void SetValues(float x, float y) {
    // A type that isn't in the list is skipped silently.
    if (Curves::Module* found = GetModule(Type)) found->value = {x, y};
  }
  template <Curves::AnimationType Type>
  void SetValue(float x) {
    // Only x is written, so y keeps its earlier value.
    if (Curves::Module* found = GetModule(Type)) found->value.x = x;
  }
};

// Punch and shake differ only in the module type and in the name given to DescribeRunner, which is
// chosen at compile time.
template <class Module>
class WobbleAction final : public ModuleRunner<ActionBase, Module> {
 public:
  static void Describe(Engine::TypeBuilder<WobbleAction>& type) {
    WobbleAction::DescribeRunner(type,
                                 std::is_same_v<Module, ActionModules::ActionModulePunch> ? "m_punch" : "m_shake");
    // One name is registered twice: without an argument it calls the plain Revert, and with a
    // number RevertAt. The lambda settles which Revert is meant.
    type.Method("Revert", [](WobbleAction& self) { self.Revert(); }).Method("Revert", &WobbleAction::RevertAt);
  }

  /// The speed is kept for later reverts.
  void RevertAt(float speed) {
    // Tested before the speed is stored, so a disabled action keeps its old one. The base depends
    // on a template parameter, which is why its members need this->.
    if (!this->Enabled()) return;
    this->module.revertSpeed = speed;
    this->Revert();
  }
};

using ActionTransformPunch = WobbleAction<ActionModules::ActionModulePunch>;
using ActionTransformShake = WobbleAction<ActionModules::ActionModuleShake>;

}  // namespace Framework::Actions
