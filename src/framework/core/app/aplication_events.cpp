#include "framework/core/app/aplication_events.h"

#include "framework/utility/scene/persistent_component.h"

namespace Framework::Core::Managers {

REGISTER_TYPE(AplicationEvents, "Framework.Core.Managers.AplicationEvents");

AplicationEvents& AplicationEvents::Instance() { return EnsurePersistent(_instance, "AplicationEvents"); }

// Guarded, because a listener that fails must not keep the game from saving.
void AplicationEvents::OnPause(bool paused) { (paused ? OnUnfocus : OnFocus).RaiseGuarded(); }

}  // namespace Framework::Core::Managers
