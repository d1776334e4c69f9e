#pragma once

#include "engine/engine.h"

namespace CasualFirebase {

/// Starts analytics and remote settings, once per launch.
class FirebaseInitializer {
 public:
  enum class FirebaseInitState { Initializing, Initialized, FailedToInitialize, Disabled };

  /// `Initialized` comes before any module has run, so before event assets are attached and remote values arrive.
  static FirebaseInitState InitState();
  static bool IsInitialized() { return InitState() == FirebaseInitState::Initialized; }

  /// Never fails: what goes wrong is logged.
  static Engine::Task<> InitializeSystem();
};

namespace FirebaseUtils {

/// The settings asset "Firebase/" + `path`. Fails if there is none.
template <class T>
Engine::Task<Engine::Ref<T>> LoadAsync(std::string path) {
  const std::string name = "Firebase/" + path;
  const Engine::Ref<T> asset = co_await Engine::Assets::LoadAsync<T>(name);
  if (!asset) throw std::runtime_error("Failed to load T make sure its in resources with name " + name + " !");
  co_return asset;
}

}  // namespace FirebaseUtils
}  // namespace CasualFirebase
