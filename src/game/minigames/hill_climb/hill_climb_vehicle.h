/*
 * Declares the car, its passengers, the object that follows it and its sounds. Physics contacts
 * come in through the listener interfaces: the actor turns them into OnHitRoad, the vehicle into
 * OnHitReward, and the vehicle raises OnAllActorsFell once its count of actors runs out. The
 * vehicle reaches the sound player through the static Instance and does without sound when there
 * is none.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "game/minigames/hill_climb/hill_climb_road.h"
#include "game/minigames/mini_game_sounds.h"

namespace Game {

// A new mode needs its name in REGISTER_ENUM, a case in PlayVehicleSound and an entry in the
// vehicle's list of looks.
enum class HillClimbMode { Normal = 0, Overdrive = 1, DogCar = 2, Bike = 3 };

/// One mode's look of the car.
struct HillClimbVechileGraphicsInfo {
  static void Describe(Engine::TypeBuilder<HillClimbVechileGraphicsInfo>& type);

  HillClimbMode gameMode = HillClimbMode::Normal;
  // Both wheels share one picture.
  Engine::Ref<Engine::Picture> chasis, wheels;
};

/// A pet in the car. Touching the road, it has fallen out.
class HillClimbActor : public Engine::Behaviour, public Engine::ICollisionListener, public Engine::ITriggerListener {
 public:
  // How long a fallen actor stays visible after touching the road.
  static constexpr float DisableDelay = 2;

  static void Describe(Engine::TypeBuilder<HillClimbActor>& type);

  Engine::Event<HillClimbActor&> OnHitRoad;

  // Deactivates instead of destroying, so the vehicle's reference to the actor stays usable.
  void DisableCharacter() { GetGameObject().SetActive(false); }
  // Listening to both kinds of contact makes the fall count whether or not a trigger is involved.
  void OnCollisionEnter(const Engine::Collision& collision) override { Touch(*collision.collider); }
  void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }

 private:
  void Touch(Engine::Collider& other);
};

/// The car: a held finger drives both wheels, a lifted one lets it roll. Its trigger picks up what lies on the road.
class HillClimbVehicle : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static void Describe(Engine::TypeBuilder<HillClimbVehicle>& type);

  Engine::Event<HillClimbReward&> OnHitReward;
  Engine::Event<> OnAllActorsFell;

  // Acceleration and decay are applied once per frame. MaxSpeed is not constant: overdrive raises
  // it, and DisableOverdrive puts the saved value back.
  float AccelerationSpeed = 40, SpeedDecay = 5, Torque = 10000, MaxSpeed = 3000;
  int OverdriveSpeedIncrease = 250;
  // Turning this off freezes the motors in their last state, as OnFrame then returns before it
  // could disable them. Call DisableMotors as well to let the car roll.
  bool IsInputEnabled = true;

  float CurrentSpeed() const { return _currentSpeed; }
  bool IsInOverdrive() const { return _isInOverdrive; }
  // Is 0 until SaveInitialValues has counted the actors on the first frame.
  int ActorsLeft() const { return _actorsCount; }

  void SaveInitialValues();
  void SwitchGameMode(HillClimbMode mode);
  void EnableOverdrive();
  void DisableOverdrive();
  void SetMotorSpeeds(float speed);
  void DisableMotors();
  void PlayVehicleSound(HillClimbMode mode);

  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Actor_OnHitRoad(HillClimbActor& actor);
  /// The joints that are there.
  std::vector<Engine::Ref<Engine::WheelJoint>> Joints() const;

  Engine::Ref<Engine::Rigidbody> _rigidbody;
  Engine::Ref<Engine::WheelJoint> frontWheelJoint, rearWheelJoint;
  Engine::Ref<Engine::Sprite> chasis, frontWheel, rearWheel;
  Engine::Ref<Engine::ParticleSystem> _overdriveParticles;
  std::vector<HillClimbVechileGraphicsInfo> hillClimbVechileGraphicsInfos;
  std::vector<Engine::Ref<HillClimbActor>> hillClimbActors;

  // The speed asked of the motors, not one measured on the body; the car may move slower or
  // faster.
  float _currentSpeed = 0;
  bool _isMouseDown = false;
  // The maximum without overdrive, as it stood when SaveInitialValues last ran.
  float _initialMaxSpeed = 0;
  bool _isInOverdrive = false;
  int _actorsCount = 0;
  bool _isFirstInput = true;
};

/// Keeps level with the car, never left of where it began.
class HillClimbVehicleFollower : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<HillClimbVehicleFollower>& type);

  Engine::Ref<HillClimbVehicle> vehicle;
  bool ShouldFollowVehicle = true;

 private:
  void OnLateFrame() override;
};

class HillClimbSoundPlayer : public MiniGameSounds {
 public:
  static constexpr float MaxPitch = 24;

  static void Describe(Engine::TypeBuilder<HillClimbSoundPlayer>& type);
  // Set on creation, so a player created later takes the place of an earlier one. Check it for
  // null before use, as the vehicle does.
  static inline Engine::Ref<HillClimbSoundPlayer> Instance;

  void PlayCarSound() { PlayDrive(regularCarDrive); }
  void PlayHotDogCarSound() { PlayDrive(sausageCarDrive); }
  void PlayBikeSound() { PlayDrive(bikeCarDrive); }
  void PlayOverdriveSound();
  void PlayRewardSound() const { Play(collectCoin); }
  void PlayActorHitGroundSound() const { Play(actorHitGround); }
  void StopCurrentCarDriveSound();
  void StopOverdriveSound();
  void IncreasePitch();
  void DecreasePitch();
  void ResetPitch();
  float CurrentPitch() const { return _currentPitch; }

 private:
  void OnCreate() override { Instance = this; }
  void PlayDrive(Engine::Ref<Engine::SoundGroup> group);
  void SetPitchRange(float top) const;

  Engine::Ref<Engine::SoundGroup> regularCarDrive, sausageCarDrive, bikeCarDrive, nytroBoost, collectCoin,
      actorHitGround, vehicleLand;
  float changePitchValueBy = 0.5f;
  // Kept apart so that the overdrive sound can play over the drive sound and be stopped without
  // it.
  Engine::Ref<Engine::SoundController> _vehicleDriveSoundController, _vehicleOverdriveSoundController;
  // Carries over when the drive sound changes; the new group receives it at the next pitch step.
  float _currentPitch = 0;
  Engine::Ref<Engine::SoundGroup> _currentDrivingSound;
};

}  // namespace Game
