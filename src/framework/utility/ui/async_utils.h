#pragma once

#include "engine/ui/controls.h"

namespace Framework::AsyncUtils {

/// Ends with the button that is pressed, and fails once none of them is left.
Engine::Task<Engine::Ref<Engine::Button>> WaitForButtonPressAsync(std::vector<Engine::Ref<Engine::Button>> toListen,
                                                                  Engine::CancellationToken token = {});

}  // namespace Framework::AsyncUtils
