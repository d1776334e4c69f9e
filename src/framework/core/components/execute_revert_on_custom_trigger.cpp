/*
 * Registers the abstract effect and its trigger choices with the engine's type system. Execute and
 * Revert are bound by name, so under Manual, which no engine callback matches, they can still be
 * called from outside.
 */
#include "framework/core/components/execute_revert_on_custom_trigger.h"

namespace Framework::Core {

REGISTER_TYPE(ExecuteRevertOnCustomTrigger, "Framework.Core.ExecuteRevertOnCustomTrigger");
REGISTER_ENUM(ExecuteRevertOnCustomTrigger::Trigger, "Framework.Core.ExecuteRevertOnCustomTrigger+Trigger",
              EnableDisable, StartOnDestroy, TriggerEnterExit, CollisionEnterExit, Manual);

void ExecuteRevertOnCustomTrigger::Describe(Engine::TypeBuilder<ExecuteRevertOnCustomTrigger>& type) {
  type.Base<Engine::Behaviour>()
      .Field("trigger", &ExecuteRevertOnCustomTrigger::trigger)
      .Method("Execute", &ExecuteRevertOnCustomTrigger::Execute)
      .Method("Revert", &ExecuteRevertOnCustomTrigger::Revert);
}

}  // namespace Framework::Core
