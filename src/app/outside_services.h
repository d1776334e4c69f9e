#pragma once

#include "engine/engine.h"

namespace App {

/// Starts analytics, the promotions' reports and the ad helpers with the first scene, and lets the framework report
/// to them.
void ConnectOutsideServices(Engine::Runtime& runtime);

}  // namespace App
