/*
 * Gathers the balloon game's settings, sounds and camera in one game object, which the task and
 * the flying object generator reach through the static Instance. The settings decide which types
 * count as balloons, how fast they rise and how often they come. The fuel reward is worked out
 * from the number of completed tasks whenever it is asked for, so there is no running total to
 * keep in step. The task holds only the type it wants; the count of pops still to go lives in its
 * base class.
 */
#pragma once

#include "engine/render/camera.h"
#include "game/minigames/mini_game_sounds.h"
#include "game/minigames/mini_game_task.h"
#include "game/minigames/mini_game_with_modes.h"
#include "game/minigames/pop_the_balloon/pop_the_balloon_flying_object.h"

namespace Game {

enum class PopTheBalloonGameMode { None = 0, Normal = 1, BirdsAttack = 2, Bombs = 3, Fireworks = 4, Rocket = 5 };

/// The game's settings. Times are in seconds, and a pair is the least and the most.
class PopTheBalloonInfo : public Engine::Asset {
 public:
  using Template = Engine::Ref<PopTheBalloonFlyingObject>;
  using FlyingObjectType = PopTheBalloonFlyingObject::FlyingObjectType;

  static void Describe(Engine::TypeBuilder<PopTheBalloonInfo>& type);

  /// The animals, each known by its own `flyingObjectType`.
  std::vector<Template> balloonTemplates;
  // May be null, in which case no bombs are made.
  Template bombBalloon;
  // One entry is drawn at random for each object; an empty list means none is made.
  std::vector<Template> fireworksTemplatesList, birdsTemplatesList;
  // Negative, so that gravity lifts the balloons; the rocket value lifts them harder.
  float normalModeBalloonsGravityScale = -0.3f, rocketModeBalloonsGravityScale = -0.8f;
  // Normal mode makes about 2 to 3 balloons a second, rocket mode about 4 to 7.
  Engine::Vec2 normalModeGenerateBalloonsTimeInterval{0.35f, 0.5f}, rocketModeGenerateBallonsTimeInterval{0.15f, 0.25f};
  /// The maximum is excluded.
  Engine::Vec2Int normalModeRandomTaskCountLimits{3, 6}, rocketModeRandomTaskCountLimits{5, 9};
  // Despite the name, this is the time between two objects, so a larger value means fewer of them.
  float bombModeGenerateBombRepeatRate = 2, fireworksModeGenerateFireworksRepeatRate = 3;
  float birdsAttackModeGenerateBirdsRepeatRate = 3;
  int FuelRewardPerTaskCompleted = 5;

  /// Null if there is none of that type.
  Template GetFlyingObjectTemplate(FlyingObjectType type) const;
  // Decided by the template list, not by the enum: a type becomes a balloon by having an entry
  // there.
  bool IsBalloon(FlyingObjectType type) const { return FindBalloon(type) != nullptr; }
  FlyingObjectType GetRandomBalloonType() const;
  int GetRandomTaskCount(PopTheBalloonGameMode gameMode) const;

 private:
  Template FindBalloon(FlyingObjectType type) const;
};

class PopTheBalloonSoundManager : public MiniGameSounds {
 public:
  static void Describe(Engine::TypeBuilder<PopTheBalloonSoundManager>& type);

  auto PlayBalloonPopSound() const { return Play(_balloonPop); }
  auto PlayBombExplosionSound() const { return Play(_bombExplosion); }
  auto PlayExplosionVoiceSound() const { return Play(_explosionVoice); }
  auto PlayFireworkLaunchSound() const { return Play(_fireworkLaunch); }
  auto PlayFireworkExplosionSound() const { return Play(_fireworkExplosion); }
  auto PlayTaskCompletedSound() const { return Play(_taskCompleted); }
  auto PlayBirdSound() const { return Play(_birdSound); }

 private:
  Engine::Ref<Engine::SoundGroup> _bombExplosion, _explosionVoice, _fireworkExplosion, _fireworkLaunch;
  Engine::Ref<Engine::SoundGroup> _balloonPop, _taskCompleted, _birdSound;
};

/// Balloons rise for as long as the player likes; each task of popping a few of one animal is worth some fuel.
class PopTheBalloonMiniGame : public MiniGameWithModes<PopTheBalloonGameMode> {
 public:
  static void Describe(Engine::TypeBuilder<PopTheBalloonMiniGame>& type);

  static Engine::Ref<PopTheBalloonMiniGame> Instance() { return _instance; }

  Engine::Ref<Engine::Camera> MiniGameCamera;

  PopTheBalloonInfo& Info() const { return *_info; }
  PopTheBalloonSoundManager& Sounds() const { return *_sounds; }
  // Four completed tasks at 5 fuel each give 20.
  int TotalFuelCurrencyRewards() const { return tasksCompleted * _info->FuelRewardPerTaskCompleted; }

  // Quitting still pays for the tasks completed so far.
  void HandleGameQuit() override { ShowEndGamePopUp(TotalFuelCurrencyRewards()); }

 private:
  // Instance is null until a game has been created, and a later game replaces an earlier one.
  void OnCreate() override { _instance = this; }
  void OnDestroy() override;
  void StartMiniGame() override;
  void RestartMiniGame() override { tasksCompleted = 0; }
  void EndMiniGame() override;

  static inline Engine::Ref<PopTheBalloonMiniGame> _instance;

  Engine::Ref<PopTheBalloonInfo> _info;
  Engine::Ref<PopTheBalloonSoundManager> _sounds;
  // Set only while the game's own camera is on; EndMiniGame takes null to mean there is nothing to
  // undo.
  Engine::Ref<Engine::Camera> _previousCamera;
};

/// Every balloon of the asked animal counts, whatever popped it.
class PopTheBalloonTask : public MiniGameTask {
 public:
  static void Describe(Engine::TypeBuilder<PopTheBalloonTask>& type);

  void SetNewTask() override;

 private:
  void OnFirstFrame() override;
  void CompleteTask() override;
  void HandlePop(PopTheBalloonFlyingObject& popped);

  PopTheBalloonFlyingObject::FlyingObjectType _currentTaskBalloonType{};
};

}  // namespace Game
