#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/core/input/blocker.h"
#include "framework/core/input/pointer_input.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Core {

class AudioController;

/// A world object that can be tapped and held. After each release it ignores fingers for a moment.
class Clickable : public Engine::Behaviour, public IInput, public IBlocker {
 public:
  static constexpr float TAP_BIAS = TapBias;

  static void Describe(Engine::TypeBuilder<Clickable>& type);

  Engine::Event<const DownInputData&> onPointerDown;
  Engine::Event<const HoldInputData&> onPointerHold;
  /// The tap comes after the up.
  Engine::Event<const UpInputData&> onPointerUp, onPointerTap;
  Engine::Predicates<const Blockers&> canBeBlocked;
  Engine::Predicates<IBlocker&> shouldBlockInputBehind;

  Engine::Ref<Engine::Collider> clickableCollider;
  Engine::Ref<Engine::SortingGroup> sortingGroup;
  /// False lets a finger that came down here slide the camera.
  bool shouldIgnoreBackground = true;
  float inputCoolDown = 0.2f;
  /// Also a release after a longer hold is a tap, if the finger stayed within `HeldTapReach` world units of where it
  /// came down: for the big things a child presses rather than taps, and that do nothing on a hold.
  bool tapAfterHold = false;
  static constexpr float HeldTapReach = 0.5f;
  Engine::Ref<Engine::AudioClip> clickSound;
  bool playSoundOnlyOnTap = false;
  bool lockAudioController = false;
  /// Each comes just before its counterpart above.
  FrameworkEvent<> pointerDown, pointerUp, pointerHold, pointerTap;

  void PointerDown(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerHold(Engine::Vec2 worldPosition, int pointerID, int pointerIndex) override;
  void PointerUp(Engine::Vec2 worldPosition, int pointerID, int pointerIndex, bool discarded) override;
  bool ShouldIgnoreBackground(Engine::Vec2, int, int) override { return shouldIgnoreBackground; }

  Engine::Ref<Engine::SortingGroup> GetSortingGroup() const override { return sortingGroup; }
  Engine::Ref<Engine::Collider> GetCollider() const override { return clickableCollider; }
  bool CanBlock(IBlocker& toBlock) const override { return shouldBlockInputBehind.All(toBlock); }
  bool CanBeBlockedBy(const Blockers& blockers) const override { return canBeBlocked.All(blockers); }
  bool IsValidBlocker() const override { return true; }

  virtual void SimulateTap();
  void PlaySound();
  /// Fits the collider to the sprites.
  void CalculateColliders();
  void EndInputCoolingDown() { _inputCoolingDown = false; }
  /// Null until the click sound has played.
  Engine::Ref<AudioController> GetAudioController() const { return _audioController; }

 protected:
  void OnLoad() override;

 private:
  bool TakesInput() const { return Enabled() && !_inputCoolingDown; }

  Engine::Ref<AudioController> _audioController;
  double _pointerDownTime = 0;
  Engine::Vec2 _pointerDownPosition{};
  bool _inputCoolingDown = false;
};

}  // namespace Framework::Core
