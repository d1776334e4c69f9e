/*
 * Plays a pet's sounds in answer to its animator, its states and the stations. The subscriptions
 * are made on the first frame, and each of them ends in Play, some only by chance. Play keeps hold
 * of the current loop, so that the next loop can stop it, and skips a sound that isn't set.
 */
#include "game/actors/animation/actor_audio.h"

#include "engine/core/random.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"
#include "game/stations/interactable.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ActorAudio, "ActorAudio");

void ActorAudio::Describe(TypeBuilder<ActorAudio>& type) {
  type.Base<Behaviour>()
      .Field("_actor", &ActorAudio::_actor, FromSelf | Required)
      .Field("_audioMixerGroup", &ActorAudio::_audioMixerGroup)
      .Field("_levelUpSound", &ActorAudio::_levelUpSound)
      .Field("_loveSound", &ActorAudio::_loveSound)
      .Field("_happySound", &ActorAudio::_happySound)
      .Field("_actionSound", &ActorAudio::_actionSound)
      .Field("_pickUpSound", &ActorAudio::_pickUpSound)
      .Field("_happyState", &ActorAudio::_happyState)
      .Method("Play", &ActorAudio::Play);
}

void ActorAudio::OnFirstFrame() {
  ActorAnimator& animator = *_actor->GetActorAnimator();
  animator.OnIsHeld.Subscribe(this, [this] { PlayByChance(_pickUpSound, ChanceWhenGrabbing); });
  animator.OnSetAnimation.Subscribe(this, &ActorAudio::HandleAnimation);
  _actor->GetActorStates()->OnSetState.Subscribe(this, [this](ActorStateInfo& state) {
    if (_happyState == &state) Play(_happySound);
  });
  // The event is shared by all stations and pets. Without the comparison, each pet would voice the
  // arrivals of the others.
  Interactable::OnActorArrived().Subscribe(this, [this](Interactable& station, Actor& actor) {
    if (_actor == &actor && station.GrantXP) PlayByChance(_actionSound, ChanceWhenInsideXPGrantingInteractable);
  });
  Play(_levelUpSound);
}

void ActorAudio::HandleAnimation(ActorAnimationType type) {
  using enum ActorAnimationType;
  if (type == Cuddle || type == Lovely1 || type == Hi || type == Lovely2) Play(_loveSound);
}

void ActorAudio::PlayByChance(Ref<SoundGroup> sound, float percent) {
  // With a percent of 50, a draw of 0.2 gives 20 and plays, and one of 0.7 gives 70 and stays
  // silent.
  if (Random::Value() * 100 < percent) Play(sound);
}

void ActorAudio::Play(Ref<SoundGroup> sound) {
  if (!sound) return;
  const Ref<SoundController> playing = sound->Play(GetTransform(), _audioMixerGroup);
  // A sound that doesn't loop leaves here, so it plays over the running loop without stopping it
  // or taking its place.
  if (!sound->loop) return;
  if (_soundController) _soundController->Stop();
  _soundController = playing;
}

}  // namespace Game
