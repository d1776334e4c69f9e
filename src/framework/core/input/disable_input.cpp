/*
 * Looks the input manager up at each call and does nothing without one; the switch is a plain
 * flag, so one Revert undoes several Executes.
 */
#include "framework/core/input/disable_input.h"

#include "framework/core/input/input_manager.h"

namespace Framework::Core {

REGISTER_TYPE(DisableInput, "Framework.Core.DisableInput");

namespace {

void Toggle(bool active) {
  if (const auto input = Managers::FindManager<Managers::InputManager>()) input->ToggleInputs(active, true);
}

}  // namespace

void DisableInput::Execute() { Toggle(false); }

void DisableInput::Revert() { Toggle(true); }

}  // namespace Framework::Core
