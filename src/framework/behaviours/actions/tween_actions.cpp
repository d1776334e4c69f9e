/*
 * Registers the tween actions by name and gives the curve action its setters for content. Most
 * setters find a module by its animation type and do nothing if there is none, while
 * SetValueForModule goes by position and logs a warning when the index is out of range.
 */
#include "framework/behaviours/actions/tween_actions.h"

namespace Framework::Actions {

REGISTER_TYPE(ActionTransform, "Framework.Actions.ActionTransform");
REGISTER_TYPE(ActionSpriteTint, "Framework.Actions.ActionSpriteTint");
REGISTER_TYPE(ActionTransformCurves, "Framework.Actions.ActionTransformCurves");
REGISTER_TYPE(ActionTransformPunch, "Framework.Actions.ActionTransformPunch");
REGISTER_TYPE(ActionTransformShake, "Framework.Actions.ActionTransformShake");

void ActionTransformCurves::Describe(Engine::TypeBuilder<ActionTransformCurves>& type) {
  using Self = ActionTransformCurves;
  using enum Curves::AnimationType;
  DescribeRunner(type, "curves");
  // Each entry fixes the animation type at compile time. Positions and free scale take two
  // numbers; rotations and uniform scale take one and go through SetValue.
  type.Method("SetPositionValues", &Self::SetValues<Position>)
      .Method("SetLocalPositionValues", &Self::SetValues<LocalPosition>)
      .Method("SetFreeScaleValues", &Self::SetValues<FreeScale>)
      .Method("SetRotationValues", &Self::SetValue<Rotation>)
      .Method("SetLocalRotationValues", &Self::SetValue<LocalRotation>)
      .Method("SetUniformScaleValues", &Self::SetValue<UniformScale>)
      .Method("SetValueForModule", &Self::SetValueForModule);
}

ActionTransformCurves::Curves::Module* ActionTransformCurves::GetModule(Curves::AnimationType type) {
  // The first match wins. The pointer leads into the vector, so it holds only until the list of
  // modules changes.
  const auto found = std::ranges::find(module.modules, type, &Curves::Module::type);
  return found == module.modules.end() ? nullptr : &*found;
}

void ActionTransformCurves::SetValueForModule(int index, float x, float y) {
  // The signed size lets a negative index be compared properly: with three modules, 0 to 2 pass,
  // while -1 and 3 are reported.
  if (index < 0 || index >= std::ssize(module.modules)) {
    return Engine::Log::Warning("{} You're trying to set a value to a module with an index higher than max on {}",
                                GetType().Name(), GetGameObject().Path());
  }
  module.modules[index].value = {x, y};
}

}  // namespace Framework::Actions
