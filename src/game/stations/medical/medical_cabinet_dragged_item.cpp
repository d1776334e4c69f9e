/*
 * Moves a tool from the hand to the pet's head and tells its listeners when it is done.
 * PlayEndDragAnimation starts a chain in which the end of one step calls the next: fly over the
 * head, raise the first event, sink and fade, raise the second event, destroy the object. The
 * steps are virtual, so that a kind of tool can replace one and still finish through FinishAfter.
 * The bone utility supplies the target, which depends on the pet's evolution form.
 */
#include "game/stations/medical/medical_cabinet_dragged_item.h"

#include "engine/tween/tweens.h"
#include "game/actors/actor.h"
#include "game/collections/skeleton_skin_slot_attacher.h"
#include "game/stations/medical/medical_cabinet_states.h"

namespace Game {

using namespace Engine;

namespace {

constexpr std::string_view FinishCall = "FinishAnimation";
constexpr float SinkSeconds = 1;

}  // namespace

REGISTER_TYPE(MedicalCabinetBoneUtility, "MedicalCabinetBoneUtility");
REGISTER_TYPE(MedicalCabinetDraggedItem, "MedicalCabinetDraggedItem");

void MedicalCabinetBoneUtility::Describe(TypeBuilder<MedicalCabinetBoneUtility>& type) {
  type.Base<Behaviour>()
      .Field("_skeletonSkinSlotAttacher", &MedicalCabinetBoneUtility::_skeletonSkinSlotAttacher,
             FromChildren | Required)
      .Field("_medicalCabinetIntroState", &MedicalCabinetBoneUtility::_medicalCabinetIntroState, FromSelf | Required);
}

std::string MedicalCabinetBoneUtility::ReferenceBone() const {
  const Ref<Actor> actor = _medicalCabinetIntroState->CurrentActor();
  if (!actor) {
    Log::Warning("{} Could not find reference bone: current actor not loaded yet! Returning default bone!",
                 GetType().Name());
    return AdultBone;
  }
  // Form 0 uses the adult bone, and any other form the evolved one.
  return actor->Info->actorExperienceInfo->GetEvolutionFormIndex() == 0 ? AdultBone : EvolvedBone;
}

// The offset is added in either case, so a skeleton that lacks the bone still gives a usable
// target.
Vec3 MedicalCabinetBoneUtility::GetBoneWorldPosition(Vec3 offset) const {
  const auto bone = _skeletonSkinSlotAttacher->GetComponentInChildren<Skeleton>()->FindBoneInWorld(ReferenceBone());
  return (bone ? ToVec3(bone->origin) : _skeletonSkinSlotAttacher->GetTransform().Position()) + offset;
}

void MedicalCabinetDraggedItem::Describe(TypeBuilder<MedicalCabinetDraggedItem>& type) {
  type.Base<Behaviour>()
      .Field("spriteRenderer", &MedicalCabinetDraggedItem::spriteRenderer, FromChildren | Required)
      .Field("YUpAnimationOffset", &MedicalCabinetDraggedItem::YUpAnimationOffset)
      .Field("YDownAnimationOffset", &MedicalCabinetDraggedItem::YDownAnimationOffset)
      .Field("_startDrag", &MedicalCabinetDraggedItem::_startDrag)
      .Field("_endDrag", &MedicalCabinetDraggedItem::_endDrag)
      .Field("_audioMixerGroup", &MedicalCabinetDraggedItem::_audioMixerGroup);
}

void MedicalCabinetDraggedItem::OnCreate() {
  _boneUtility = Scenes::FindComponent<MedicalCabinetBoneUtility>();
  if (_startDrag) _startDrag->Play(GetTransform(), _audioMixerGroup);
}

void MedicalCabinetDraggedItem::PlayEndDragAnimation() {
  if (_endDrag) _endDrag->Play(GetTransform(), _audioMixerGroup);
  // The time follows from the distance: at 2.5 units a second, a tool 5 units away takes 2
  // seconds. The target is read once, here, so the tool does not follow a head that moves
  // meanwhile.
  Tweens::Move(GetTransform(), _boneUtility->GetBoneWorldPosition({0, YUpAnimationOffset, 0}), MoveToTargetSpeed)
      .SpeedBased()
      .OnComplete(this, &MedicalCabinetDraggedItem::EndDragAnimation);
}

void MedicalCabinetDraggedItem::EndDragAnimation() {
  OnEndDragAnimationEnded.Raise(*this);
  HandleOnEndDragAnimationEnded();
}

void MedicalCabinetDraggedItem::HandleOnEndDragAnimationEnded() {
  Tweens::MoveY(GetTransform(), GetTransform().Position().y - YDownAnimationOffset, SinkSeconds);
  // The fade ends last, at 0.2 + 1 = 1.2 seconds against 1 for the sinking, so the next step hangs
  // on it.
  Tweens::Fade(*spriteRenderer, 0, SinkSeconds)
      .SetDelay(FadeOutDelay)
      .OnComplete(this, &MedicalCabinetDraggedItem::HandleOnDownAnimation);
}

void MedicalCabinetDraggedItem::FinishAfter(float seconds) {
  CallLater(FinishCall, seconds, &MedicalCabinetDraggedItem::FinishAnimation);
}

void MedicalCabinetDraggedItem::FinishAnimation() {
  // Raised before the object is destroyed, because listeners are handed a reference to it.
  OnEndMoveAnimationEnded.Raise(*this);
  DestroyItem();
}

void MedicalCabinetDraggedItem::DestroyItem() {
  // A tool may be destroyed while a FinishAfter is still pending. Without this, that call would be
  // left waiting on an object on its way out.
  CancelCalls(FinishCall);
  Destroy(GetGameObject());
}

}  // namespace Game
