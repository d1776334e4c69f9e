#pragma once

#include "engine/engine.h"

namespace Framework::Core::Managers {

/// Tells whoever listens that the app was paused or resumed.
class AplicationEvents : public Engine::Behaviour {
 public:
  /// Made on first use; outlives scenes.
  static AplicationEvents& Instance();

  Engine::Event<> OnFocus, OnUnfocus;

 private:
  void OnPause(bool paused) override;

  static inline Engine::Ref<AplicationEvents> _instance;
};

}  // namespace Framework::Core::Managers
