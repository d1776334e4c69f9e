#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/stations/interactable_with_clock.h"

namespace Game {

class ButtonFeedback;

/// A toilet in a cabin. Taps open and close its door, and a pet can be dropped in only while that is open.
class Restroom : public InteractableWithClock {
 public:
  /// The door's one animation opens it up to the first of these times, and closes it from the second.
  static constexpr float OpenRestroomDoorAnimationStopPoint = 0.6f, CloseRestroomDoorAnimationStartPoint = 1;
  static constexpr float OpenCloseRestroomLidDelay = 0.25f, OpenCloseRestroomDoorDelay = 0.5f;
  static constexpr float CloseRestroomDoorAutoTime = 5, SmellAnimationDelay = 1.5f;
  static constexpr int PlatOnToiletSoundTimes = 2;

  static void Describe(Engine::TypeBuilder<Restroom>& type);

 private:
  std::string Reason() const override { return "decrease_restroom_counter"; }
  bool ManuallyReparentShadow() const override { return false; }
  void OnFirstFrame() override;
  void OnPointerTap() override;
  void OnActorReceivingHandler(Actor& actor) override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnStayEnded(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void SetDoor(bool open);
  void SetLid(bool open);
  void SetDoorAfter(float seconds, bool open);
  void SetLidAfter(float seconds, bool open);
  void PlayActorPoopAnimation();

  Engine::Ref<Engine::Collider> _receivingActorCollider;
  Engine::Ref<Engine::SoundGroup> _openDoorSound, _closeDoorSound, _flushSound, _onToiletSound;
  Engine::Ref<Engine::Skeleton> _skeleton;
  Engine::AnimationReference _restroomAnimation;
  Engine::Ref<Engine::Animator> _smellAnimator;
  std::string _smellAnimation;
  Engine::Ref<Engine::Sprite> _lidDown, _lidUp;
  Engine::Ref<ButtonFeedback> _buttonFeedback;

  bool _doorOpened = false;
  int _onToiletSoundPlayerCount = 0;
};

}  // namespace Game
