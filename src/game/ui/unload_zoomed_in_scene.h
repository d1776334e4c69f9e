#pragma once

#include "engine/engine.h"

namespace Game {

/// Closes a scene that was opened over the town, and gives the town its camera and listener back.
class UnloadZoomedInScene : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UnloadZoomedInScene>& type);
  static void Unload(const std::string& sceneName, bool withInterstitial);

  Engine::Event<> OnBeforeCloseScene;

  /// The only form that raises `OnBeforeCloseScene`.
  void UnloadScene(const std::string& sceneName);
  void UnloadScene(const std::string& sceneName, bool withInterstitial) { Unload(sceneName, withInterstitial); }
};

}  // namespace Game
