#pragma once

#include "engine/tween/curve.h"
#include "framework/rooms/room.h"
#include "game/stations/toys/toys_sidebar.h"

namespace Game {

class Actor;
class ActorStateInfo;

/// A pointing hand on a canvas, active only while it shows something. Points are in its parent's space.
class ToyTutorialHint : public Engine::Behaviour {
 public:
  static constexpr float PunchScale = 0.85f, PunchDuration = 1;

  static void Describe(Engine::TypeBuilder<ToyTutorialHint>& type);

  Engine::Vec2 FromWorld(Engine::Vec3 point) const { return GetTransform().Parent()->InverseTransformPoint(point); }

  // These repeat until `Stop`.
  void Move(Engine::Vec2 from, Engine::Vec2 to, float seconds);
  void Tap(Engine::Vec2 point);
  void Stop();

 private:
  void ShowAt(Engine::Vec2 point);

  /// Eases the height of a move.
  Engine::Curve animationCurve{Engine::Ease::Linear};
};

/// The first time that the sidebar opens with a single toy, shows how to take it out, seat a pet and start its game.
class ToysTutorial : public Engine::Behaviour {
 public:
  static constexpr float MenuToToyTweenDuration = 2, MenuToToyTweenDelay = 0.25f, ToyToActorDelay = 0.5f;
  static constexpr float AiDisabledDelay = 1.7f;
  /// In canvas units: the toy is to be put down this far left of the pet.
  static constexpr float ActorPositionOffset = 150;

  static void Describe(Engine::TypeBuilder<ToysTutorial>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { FreeCamera(); }

  Engine::Ref<Actor> PickActor() const;
  void HandleDragStarted(Toy& toy);
  void HandleDragEnded(Toy& toy);
  void PointAtMiniGame();
  void Stop();
  void FreeCamera();

  /// It has been shown.
  Engine::Ref<Framework::SavableBoolValue> toysTutorial;
  Engine::Ref<ToysSidebar> toysSidebar;
  Engine::Ref<ToyTutorialHint> MoveTutorialHandToPosition, MovePetToToyTutorial, TapMiniGameButtonToyTutorial;
  Engine::Ref<ActorStateInfo> _actorSleepyState;
  /// From the toy's timer to its mini-game button, in canvas units.
  Engine::Vec2 _miniGameButtonOffset{-18, 101};

  Engine::Ref<Actor> _actor;
  Engine::Ref<Toy> _toy;
  /// The room whose camera is held, and how that slid before.
  Engine::Ref<Framework::Core::Room> _room;
  bool _slidOnY = false;
};

}  // namespace Game
