#pragma once

#include "engine/animation/bone_follower.h"

namespace Game {

class MedicalCabinetBoneUtility;

/// One flea: it wanders round its parent's origin until it is made to leap off, once, and run away.
class FleaAnimator : public Engine::Behaviour {
 public:
  /// Its skeleton's animations have the same names.
  enum class FleaStates { Idle = 0, Hurt = 1, Jump = 2, Run = 3 };

  static void Describe(Engine::TypeBuilder<FleaAnimator>& type);

  FleaStates CurrentState() const { return currentState; }
  std::vector<Engine::Vec3> WaypointsPositions() const;

  void WalkIdle();
  void Jump();
  void Run();
  void SetState(FleaStates state, bool loop);

 private:
  void OnFirstFrame() override { WalkIdle(); }

  Engine::Ref<Engine::Skeleton> skeletonAnimation;
  /// The path of its leap.
  std::vector<Engine::Ref<Engine::Transform>> _waypoints;
  FleaStates currentState = FleaStates::Idle;
};

/// Keeps the fleas on the pet's head.
class FleasController : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FleasController>& type);

  /// How many seconds the flea chemical waits for them to leave.
  float AnimationDuration = 3.5f;

  void Jump();
  void SetBoneFollower();

 private:
  void OnEnable() override { SetBoneFollower(); }

  Engine::Ref<MedicalCabinetBoneUtility> _boneUtility;
  Engine::Ref<Engine::BoneFollower> boneFollower;
  std::vector<Engine::Ref<FleaAnimator>> fleas;
};

}  // namespace Game
