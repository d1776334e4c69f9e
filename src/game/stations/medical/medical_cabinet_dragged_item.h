#pragma once

#include "engine/audio/sound_group.h"
#include "engine/render/sprite.h"

namespace Game {

class MedicalCabinetIntroState;
class SkeletonSkinSlotAttacher;

/// Names the bone on the pet's head that tools aim at.
class MedicalCabinetBoneUtility : public Engine::Behaviour {
 public:
  static constexpr char AdultBone[] = "bone12", EvolvedBone[] = "hair";

  static void Describe(Engine::TypeBuilder<MedicalCabinetBoneUtility>& type);

  std::string ReferenceBone() const;
  /// Without such a bone, it is measured from the pet's feet.
  Engine::Vec3 GetBoneWorldPosition(Engine::Vec3 offset) const;

 private:
  Engine::Ref<SkeletonSkinSlotAttacher> _skeletonSkinSlotAttacher;
  Engine::Ref<MedicalCabinetIntroState> _medicalCabinetIntroState;
};

/// A tool in the hand. When it is the right one, it flies over the pet's head, sinks in and fades.
class MedicalCabinetDraggedItem : public Engine::Behaviour {
 public:
  /// In units a second.
  static constexpr float MoveToTargetSpeed = 2.5f;
  static constexpr float FadeOutDelay = 0.2f;

  static void Describe(Engine::TypeBuilder<MedicalCabinetDraggedItem>& type);

  /// It is over the pet's head.
  Engine::Event<MedicalCabinetDraggedItem&> OnEndDragAnimationEnded;
  /// Its work is done, and it is about to be destroyed.
  Engine::Event<MedicalCabinetDraggedItem&> OnEndMoveAnimationEnded;
  float YUpAnimationOffset = 1.5f, YDownAnimationOffset = 1;

  virtual void PlayEndDragAnimation();
  virtual void DestroyItem();

 protected:
  void OnCreate() override;
  virtual void EndDragAnimation();
  virtual void HandleOnEndDragAnimationEnded();
  virtual void HandleOnDownAnimation() { FinishAnimation(); }
  /// For a kind whose effect plays on after it.
  void FinishAfter(float seconds);

  Engine::Ref<Engine::Sprite> spriteRenderer;

 private:
  void FinishAnimation();

  Engine::Ref<Engine::SoundGroup> _startDrag, _endDrag;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<MedicalCabinetBoneUtility> _boneUtility;
};

}  // namespace Game
