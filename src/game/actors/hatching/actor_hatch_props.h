/*
 * Declares an icon bubble that shows a given state, for a set time or until it is hidden, and a
 * milk bottle that loops a stretching animation with an optional sound. Both act when called,
 * apart from the bottle's setup on its first frame, which reads the scale that later calls
 * restore. Curves are linear unless content sets them.
 */
#pragma once

#include "engine/audio/sound_group.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "game/actors/needs/actor_state_info.h"

namespace Game {

/// The icon bubble over an egg.
class ActorHatchStates : public Engine::Behaviour {
 public:
  static constexpr float HideStateUIDelay = 3, HideLoveStateUIDelay = 1;

  static void Describe(Engine::TypeBuilder<ActorHatchStates>& type);

  Engine::Ref<ActorStateInfo> _loveState, _hungryState, _levelUpState, _happyState;

  // The delay counts only when hide is true; otherwise this call schedules no hiding.
  void ShowStateUI(Engine::Ref<ActorStateInfo> icon, bool hide = false, float delay = HideStateUIDelay);
  void HideStateUI() { _ui->SetActive(false); }
  void ShowLovelyState() { ShowStateUI(_loveState, true, HideLoveStateUIDelay); }

 private:
  Engine::Ref<Engine::GameObject> _ui;
  Engine::Ref<Engine::Sprite> _uiIcon;
  Engine::Curve _bubbleCurve{Engine::Ease::Linear};
};

/// The bottle that a hatchling drinks from.
class ActorHatchMilkBottle : public Engine::Behaviour {
 public:
  // Two factors on the original scale, then the seconds of one loop.
  static constexpr float MilkBottleXRescale = 1.2f, MilkBottleYRescale = 1.1f, MilkBottleAnimationDuration = 1.2f;

  static void Describe(Engine::TypeBuilder<ActorHatchMilkBottle>& type);

  void PlayMilkBottleAnimation();
  void StopMilkBottleAnimation();

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Transform> _milkBottleHolderTransform;
  Engine::Curve _milkBottleXAnimationCurve{Engine::Ease::Linear}, _milkBottleYAnimationCurve{Engine::Ease::Linear};
  Engine::Ref<Engine::SoundGroup> _drinkingMilkSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;

  // Null until the sound has first been played.
  Engine::Ref<Engine::SoundController> _sound;
  Engine::Vec3 _milkBottleOriginalScale{1, 1, 1};
};

}  // namespace Game
