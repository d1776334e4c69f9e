#pragma once

#include "engine/engine.h"

namespace Framework::Core {
class Clickable;
}

namespace Game {

class Actor;
class ActorStateInfo;
class ActorStates;

/// Marks where a need is met by something that is not a station (the dining table, or a toy), or where a pet waits
/// for a station that it would hide standing in front of it (the toilet, whose door must be tapped open).
class NeedDestination : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<NeedDestination>& type);

  /// All must agree: a toy asks here whether it is the one wanted, and free.
  Engine::Predicates<const ActorStates&> accepts;

  bool Offers(const ActorStates& states) const;

 private:
  Engine::Ref<ActorStateInfo> _need;
};

/// Makes a pet's need icon a shortcut: a tap takes the pet, and the camera, to where the need can be met.
class ActorStatesClickHandler : public Engine::Behaviour {
 public:
  static constexpr float CameraSeconds = 2;

  static void Describe(Engine::TypeBuilder<ActorStatesClickHandler>& type);

  void ChangeActorPositionToInteractable();

 private:
  void OnFirstFrame() override;
  /// Nothing if the need can't be met just now.
  std::optional<float> FindDestinationX() const;
  /// Brings the camera to the pet if it is out of view.
  void ShowActor();

  Engine::Ref<Framework::Core::Clickable> _uiStateButtonClickable;
  Engine::Ref<Actor> _actor;
};

}  // namespace Game
