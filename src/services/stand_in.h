#pragma once

#include "engine/engine.h"

namespace Services {

/// The `Interface` that a platform gave to `Runtime::Provide`, or else the stand-in asset of that name.
template <class Interface, class StandIn>
Interface& ProvidedOrStandIn(std::string_view assetName) {
  if (Interface* provided = Engine::Runtime::Current().Find<Interface>()) return *provided;
  return *Engine::Assets::Load<StandIn>(assetName);
}

}  // namespace Services
