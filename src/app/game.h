#pragma once

#include "engine/engine.h"

namespace App {

/// Connects the layers and loads the main scene: the one way the game starts, with a window or without.
void Launch(Engine::Runtime& runtime);

}  // namespace App
