#pragma once

#include "engine/tween/tween_components.h"

namespace Game {

/// Pulses the HUD's mini-games button now and then.
class UIMiniGamesButtonReminder : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UIMiniGamesButtonReminder>& type);
  /// The seconds from one pulse to the next.
  static float& TriggerTime();

  void TurnOnAnimation() { selectedAnimation->Play(); }
  /// Leaves the button at rest.
  void TurnOffAnimation() { selectedAnimation->Rewind(); }

 private:
  void OnFrame() override;

  Engine::Ref<Engine::TweenComponent> selectedAnimation;
  float time = 0;
};

}  // namespace Game
