/*
 * Turns the down, hold and up calls of a finger into events and a click sound, and decides whether
 * a release was a tap. The down stores its time and place, and the up compares them with its own.
 * While the component is disabled or cooling down, these calls raise nothing.
 */
#include "framework/core/input/clickable.h"

#include "framework/core/input/collider_fitting.h"
#include "framework/core/sound/sound_manager.h"

namespace Framework::Core {

using namespace Engine;

REGISTER_TYPE(Clickable, "Framework.Core.Clickable");

void Clickable::Describe(TypeBuilder<Clickable>& type) {
  type.Base<Behaviour>()
      .Field("clickableCollider", &Clickable::clickableCollider)
      .Field("sortingGroup", &Clickable::sortingGroup, FromSelf)
      .Field("shouldIgnoreBackground", &Clickable::shouldIgnoreBackground)
      .Field("inputCoolDown", &Clickable::inputCoolDown)
      .Field("tapAfterHold", &Clickable::tapAfterHold)
      .Field("clickSound", &Clickable::clickSound)
      .Field("playSoundOnlyOnTap", &Clickable::playSoundOnlyOnTap)
      .Field("lockAudioController", &Clickable::lockAudioController)
      .Field("pointerDown", &Clickable::pointerDown)
      .Field("pointerUp", &Clickable::pointerUp)
      .Field("pointerHold", &Clickable::pointerHold)
      .Field("pointerTap", &Clickable::pointerTap)
      .Method("SimulateTap", &Clickable::SimulateTap)
      .Method("PlaySound", &Clickable::PlaySound)
      .Method("CalculateColliders", &Clickable::CalculateColliders)
      .Method("EndInputCoolingDown", &Clickable::EndInputCoolingDown);
}

void Clickable::OnLoad() {
  // Has to be a trigger, because the blocker casts pass over solid colliders.
  if (!clickableCollider) clickableCollider = FirstCollider(*this, true);
}

void Clickable::PointerDown(Vec2 worldPosition, int, int pointerIndex) {
  if (!TakesInput()) return;
  _pointerDownTime = Time::PreciseNow();
  _pointerDownPosition = worldPosition;
  if (!playSoundOnlyOnTap) PlaySound();
  pointerDown.Invoke();
  onPointerDown.Raise({worldPosition, pointerIndex, this});
}

void Clickable::PointerHold(Vec2 worldPosition, int, int pointerIndex) {
  if (!TakesInput()) return;
  pointerHold.Invoke();
  onPointerHold.Raise({worldPosition, pointerIndex, this});
}

void Clickable::PointerUp(Vec2 worldPosition, int, int pointerIndex, bool) {
  if (!TakesInput()) return;
  // Set before the events go out, so a listener that calls SimulateTap from one of them gets no
  // second tap.
  _inputCoolingDown = true;
  CallLater("EndInputCoolingDown", inputCoolDown);

  // A short press is a tap wherever it ends. With tapAfterHold a long one counts too: 0.4 units
  // from the start is a tap, 0.6 is not. A negative index has only the first way.
  const bool isTap =
      Time::PreciseNow() - _pointerDownTime < TAP_BIAS ||
      (tapAfterHold && pointerIndex >= 0 && glm::distance(worldPosition, _pointerDownPosition) <= HeldTapReach);
  const UpInputData data{worldPosition, pointerIndex, isTap, false, this};
  pointerUp.Invoke();
  onPointerUp.Raise(data);
  if (!isTap) return;

  if (playSoundOnlyOnTap) PlaySound();
  pointerTap.Invoke();
  onPointerTap.Raise(data);
}

void Clickable::SimulateTap() {
  // Makes the press about zero seconds long, so that PointerUp takes it for a tap. No down event
  // is raised.
  _pointerDownTime = Time::PreciseNow();
  PointerUp(GetTransform().Position(), -1, -1, false);
}

void Clickable::PlaySound() {
  if (!IsAlive() || !Enabled()) return;
  // Allocated at the first play that finds both a clip and a sound manager, then reused while it
  // lives, so a clip set later is not picked up.
  if (!_audioController && clickSound) {
    if (const auto sounds = Managers::SoundManager::GetSoundManager()) {
      _audioController = sounds->Allocate(clickSound, lockAudioController, true, &GetTransform());
    }
  }
  if (_audioController) _audioController->Play();
}

void Clickable::CalculateColliders() { FitToSprites(clickableCollider, *this); }

}  // namespace Framework::Core
