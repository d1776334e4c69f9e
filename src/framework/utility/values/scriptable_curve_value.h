#pragma once

#include "engine/tween/curve.h"
#include "framework/utility/values/scriptable_value.h"

namespace Framework::Utility {

/// Curves are told apart by identity, not by their keys.
class ScriptableCurveValue : public ScriptableValue<std::shared_ptr<Engine::Curve>> {};

}  // namespace Framework::Utility
