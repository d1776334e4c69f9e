/*
 * Heals one occupant over a timed stay, with doors, particles and a sound that follow the visit,
 * and offers a playable scene in the meantime. An accepted arrival starts everything; the end of
 * the stay stops the particles and withdraws the button, and the doors close only on removal.
 * Opening the scene pauses the clock and subscribes to the unload event, whose handler resumes it.
 * The two sides share the patient's ID through a preference, which is written before the button is
 * shown.
 */
#include "game/stations/medical_cabinet.h"

#include "engine/platform/preferences.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/input/clickable.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/ui/widgets/clock.h"

namespace Game {

using namespace Engine;
using Framework::Core::FadeToBlack;

REGISTER_TYPE(MedicalCabinet, "MedicalCabinet");

void MedicalCabinet::Describe(TypeBuilder<MedicalCabinet>& type) {
  type.Base<InteractableWithClock>()
      .Field("_healingParticleSystem", &MedicalCabinet::_healingParticleSystem)
      .Field("_healingSound", &MedicalCabinet::_healingSound)
      .Field("_miniGameClickable", &MedicalCabinet::_miniGameClickable)
      .Field("_leftDoorAnimator", &MedicalCabinet::_leftDoorAnimator, Required)
      .Field("_rightDoorAnimator", &MedicalCabinet::_rightDoorAnimator, Required)
      .Field("_openDoorsAnimation", &MedicalCabinet::_openDoorsAnimation)
      .Field("_closeDoorsAnimation", &MedicalCabinet::_closeDoorsAnimation);
}

void MedicalCabinet::OnFirstFrame() {
  InteractableWithClock::OnFirstFrame();
  // The button is an optional field, so a cabinet without one still heals by waiting.
  if (_miniGameClickable) _miniGameClickable->onPointerTap.Subscribe(this, &MedicalCabinet::LoadMedicalCabinetScene);
}

void MedicalCabinet::OnActorReceivedHandler(Actor& actor) {
  Preferences::SetString(SickPetId, actor.Info->ID);
  InteractableWithClock::OnActorReceivedHandler(actor);
  // A refused actor leaves here, before the button, the stay, the doors or any effect has started.
  if (!IsEntitled(actor)) return Refuse(actor);
  ShowMiniGameButton(true);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  // Not for a stay put back with the room, which was counted when it began.
  if (BeginStay(actor, actor.Info->HealTime)) CountDailyAction(PerformActionDailyChallenge::Type::Heal);
  PlayOpenCloseDoorsAnimation(true);
  if (_healingParticleSystem) _healingParticleSystem->Play();
  _healingSoundController = PlayUnmuted(_healingSound);
  // Caps the sound at 10 seconds however long the stay is; removal cuts it off sooner.
  Reschedule("StopPlayingHealingSound", StopPlayingHealingSoundTime, &MedicalCabinet::StopPlayingHealingSound);
}

void MedicalCabinet::OnStayEnded(Actor& actor) {
  SendObjectState(GetType().ShortName(), GetType().ShortName(), "Healed", actor.Info->ActorName);
  StopHealingParticleSystem();
  // The patient would be thrown out while the scene is open.
  ShowMiniGameButton(false);
}

// Also copes with a visit that never got going: closed doors stay as they are, and the stop
// helpers skip what is null.
void MedicalCabinet::OnActorRemovedHandler(Actor& actor) {
  ShowMiniGameButton(false);
  InteractableWithClock::OnActorRemovedHandler(actor);
  PlayOpenCloseDoorsAnimation(false);
  StopPlayingHealingSound();
  StopHealingParticleSystem();
}

void MedicalCabinet::LoadMedicalCabinetScene() {
  const auto fade = FadeToBlack::Instance;
  // A fade that is under way drops the request, and nothing would start the clock again.
  if (!Occupant() || !fade || fade->InTransition()) return;
  GetClock().Pause();
  // Subscribed for this one visit only. The handler unsubscribes itself, so repeated visits don't
  // pile up subscriptions.
  Scenes::Unloaded().Subscribe(this, &MedicalCabinet::HandleSceneUnloaded);
  fade->LoadSceneWithFade(MedicalCabinetSceneName);
  const Ref<Transform> parent = GetTransform().Parent();
  SendObjectState("", "User", "MiniGameStart", parent ? parent->Name() : Name());
}

void MedicalCabinet::HandleSceneUnloaded() {
  Scenes::Unloaded().Unsubscribe(this, &MedicalCabinet::HandleSceneUnloaded);
  // The occupant may be gone by now, and then there is no stay whose clock should run on.
  if (Occupant()) GetClock().Resume();
}

void MedicalCabinet::ShowMiniGameButton(bool show) {
  if (!_miniGameClickable) return;
  // Showing also requires that the scene exists, so the button can't lead nowhere. Hiding skips
  // that check.
  _miniGameClickable->GetGameObject().SetActive(show && Scenes::Exists(MedicalCabinetSceneName));
}

void MedicalCabinet::PlayOpenCloseDoorsAnimation(bool open) {
  // Stores the new state and compares it with the old one in a single step. Going from closed to
  // open plays the animation; a second request to open returns here and doesn't replay it.
  if (std::exchange(_doorsOpen, open) == open) return;
  for (const auto& door : {_leftDoorAnimator, _rightDoorAnimator}) {
    door->Play(open ? _openDoorsAnimation : _closeDoorsAnimation);
  }
}

void MedicalCabinet::StopHealingParticleSystem() {
  if (_healingParticleSystem) _healingParticleSystem->Stop();
}

void MedicalCabinet::StopPlayingHealingSound() {
  // Null until a sound has been started, and the timer and a removal may both get here for the
  // same sound.
  if (_healingSoundController) _healingSoundController->Stop();
}

}  // namespace Game
