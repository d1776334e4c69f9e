#pragma once

#include "engine/engine.h"

namespace App {

struct LaunchOptions {
  /// Puts the test panel's button over the game. Only a development build of the game asks for it, so a release
  /// build has no way to the panel.
  bool testPanel = false;
};

/// Connects the layers and loads the main scene: the one way the game starts, with a window or without.
void Launch(Engine::Runtime& runtime, LaunchOptions options = {});
/// The test panel over the running game, for the run; the scenario driver's `testpanel` adds it.
void AddTestPanel();

}  // namespace App
