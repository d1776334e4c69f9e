#pragma once

#include "engine/tween/tween.h"

namespace Game {

/// Takes the room's camera to a world x, with its events. The tween is empty where there is no room.
Engine::Tween GlideCameraTo(float x, float seconds = 2);

}  // namespace Game
