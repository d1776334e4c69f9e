#pragma once

#include "game/minigames/pop_the_balloon/pop_the_balloon_mini_game.h"

namespace Game {

/// Sends up the stream of balloons from a grid at the bottom of the view, and whatever the game's mode adds.
class PopTheBalloonFlyingObjectsGenerator : public Engine::Behaviour {
 public:
  using Flyer = PopTheBalloonFlyingObject;

  static void Describe(Engine::TypeBuilder<PopTheBalloonFlyingObjectsGenerator>& type);

  const std::vector<Engine::Ref<Flyer>>& FlyingObjects() const { return _generatedFlyingObjectsList; }

  void StartGeneratingRandomBalloons();
  void StopGeneratingRandomBalloons();
  /// Null if the settings have no such thing.
  Engine::Ref<Flyer> GenerateFlyingObject(Flyer::FlyingObjectType type);
  void PopAllFlyingObjects();
  void DestroyAllFlyingObjects();

  /// Spreads the columns over the width of the view.
  void RepositionContent();
  Engine::Vec2 GetGridPointPosition(int x, int y) const;
  Engine::Vec2 GetRandomGridPointPosition() const;

 private:
  void OnFirstFrame() override;
  void EnterMode(PopTheBalloonGameMode mode);
  void SetPace(float gravityScale, Engine::Vec2 interval);
  Engine::Ref<Flyer> GenerateSpecial(Flyer::FlyingObjectType type);
  void StartSpecials(Flyer::FlyingObjectType type, float interval);
  void StopSpecials();

  Engine::Ref<Engine::Transform> _flyingObjectsHolder;
  /// The grid's lower left corner.
  Engine::Ref<Engine::Transform> _gridOrigin;
  Engine::Vec2 _screenRightPadding;
  Engine::Vec2Int _gridSize{5, 5};
  /// A cell's size.
  Engine::Vec2 _gridDistance{5, 5};

  std::vector<Engine::Ref<Flyer>> _generatedFlyingObjectsList;
  /// The bombs, fireworks or birds of the current mode.
  std::vector<Engine::Ref<Flyer>> _specials;
  float _balloonsGravityScale = 0;
  Engine::Vec2 _generateBalloonsTimeInterval;
};

}  // namespace Game
