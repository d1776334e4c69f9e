#pragma once

#include "engine/animation/skeleton.h"
#include "framework/core/input/clickable.h"
#include "framework/core/sockets/receive_data.h"
#include "game/stations/interactable.h"

namespace Game {

/// A trampoline that the pet bounces on. A tap makes the next bounce a higher one with a somersault; after four
/// bounces without a tap the pet is thrown off.
class Trampoline : public Interactable {
 public:
  static constexpr float StartActorBounceDelay = 0.16f;
  static constexpr float JumpingHeight = 2, JumpingDuration = 1, FlippingHeight = 2.3f, FlippingDuration = 1.2f;
  static constexpr int IdleJumpCount = 4;

  static void Describe(Engine::TypeBuilder<Trampoline>& type);

  int IdleJumps() const { return _idleJumps; }

 private:
  bool ManuallyReparentShadow() const override { return false; }
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnPointerTap() override { OnTap(); }
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  virtual void OnTap();
  void BounceStart();
  void Bounce();
  void ResetSocket();

  Engine::Curve _jumpingCurve{Engine::Ease::Linear}, _halfFlippingCurve{Engine::Ease::Linear};
  Framework::Core::ReceiveData _receiveData;
  Engine::Ref<Engine::SoundGroup> _boingSound;
  Engine::Ref<Framework::Core::Clickable> _trampolineClickable;
  Engine::Ref<Engine::Skeleton> _skeletonAnimation;
  Engine::AnimationReference _trampolineAnimation;

  int _idleJumps = 0;
  bool _readyToFlip = false;
};

}  // namespace Game
