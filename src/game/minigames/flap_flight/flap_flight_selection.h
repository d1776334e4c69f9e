#pragma once

#include "engine/animation/skeleton_image.h"
#include "engine/ui/controls.h"
#include "framework/core/popups/popup_base.h"
#include "game/minigames/flap_flight/flap_flight_mini_game.h"

namespace Game {

/// Pages through the town's pets, each in its present form. Back leaves it open: the game pauses instead.
class FlapFlightActorSelectController : public Framework::Core::PopupBase {
 public:
  static void Describe(Engine::TypeBuilder<FlapFlightActorSelectController>& type);

  Engine::Ref<Engine::SkeletonImage> SkeletonGraphicAdult;

  int CurrentPosition() const { return _currentPosition; }
  void MoveLeft();
  void MoveRight();
  void Selected();
  void UpdateSkin(int position);
  bool CheckIfActorCanFly(int position) const;
  bool HandlesBack() const override { return false; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Button> _leftButton, _rightButton, _okButton;
  Engine::Ref<FlapFlightMiniGame> _base;
  int _currentPosition = 0;
};

/// One ride on offer; the first one chosen is the one the pet gets.
class FlapFlightTransportElementSelect : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FlapFlightTransportElementSelect>& type);

  bool IsWings = false;

  void Selected();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Engine::Ref<Engine::GameObject> _transportationBase;
  Engine::Ref<Engine::Button> _okButton;
};

/// The popup of the rides, which back leaves open as well.
class FlapFlightTransportSelectPopup : public Framework::Core::PopupBase {
 public:
  static void Describe(Engine::TypeBuilder<FlapFlightTransportSelectPopup>& type);

  bool HandlesBack() const override { return false; }
};

/// A ride on the pet's back. Every lift sounds a burst and shows its flame, if it has one, until a moment after the
/// last lift.
class FlapFlightTransportationBase : public Engine::Behaviour {
 public:
  static constexpr float _delay = 0.2f;

  static void Describe(Engine::TypeBuilder<FlapFlightTransportationBase>& type);

  virtual void OnTapUp();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Finish();

 private:
  Engine::Ref<FlapFlightActorController> _actorController;
  /// Shown only on a lift; wings have none.
  Engine::Ref<Engine::GameObject> _part;
};

}  // namespace Game
