#include "engine/engine.h"

namespace Framework::Core::General {

// Scenes may carry these; they do nothing.
class FPSDisplay : public Engine::Behaviour {};
class MemoryProfiler : public Engine::Behaviour {};

REGISTER_TYPE(FPSDisplay, "Framework.Core.General.FPSDisplay");
REGISTER_TYPE(MemoryProfiler, "Framework.Core.General.MemoryProfiler");

}  // namespace Framework::Core::General
