/*
 * Starts a tween from one of two engine callbacks. Both test _triggerPlay, so just one of them
 * plays it: OnEnable at each enabling, or OnFirstFrame at the start. PlayTweenAnimation uses the
 * tween directly and relies on the Required field being filled.
 */
#include "framework/core/components/tween_animation_player.h"

namespace Framework::Core {

REGISTER_TYPE(TweenAnimationPlayer, "Framework.Core.TweenAnimationPlayer");
REGISTER_ENUM(TweenAnimationPlayer::TriggerPlay, "Framework.Core.TweenAnimationPlayer+TriggerPlay", OnStart, OnEnable);

void TweenAnimationPlayer::Describe(Engine::TypeBuilder<TweenAnimationPlayer>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_triggerPlay", &TweenAnimationPlayer::_triggerPlay)
      .Field("_tweenAnimation", &TweenAnimationPlayer::_tweenAnimation, Engine::FromSelf | Engine::Required)
      .Method("PlayTweenAnimation", &TweenAnimationPlayer::PlayTweenAnimation);
}

void TweenAnimationPlayer::OnEnable() {
  if (_triggerPlay == TriggerPlay::OnEnable) PlayTweenAnimation();
}

void TweenAnimationPlayer::OnFirstFrame() {
  if (_triggerPlay == TriggerPlay::OnStart) PlayTweenAnimation();
}

}  // namespace Framework::Core
