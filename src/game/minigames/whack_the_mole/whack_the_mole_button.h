#pragma once

#include "engine/animation/skeleton_image.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/core/input/ui_button.h"
#include "game/actors/actor_info.h"

namespace Game {

/// One hole: a pet pops up under its vegetable or helmet, perhaps with a bomb, and goes down again when its time is up.
class WhackTheMoleButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<WhackTheMoleButton>& type);

  /// `OnHit` comes for every tap on the pet, before the one that may knock it out.
  Engine::Event<WhackTheMoleButton&> OnHit, OnKnockedMoleOut, OnHiddenMole;

  /// From `Show`, which is before the pet appears, until it is down again.
  bool IsShown() const { return _isShown; }
  bool TakesTaps() const { return _actorSkeleton->GetGameObject().ActiveSelf() && !_knockedOut; }
  bool BombActive() const { return _bombActive; }
  bool IsPlayingMoleKnockedAnimation() const { return _isPlayingMoleKnockedAnimation; }
  Engine::Ref<ActorInfo> CurrentActorInfo() const { return _actorInfo; }

  /// Ignored while it is shown.
  void Show(Engine::Ref<ActorInfo> actorInfo, float delay);
  /// Takes the pet and the top away without telling anyone.
  void InstantHide();
  void SetTopVegetableSprite(Engine::Ref<Engine::Picture> sprite);
  /// The bomb stays in sight.
  void SetBombInactive();
  void ShowBombExplosionParticleEffect() { _bombExplosionParticleSystem->SetActive(true); }
  /// Holds the pet where it is, up or down.
  void Pause() { SetPaused(true); }
  void Unpause() { SetPaused(false); }

 private:
  void OnCreate() override;
  const ActorEvolutionData& Form() const { return _actorInfo->EvolutionDataArray.at(0); }
  Engine::Routine PopUp(float delay);
  Engine::Routine ChangeTop(bool helmet);
  void WearHelmet(bool helmet);
  void PutAway();
  void Button_OnClick();
  void PlayMoleKnockedOutAnimations();
  void SetIdleAnimation();
  void SetInteractable(bool interactable);
  void SetPaused(bool paused);

  Engine::Ref<Framework::Core::UIButton> button;
  Engine::Ref<Engine::Transform> _topImageTransform;
  Engine::Ref<Engine::Image> topImageVegetable, topImageHelmet;
  Engine::Ref<Engine::SkeletonImage> _actorSkeleton;
  Engine::Ref<Engine::ParticleSystem> _starsParticleSystem, _dirtParticleSystem, _bombFireParticleSystem;
  Engine::Ref<Engine::GameObject> _bombTransform, _bombExplosionParticleSystem;
  float popAnimationDuration = 0.1f, _topOriginalYOffset = 30, _topAnimationDuration = 0.4f;

  float _topOriginalY = 0;
  Engine::Ref<Engine::RectTransform> _rectTransform;
  Engine::Ref<ActorInfo> _actorInfo;
  Engine::Tween _topShake;
  int _tapsOnCurrentMole = 0;
  bool _isShown = false, _knockedOut = false, _helmetEquiped = false, _paused = false, _bombActive = false,
       _isPlayingMoleKnockedAnimation = false;
};

}  // namespace Game
