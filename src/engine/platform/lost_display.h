#pragma once

namespace Engine {

/// Makes the game save before it ends when its X display fails it: a window destroyed by another program quits the
/// game as a closed window does, and a lost connection saves before the process ends. Call it once a window is open.
void SaveIfTheDisplayGoesAway();

}  // namespace Engine
