#pragma once

#include "engine/engine.h"

namespace App {

struct LaunchOptions {
  /// Puts the test panel's button over the game. Development builds have it anyway; the game a child gets never
  /// asks for it, so a release build of it has no way to the panel.
  bool testPanel = false;
};

/// Connects the layers and loads the main scene: the one way the game starts, with a window or without.
void Launch(Engine::Runtime& runtime, LaunchOptions options = {});

}  // namespace App
