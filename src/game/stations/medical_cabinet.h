#pragma once

#include "engine/animation/animator.h"
#include "game/stations/interactable_with_clock.h"

namespace Game {

/// Where a sick pet gets well: by waiting, or in the doctor's scene that its button opens.
class MedicalCabinet : public InteractableWithClock {
 public:
  static constexpr const char* MedicalCabinetSceneName = "MedicalCabinet";
  /// The preference that tells that scene who the patient is.
  static constexpr const char* SickPetId = "SickPetId";
  static constexpr float StopPlayingHealingSoundTime = 10;

  static void Describe(Engine::TypeBuilder<MedicalCabinet>& type);

  /// The clock stands still until the scene has gone.
  void LoadMedicalCabinetScene();

 private:
  std::string Reason() const override { return "decrease_medical_cabinet_counter"; }
  void OnFirstFrame() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnStayEnded(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void HandleSceneUnloaded();
  void ShowMiniGameButton(bool show);
  void PlayOpenCloseDoorsAnimation(bool open);
  void StopHealingParticleSystem();
  void StopPlayingHealingSound();

  Engine::Ref<Engine::ParticleSystem> _healingParticleSystem;
  Engine::Ref<Engine::SoundGroup> _healingSound;
  Engine::Ref<Framework::Core::Clickable> _miniGameClickable;
  Engine::Ref<Engine::Animator> _leftDoorAnimator, _rightDoorAnimator;
  std::string _openDoorsAnimation, _closeDoorsAnimation;

  Engine::Ref<Engine::SoundController> _healingSoundController;
  bool _doorsOpen = false;
};

}  // namespace Game
