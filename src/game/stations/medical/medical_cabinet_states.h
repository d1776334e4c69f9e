#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "framework/core/components/states_machine.h"
#include "framework/core/input/input_manager.h"
#include "game/stations/medical/medical_cabinet_sidebar.h"
#include "services/analytics/generic_event.h"

namespace Game {

class Actor;
class MedicalCabinetIntroState;
class SkeletonSkinSlotAttacher;

/// Opens the cabinet's doors, and says when the opening is over.
class MedicalCabinetAnimator : public Engine::Behaviour {
 public:
  static constexpr float IntroAnimationDuration = 1;

  static void Describe(Engine::TypeBuilder<MedicalCabinetAnimator>& type);

  Engine::Event<> OnIntroAnimationEnded;

  void PlayOpenSceneAnimation();
  void PlayCabinetAnimation() { cabinetAnimator->Play("OpenDoors"); }

 private:
  Engine::Ref<Engine::Animator> cabinetAnimator;
};

/// A step of the healing scene; docs/care.md has them in order. They all sit on the state machine's object.
class MedicalCabinetBaseState : public Framework::Core::State {
 public:
  static constexpr char MedicalCabinetSceneName[] = "MedicalCabinet";
  static constexpr char TypeAnalytics[] = "MedicalCabinetScene";
  static constexpr float UnloadSceneDelay = 2.5f;
  /// Of a full health of 1, which shares need not add up to exactly.
  static constexpr float HealedThreshold = 0.99f;

  static void Describe(Engine::TypeBuilder<MedicalCabinetBaseState>& type);

  void End() override {}
  /// Without a fade.
  static void UnloadScene();

 protected:
  Framework::Core::StatesMachine& Machine() const { return *GetComponent<Framework::Core::StatesMachine>(); }
  MedicalCabinetIntroState& Intro() const;
  const MedicalCabinetInjury& Injury() const;
  /// The pet's double.
  Engine::Skeleton& Patient() const;
  void PlaySickAnimation() const { Patient().Play(0, Injury().SickAnimationName, true); }
  void BlockInput(bool blocked) const { _inputBlocker->SetActive(blocked); }
  void Report(std::string_view state, std::string_view name = {}) const;
  void Play(Engine::Ref<Engine::SoundGroup> sound) const;

  Engine::Ref<SkeletonSkinSlotAttacher> _skeletonSkinsSlotAttacher;

 private:
  Engine::Ref<Engine::GameObject> _inputBlocker;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
};

/// Brings in the pet that the station named, gives it an injury, and lays out the tools.
class MedicalCabinetIntroState : public MedicalCabinetBaseState {
 public:
  /// The preference that names the pet.
  static constexpr char SickPetId[] = "SickPetId";

  static void Describe(Engine::TypeBuilder<MedicalCabinetIntroState>& type);

  /// Both are null before it has begun, and if the pet is not in town.
  Engine::Ref<Actor> CurrentActor() const { return _currentActor; }
  Engine::Ref<MedicalCabinetInjury> CurrentInjury() const { return _currentInjury; }

  void Begin() override;
  void End() override;

 private:
  void OnDestroy() override { RestoreCamera(); }
  void ShowPatient();
  void RestoreCamera();

  Engine::Ref<MedicalCabinetInjuriesBehaviour> _medicalCabinetInjuriesBehaviour;
  Engine::Ref<MedicalCabinetSidebarHandler> _medicalCabinetSidebarHandler;
  Engine::Ref<MedicalCabinetAnimator> _medicalCabinetAnimator;
  Engine::Ref<MedicalCabinetVisualInjury> _medicalCabinetVisualInjury;
  Engine::Ref<Engine::Transform> UIHolder;
  Engine::Ref<Framework::Utility::ScriptableFloatValue> _actorHealth;
  Engine::Ref<Engine::Camera> _camera;

  /// Set while that has the scene's camera.
  Engine::Ref<Framework::Core::Managers::InputManager> _inputManager;
  Engine::Ref<Engine::Camera> _previousCamera;
  Engine::Ref<Actor> _currentActor;
  Engine::Ref<MedicalCabinetInjury> _currentInjury;
};

class MedicalCabinetWaitForUserInputState : public MedicalCabinetBaseState {
 public:
  static void Describe(Engine::TypeBuilder<MedicalCabinetWaitForUserInputState>& type);

  void Begin() override;
  void HideUI();

 private:
  Engine::Ref<Engine::GameObject> _uiHolder;
};

/// What the two ways of raising the pet's health share.
class MedicalCabinetHealingState : public MedicalCabinetBaseState {
 public:
  static void Describe(Engine::TypeBuilder<MedicalCabinetHealingState>& type);

 protected:
  MedicalCabinetSidebar& GetSidebar() const;
  bool IsHealed() const { return _actorHealth->Value() >= HealedThreshold; }
  void IncreaseHealth(float share);
  void PlayParticles() const;

  Engine::Ref<Framework::Utility::ScriptableFloatValue> _actorHealth;

 private:
  Engine::Ref<Engine::ParticleSystem> _healingParticleSystem, _endParticleSystem;
};

/// From the drop of a tool until it has done its work, or the pet has winced.
class MedicalCabinetDragAndDropState : public MedicalCabinetHealingState {
 public:
  static constexpr char CorrectToolDraggedAnalytics[] = "CorrectToolDragged";
  /// The spelling is what the reports are filed under.
  static constexpr char WrongToolDraggedAnalytics[] = "WongToolDragged";

  static void Describe(Engine::TypeBuilder<MedicalCabinetDragAndDropState>& type);

  void Begin() override;
  void End() override;

 private:
  void CheckHealth();
  void HandleCorrectButtonDragged(MedicalCabinetSidebarButton& button);
  void HandleWrongButtonDragged(MedicalCabinetSidebarButton& button);
  void ResetAnimation();

  Engine::Ref<Engine::SoundGroup> _wrongToolActorSound;
};

/// An ad does the work of two tools.
class MedicalCabinetHealBottleState : public MedicalCabinetHealingState {
 public:
  static constexpr int BottleHealInjuriesCounter = 2;

  static void Describe(Engine::TypeBuilder<MedicalCabinetHealBottleState>& type);

  void Begin() override;
  void End() override;

 private:
  Engine::Task<> ShowAd();
};

class MedicalCabinetOutroState : public MedicalCabinetBaseState {
 public:
  static constexpr char HealedAnalytics[] = "Healed";

  static void Describe(Engine::TypeBuilder<MedicalCabinetOutroState>& type);

  void Begin() override;
  void End() override { UnloadScene(); }

 private:
  Engine::Ref<Engine::SoundGroup> _healedSound;
};

}  // namespace Game
