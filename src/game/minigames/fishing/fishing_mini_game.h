#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_sprite.h"
#include "engine/render/camera.h"
#include "game/minigames/mini_game_base.h"

namespace Game {

class FishingRodAndHook;

/// A pet fishes by the pond: a fish shows itself here and there, a tap hooks it and turning the reel lands it, for 5
/// fuel each, until the time bar runs out.
class FishingMiniGame : public MiniGameBase {
 public:
  enum class States { StartingUP = 0, PrepareGO, ReadyToCatch, ReelInFish, GetThePrize, EndTheGame, Paused, Resumed };

  static void Describe(Engine::TypeBuilder<FishingMiniGame>& type);
  static inline Engine::Ref<FishingMiniGame> Instance;

  Engine::Event<States> OnStatesChanged;
  /// Where the fish was hooked.
  Engine::Event<Engine::Vec3> OnFishCaught;
  Engine::Event<> OnGettingPrize, OnResetAll;

  States CurrentState() const { return _currentState; }
  bool TimerIsOn() const { return _currentState != States::StartingUP && _currentState != States::EndTheGame; }
  int FuelGained() const { return fuelGained; }

  void SetState(States state);
  void PrepareForFishing();
  void SetToReady();
  void SetToReel() { SetState(States::ReelInFish); }
  void SetToGetThePrize();
  void SetToEndGame();
  void FishClicked();
  Engine::Vec2 GetGridPointPosition(int x, int y) const;
  Engine::Vec2 GetRandomGridPointPosition();

  void HandleGameQuit() override { ShowEndGamePopUp(fuelGained); }
  void HandleGamePaused() override;
  void HandleGameResumed() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void StartMiniGame() override;
  void RestartMiniGame() override {}
  void EndMiniGame() override {}
  void PrepareActor();
  void RepositionContent();

  Engine::Ref<Engine::Transform> _content;
  Engine::Vec2 _screenPadRight{3.7f, -1.1f}, _screenPadLeft{0.5f, 0};
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Animator> _actorHolder;
  float _delayBeforeReady = 1, _delayBeforeReel = 0.5f;
  Engine::Ref<Engine::Transform> _gridOrigin;
  Engine::Vec2 _gridDistance{0.97f, 0.82f};
  Engine::Vec2Int _gridSize{7, 6};
  Engine::Vec2Int _currentGridCell{};
  bool _skipIntro = false, _multitapEnabled = true;
  States _currentState = States::StartingUP, _beforePauseState = States::StartingUP;
};

/// The pet of the entrance. It is a picture of a pet and not one of the town's, whose needs and saved state it would
/// otherwise touch; its entrance calls the two handlers from its animation.
class FishingActor : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FishingActor>& type);

  Engine::Ref<Engine::SkeletonSprite> actor;

  void AnimationActorLanded();
  void AnimationActorStopped();

 private:
  void OnFirstFrame() override;

  Engine::Ref<FishingRodAndHook> _rodAndHook;
};

}  // namespace Game
