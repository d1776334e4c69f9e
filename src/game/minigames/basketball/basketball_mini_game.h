#pragma once

#include "game/minigames/mini_game_hint.h"
#include "game/minigames/mini_game_with_modes.h"

namespace Game {

enum class BasketballGameMode { None = 0, Normal = 1, AntiGravity = 2, DancingBoard = 3, FlyingBoard = 4 };

/// The rules of basketball.
class BasketballInfo : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<BasketballInfo>& type);

  int RewardFuelPerBasketScored = 5;
  float NormalModeBallMass = 35, AntiGravityModeBallMass = 30;

  float BallMass(BasketballGameMode mode) const {
    return mode == BasketballGameMode::AntiGravity ? AntiGravityModeBallMass : NormalModeBallMass;
  }
};

/// Says what a part of the court is to the ball that touches it.
class BasketballObjectTag : public Engine::Behaviour {
 public:
  enum class ObjectTag { None = 0, Floor, BasketScoreTopPoint, BasketScoreBottomPoint, Rim, MissShot };

  static void Describe(Engine::TypeBuilder<BasketballObjectTag>& type);

  ObjectTag Tag = ObjectTag::None;
};

/// A ball lies in front of the hoop, and an upward swipe throws it; every basket earns fuel. Nothing is lost and no
/// clock runs: the player plays on until quitting from the pause popup.
class BasketballMiniGame : public MiniGameWithModes<BasketballGameMode> {
 public:
  static void Describe(Engine::TypeBuilder<BasketballMiniGame>& type);
  static inline Engine::Ref<BasketballMiniGame> Instance;

  /// Carries the new score.
  Engine::Event<int> OnScored;

  const BasketballInfo& Info() const { return *_basketballInfo; }
  int CurrentScore() const { return _score; }

  void InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) override;
  void HandleGameQuit() override;
  /// One basket: its fuel is fixed as it is scored.
  void Score();
  /// A ball has been thrown: the child knows the swipe, and its hint goes.
  void BallThrown() {
    if (_swipeHint) _swipeHint->Finish();
  }

 private:
  void StartMiniGame() override;
  void RestartMiniGame() override;
  void EndMiniGame() override {}

  Engine::Ref<BasketballInfo> _basketballInfo;
  Engine::Ref<MiniGameHint> _swipeHint;
  int _score = 0;
};

}  // namespace Game
