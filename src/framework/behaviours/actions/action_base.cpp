/*
 * Opens an action's target, state and commands to content, and passes collider updates on to the
 * draggable of the same object.
 */
#include "framework/behaviours/actions/action_base.h"

#include "framework/core/drag/draggable.h"

namespace Framework::Actions {

REGISTER_TYPE(ActionBase, "ActionBase");

void ActionBase::Describe(Engine::TypeBuilder<ActionBase>& type) {
  // Pointers to virtual methods call the override, so a command wired through these entries
  // reaches the subclass's own Execute or Revert.
  type.Base<Engine::Behaviour>()
      .Field("target", &ActionBase::target, Engine::FromSelf)
      .Field("_isOn", &ActionBase::_isOn)
      .Property("isOn", &ActionBase::isOn, &ActionBase::SetIsOn)
      .Method("Execute", &ActionBase::Execute)
      .Method("Revert", &ActionBase::Revert)
      .Method("ExecuteRevert", &ActionBase::ExecuteRevert)
      .Method("SetTarget", &ActionBase::SetTarget);
}

void ActionBase::UpdateDraggableColliders() const {
  if (const auto draggable = GetComponent<Core::Draggable>()) return draggable->CalculateColliders(true, true);
  Engine::Log::Warning("{} no draggable found to update colliders on: {}", GetType().Name(), Name());
}

}  // namespace Framework::Actions
