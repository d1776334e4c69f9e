#pragma once

#include "engine/tween/tween_components.h"

namespace Framework::Core {

/// Plays a tween that was set up in content, at the start or whenever it is enabled.
class TweenAnimationPlayer : public Engine::Behaviour {
 public:
  enum class TriggerPlay { OnStart, OnEnable };

  static void Describe(Engine::TypeBuilder<TweenAnimationPlayer>& type);

  void PlayTweenAnimation() { _tweenAnimation->Play(); }

 private:
  void OnEnable() override;
  void OnFirstFrame() override;

  TriggerPlay _triggerPlay = TriggerPlay::OnStart;
  Engine::Ref<Engine::TweenComponent> _tweenAnimation;
};

}  // namespace Framework::Core
