#pragma once

#include "framework/core/components/execute_revert_on_custom_trigger.h"

namespace Framework::Core {

/// Switches world input off until it is reverted. Both ways it drops every finger.
class DisableInput : public ExecuteRevertOnCustomTrigger {
 public:
  void Execute() override;
  void Revert() override;
};

}  // namespace Framework::Core
