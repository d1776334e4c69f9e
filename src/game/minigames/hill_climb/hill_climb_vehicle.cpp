/*
 * Drives the hill climb's car and what hangs on it. Each frame the vehicle turns the first touch
 * into a held or released state, moves its speed up or down and passes it to the wheel joints,
 * while the sound player's pitch follows. SwitchGameMode changes the pictures, the overdrive state
 * and the sound together; in overdrive the touch input is ignored and the motors keep the speed
 * they were given. Actors report touching the road, and the vehicle counts them down until none is
 * left. The follower copies the vehicle's x late in the frame. SaveInitialValues has to run before
 * DisableOverdrive, which restores the maximum speed saved there.
 */
#include "game/minigames/hill_climb/hill_climb_vehicle.h"

#include "engine/platform/input.h"

namespace Game {

using namespace Engine;
using Mode = HillClimbMode;

REGISTER_ENUM(Mode, "Pelkar.Vostrel.HillClimb.HillClimbMain+GameMode", Normal, Overdrive, DogCar, Bike);
REGISTER_TYPE(HillClimbVechileGraphicsInfo, "Pelkar.Vostrel.HillClimb.HillClimbVechileGraphicsInfo");
REGISTER_TYPE(HillClimbActor, "Pelkar.Vostrel.HillClimb.HillClimbActor");
REGISTER_TYPE(HillClimbVehicle, "Pelkar.Vostrel.HillClimb.HillClimbVehicle");
REGISTER_TYPE(HillClimbVehicleFollower, "Pelkar.Vostrel.HillClimb.HillClimbVehicleFollower");
REGISTER_TYPE(HillClimbSoundPlayer, "Pelkar.Vostrel.HillClimb.HillClimbSoundPlayer");

void HillClimbVechileGraphicsInfo::Describe(TypeBuilder<HillClimbVechileGraphicsInfo>& type) {
  type.Field("gameMode", &HillClimbVechileGraphicsInfo::gameMode)
      .Field("chasis", &HillClimbVechileGraphicsInfo::chasis)
      .Field("wheels", &HillClimbVechileGraphicsInfo::wheels);
}

void HillClimbActor::Describe(TypeBuilder<HillClimbActor>& type) {
  type.Base<Behaviour>().Method("DisableCharacter", &HillClimbActor::DisableCharacter);
}

// Collisions and triggers both end here, and anything but a road section is ignored. An actor that
// bounces can raise the event repeatedly; the vehicle unsubscribes at the first one.
void HillClimbActor::Touch(Collider& other) {
  if (!other.GetComponent<HillClimbRoadSection>()) return;
  OnHitRoad.Raise(*this);
  CallLater("DisableCharacter", DisableDelay, &HillClimbActor::DisableCharacter);
}

void HillClimbVehicle::Describe(TypeBuilder<HillClimbVehicle>& type) {
  using Self = HillClimbVehicle;
  type.Base<Behaviour>()
      .Field("_rigidbody", &Self::_rigidbody, FromSelf)
      .Field("frontWheelJoint", &Self::frontWheelJoint)
      .Field("rearWheelJoint", &Self::rearWheelJoint)
      .Field("chasis", &Self::chasis, Required)
      .Field("frontWheel", &Self::frontWheel, Required)
      .Field("rearWheel", &Self::rearWheel, Required)
      .Field("_overdriveParticles", &Self::_overdriveParticles)
      .Field("hillClimbVechileGraphicsInfos", &Self::hillClimbVechileGraphicsInfos)
      .Field("hillClimbActors", &Self::hillClimbActors)
      .Field("AccelerationSpeed", &Self::AccelerationSpeed)
      .Field("SpeedDecay", &Self::SpeedDecay)
      .Field("Torque", &Self::Torque)
      .Field("MaxSpeed", &Self::MaxSpeed)
      .Field("OverdriveSpeedIncrease", &Self::OverdriveSpeedIncrease)
      .Method("SaveInitialValues", &Self::SaveInitialValues)
      .Property("CurrentSpeed", &Self::CurrentSpeed)
      .Property("IsInOverdrive", &Self::IsInOverdrive)
      .Property("ActorsLeft", &Self::ActorsLeft);
}

// Must see MaxSpeed before overdrive raises it. Until this has run the saved maximum is 0, and
// DisableOverdrive would write that 0 into MaxSpeed.
void HillClimbVehicle::SaveInitialValues() {
  _initialMaxSpeed = MaxSpeed;
  _actorsCount = static_cast<int>(hillClimbActors.size());
}

void HillClimbVehicle::OnFirstFrame() {
  SaveInitialValues();
  for (const auto& actor : hillClimbActors) actor->OnHitRoad.Subscribe(this, &HillClimbVehicle::Actor_OnHitRoad);
}

void HillClimbVehicle::OnDestroy() {
  for (const auto& actor : hillClimbActors) {
    // At teardown an actor may already be gone before the vehicle.
    if (actor) actor->OnHitRoad.UnsubscribeAll(this);
  }
}

void HillClimbVehicle::OnFrame() {
  // In overdrive this return also skips DisableMotors, so the car keeps driving without a finger
  // on the screen.
  if (!IsInputEnabled || _isInOverdrive) return;
  const std::span<const Touch> touches = Service<Input>().Touches();
  if (!touches.empty()) {
    // Just the start and end of the first touch change the state; the phases between leave it, so
    // a resting finger keeps driving.
    if (touches.front().phase == Touch::Phase::Began) {
      _isMouseDown = true;
    } else if (touches.front().phase == Touch::Phase::Ended || touches.front().phase == Touch::Phase::Canceled) {
      _isMouseDown = false;
    }
  }
  HillClimbSoundPlayer* sounds = HillClimbSoundPlayer::Instance.Get();
  if (_isMouseDown) {
    // The step is per frame, not per second: with the defaults, 40 a frame reaches 3000 from
    // standstill in 75 frames.
    _currentSpeed = std::min(_currentSpeed + AccelerationSpeed, MaxSpeed);
    SetMotorSpeeds(_currentSpeed);
    // The exchange comes first, so the first press is used up even when there is no sound player.
    if (std::exchange(_isFirstInput, false) && sounds) sounds->PlayCarSound();
    if (sounds) sounds->IncreasePitch();
  } else {
    // The car rolls freely here, as the motors are off. The falling number decides where the next
    // press starts from: let go at 3000, it is 2500 after 100 frames.
    if (_currentSpeed > 0) _currentSpeed -= SpeedDecay;
    DisableMotors();
    if (sounds) sounds->DecreasePitch();
  }
}

// Neither joint is a required field, so a missing one is left out and the callers need no null
// checks.
std::vector<Ref<WheelJoint>> HillClimbVehicle::Joints() const {
  std::vector<Ref<WheelJoint>> joints;
  for (const auto& joint : {frontWheelJoint, rearWheelJoint}) {
    if (joint) joints.push_back(joint);
  }
  return joints;
}

void HillClimbVehicle::SetMotorSpeeds(float speed) {
  // The joints take the drive direction with the opposite sign: a speed of 40 is sent as -40.
  for (const auto& joint : Joints()) joint->SetMotor(JointMotor{.motorSpeed = -speed, .maxMotorTorque = Torque});
}

void HillClimbVehicle::DisableMotors() {
  for (const auto& joint : Joints()) {
    // This runs in every frame without a press, so the joint is written to just when its motor is
    // still on.
    if (joint->UseMotor()) joint->SetUseMotor(false);
  }
}

// A mode without an entry in the list changes nothing, not even overdrive or sound. The loop goes
// on after a match, so a second Overdrive entry would add the speed increase twice.
void HillClimbVehicle::SwitchGameMode(Mode mode) {
  for (const HillClimbVechileGraphicsInfo& look : hillClimbVechileGraphicsInfos) {
    if (look.gameMode != mode) continue;
    chasis->SetPicture(look.chasis);
    frontWheel->SetPicture(look.wheels);
    rearWheel->SetPicture(look.wheels);
    if (mode == Mode::Overdrive) {
      EnableOverdrive();
    } else {
      DisableOverdrive();
    }
    PlayVehicleSound(mode);
  }
}

void HillClimbVehicle::EnableOverdrive() {
  _isInOverdrive = true;
  MaxSpeed += static_cast<float>(OverdriveSpeedIncrease);
  // Gives at least half the raised maximum. With the defaults the maximum becomes 3250: from
  // standstill the car gets 1625, from 2000 it gets 2250, from 3000 it gets 3250.
  _currentSpeed = std::max(_currentSpeed + static_cast<float>(OverdriveSpeedIncrease), MaxSpeed / 2);
  if (_overdriveParticles) _overdriveParticles->Play();
  // Set once here, because OnFrame leaves the motors alone until overdrive ends.
  SetMotorSpeeds(_currentSpeed);
}

// Also runs when switching between modes without overdrive. Restoring the saved maximum, instead
// of subtracting the increase, makes repeated calls harmless. A current speed above it is cut at
// the next press: 3250 goes to 3000.
void HillClimbVehicle::DisableOverdrive() {
  if (_overdriveParticles) _overdriveParticles->Stop();
  _isInOverdrive = false;
  MaxSpeed = _initialMaxSpeed;
  if (HillClimbSoundPlayer::Instance) HillClimbSoundPlayer::Instance->StopOverdriveSound();
}

void HillClimbVehicle::PlayVehicleSound(Mode mode) {
  HillClimbSoundPlayer* sounds = HillClimbSoundPlayer::Instance.Get();
  if (!sounds) return;
  switch (mode) {
    case Mode::Normal: return sounds->PlayCarSound();
    case Mode::Overdrive: return sounds->PlayOverdriveSound();
    case Mode::DogCar: return sounds->PlayHotDogCarSound();
    case Mode::Bike: return sounds->PlayBikeSound();
  }
  // Every case above returns, so this is reached just for a value outside the enum.
  Log::Warning("{} Case {} not implemented!", GetType().Name(), static_cast<int>(mode));
}

void HillClimbVehicle::OnTriggerEnter(Collider& other) {
  const Ref<HillClimbReward> reward = other.GetComponent<HillClimbReward>();
  // A reward stays active until it is collected. If a second collider event arrives for the same
  // one, this check keeps it from counting again.
  if (!reward || !reward->GetGameObject().ActiveSelf()) return;
  OnHitReward.Raise(*reward);
  reward->GetGameObject().SetActive(false);
  if (HillClimbSoundPlayer::Instance) HillClimbSoundPlayer::Instance->PlayRewardSound();
}

void HillClimbVehicle::Actor_OnHitRoad(HillClimbActor& actor) {
  if (HillClimbSoundPlayer::Instance) HillClimbSoundPlayer::Instance->PlayActorHitGroundSound();
  // From here on this actor's further bounces are not counted.
  actor.OnHitRoad.UnsubscribeAll(this);
  // Compares the count from before the decrement: three actors go 3, 2, 1, and the event comes
  // with the third fall, leaving 0.
  if (_actorsCount-- == 1) OnAllActorsFell.Raise();
}

void HillClimbVehicleFollower::Describe(TypeBuilder<HillClimbVehicleFollower>& type) {
  type.Base<Behaviour>()
      .Field("vehicle", &HillClimbVehicleFollower::vehicle, Required)
      .Field("ShouldFollowVehicle", &HillClimbVehicleFollower::ShouldFollowVehicle);
}

// Runs late in the frame, so that the vehicle's own frame update has been done.
void HillClimbVehicleFollower::OnLateFrame() {
  if (!ShouldFollowVehicle || !vehicle) return;
  Transform& self = GetTransform();
  const Vec3 at = self.Position();
  self.SetPosition(Vec3{vehicle->GetTransform().Position().x, at.y, at.z});
  const Vec3 local = self.LocalPosition();
  // The limit is in local space, so the parent's origin is the leftmost point. With an unscaled,
  // unrotated parent at x 20 and the vehicle at 12, the local x would be -8 and becomes 0.
  if (local.x < 0) self.SetLocalPosition(Vec3{0, local.y, local.z});
}

void HillClimbSoundPlayer::Describe(TypeBuilder<HillClimbSoundPlayer>& type) {
  using Self = HillClimbSoundPlayer;
  type.Base<MiniGameSounds>()
      .Field("regularCarDrive", &Self::regularCarDrive)
      .Field("sausageCarDrive", &Self::sausageCarDrive)
      .Field("bikeCarDrive", &Self::bikeCarDrive)
      .Field("nytroBoost", &Self::nytroBoost)
      .Field("collectCoin", &Self::collectCoin)
      .Field("actorHitGround", &Self::actorHitGround)
      .Field("vehicleLand", &Self::vehicleLand)
      .Field("changePitchValueBy", &Self::changePitchValueBy)
      .Method("PlayRewardSound", &Self::PlayRewardSound)
      .Method("PlayActorHitGroundSound", &Self::PlayActorHitGroundSound);
}

// Stops the previous drive sound first, so two engines never overlap. The group is remembered
// because the pitch is set on it, not on the controller.
void HillClimbSoundPlayer::PlayDrive(Ref<SoundGroup> group) {
  StopCurrentCarDriveSound();
  _vehicleDriveSoundController = Play(group);
  _currentDrivingSound = group;
}

void HillClimbSoundPlayer::PlayOverdriveSound() {
  StopOverdriveSound();
  _vehicleOverdriveSoundController = Play(nytroBoost);
}

void HillClimbSoundPlayer::StopCurrentCarDriveSound() {
  if (_vehicleDriveSoundController) _vehicleDriveSoundController->Stop();
  // Forgetting the controller makes a second stop do nothing.
  _vehicleDriveSoundController = nullptr;
}

void HillClimbSoundPlayer::StopOverdriveSound() {
  if (_vehicleOverdriveSoundController) _vehicleOverdriveSoundController->Stop();
  _vehicleOverdriveSoundController = nullptr;
}

void HillClimbSoundPlayer::SetPitchRange(float top) const {
  // Before the first drive sound there is no group, and the pitch is just counted. The lower end
  // of the range stays 0; the upper end moves.
  if (_currentDrivingSound) _currentDrivingSound->pitch = Vec2{0, top};
}

void HillClimbSoundPlayer::IncreasePitch() {
  // The vehicle calls this once per frame while driving: at 0.5 a step, going from 0 to 24 takes
  // 48 frames.
  _currentPitch = std::min(_currentPitch + changePitchValueBy, MaxPitch);
  SetPitchRange(_currentPitch);
}

void HillClimbSoundPlayer::DecreasePitch() {
  _currentPitch = std::max(_currentPitch - changePitchValueBy, 0.0f);
  SetPitchRange(_currentPitch);
}

void HillClimbSoundPlayer::ResetPitch() { SetPitchRange(0); }

}  // namespace Game
