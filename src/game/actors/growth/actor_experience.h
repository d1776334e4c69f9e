#pragma once

#include "engine/tween/tween.h"
#include "game/actors/growth/actor_experience_info_scriptable.h"

namespace Game {

/// Adds to a pet's experience and announces the levels that it reaches.
class ActorExperience : public Engine::Behaviour {
 public:
  static constexpr float CameraDurationToPosition = 1;
  static constexpr int CoinsRewardAmount = 2;

  static void Describe(Engine::TypeBuilder<ActorExperience>& type);

  /// The points that meeting a need earns at that level.
  static int StandardExperience(int level);

  /// Gets each new level in turn.
  Engine::Event<int> OnLevelUp;
  /// Gets the new total, after the levels.
  Engine::Event<int> OnGainExperience;

  Engine::Ref<ActorExperienceInfoScriptable> actorExperinceInfo;

  /// The level that was announced last.
  int Level() const { return _level; }
  /// The level by the points.
  int GetExperienceLevel() const { return actorExperinceInfo->CalculateLevel(); }
  /// The points earned within the level, and how many it takes.
  int GetExperienceValue() const;
  int GetExperienceCapValue() const;

  void AddExperience(int points);
  void AutomaticallyAddsExperience() { AddExperience(StandardExperience(_level)); }

  void MoveMainCameraToPosition(float x);
  void GiveRewardCoins();

 private:
  void OnCreate() override { _level = GetExperienceLevel(); }
  void OnDestroy() override { _cameraTween.Kill(); }
  void ReportLevel() const;

  int _level = 0;
  Engine::Tween _cameraTween;
};

}  // namespace Game
