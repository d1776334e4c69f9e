#pragma once

#include "engine/animation/skeleton_sprite.h"
#include "engine/audio/sound_group.h"
#include "engine/render/camera.h"
#include "engine/tween/curve.h"
#include "framework/core/input/clickable.h"
#include "framework/core/popups/back_button_handler.h"
#include "framework/core/sockets/socket.h"
#include "framework/utility/values/scriptable_value.h"

namespace Game {

class Actor;
class FrontyardVehicleAnimation;
class FrontyardVehicleFuelSign;

/// Who rides the car: those gathering for the next trip, and those of the trip on its way, which the shopping area
/// reads when it opens.
struct VehicleRiders {
  std::vector<Engine::Ref<Actor>> riding;
  /// Kept apart from `riding`, which the car clears while the shopping area may still be loading.
  std::vector<Engine::Ref<Actor>> departed;
};

/// The front yard's car: gathers up to four pets, zooms onto them, drives off and opens the shopping area. A trip
/// starts with a tap, with a pet dropped in, or whenever the shared go-to-car flag changes.
class FrontyardVehicleHandler : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static constexpr std::string_view DraggableSortingLayerName = "DRAGGABLE",
                                    InteractiveSortingLayerName = "INTERACTIVE",
                                    ShoppingAreaSceneName = "ShoppingAreaScene";
  static constexpr int MaxActorsInCar = 4;
  static constexpr float ZoomInCameraSize = 3.5f, ZoomInCameraYPosition = 3.5f, ZoomInAnimationDuration = 0.4f;
  /// Seconds from the car's departure to the reset, and from a go-to-car request to the trip.
  static constexpr float ResetDelay = 1, GoToCarButtonDelay = 0.5f;

  static void Describe(Engine::TypeBuilder<FrontyardVehicleHandler>& type);

  static std::vector<Engine::Ref<Actor>>& GetRideActors() { return Engine::Service<VehicleRiders>().riding; }
  /// The riders of the last departure, taken when it asked for the shopping area.
  static const std::vector<Engine::Ref<Actor>>& GetDepartedActors() {
    return Engine::Service<VehicleRiders>().departed;
  }

  void BeginVehicleAnimation(bool moveInstantly);
  void DoGoToCarFromCarButtonClickEvent() { BeginVehicleAnimation(true); }
  void Reset();

  bool IsDeparting() const { return _departing; }
  int WaitingForActors() const { return _waitForActors; }
  static int RideActorsCount() { return static_cast<int>(GetRideActors().size()); }

  /// Back waits from the start of a trip until the street has opened and answers it.
  bool HandlesBack() const override { return _departing || _streetOnItsWay; }
  void HandleBackButton() override {}

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void HandleTap();
  void HandleReceived(Framework::Core::Socket& socket, Framework::Core::SocketHandlerBase& handler);
  void HandleGoToCarChanged();
  void HandleSceneUnloaded(Engine::Scene& scene);
  void HandleVehicleGone();
  void HandleSceneLoaded(Engine::Scene& scene);
  void ListenToSocket(bool listen);
  /// The UI's touches, held from the start of a trip until the street opens, or the car's reset if none comes.
  void HoldUITouches(bool hold);

  void ZoomIn(bool moveInstantly);
  void FinishZoom();
  void SelectRiders();
  void WalkToCar(Actor& actor);
  void HandleArrived(Actor& actor);
  void JumpIntoCar(Actor& actor);
  void LandInCar(Engine::Ref<Actor> actor);
  /// Ends a walk or a jump towards the car, if one is still going on.
  void StopGathering(Actor& actor);
  void PrepareFigures();
  void TryToPlayDeparture();
  void ThrowActorOutFromSocket(Actor& actor);
  Engine::Vec2 RoomLimits() const;
  Engine::Ref<Engine::Camera> TownCamera() const;

  Engine::Ref<Framework::Core::Socket> _socket;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Framework::Utility::ScriptableBoolValue> _goToCarButtonClicked;
  Engine::Ref<FrontyardVehicleAnimation> _vehicleAnimation;
  Engine::Ref<FrontyardVehicleFuelSign> _vehicleFuelSign;
  std::vector<Engine::Ref<Engine::SkeletonSprite>> _skeletonAnimationArray;
  float _minimumActorTeleportDistance = 10;
  Engine::Vec2 _carEmbarkingOffsetPoint{};
  Engine::Vec2 _throwActorOutFromSocketXLimits{};
  float _actorJumpToCarAnimationDuration = 0.7f;
  Engine::Curve _actorJumpToCarXAnimationCurve, _actorJumpToCarYAnimationCurve;
  Engine::Ref<Engine::SoundGroup> _carLeaveSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;

  bool _finishedZoomingIn = false;
  bool _departing = false;
  /// From asking for the street to its load, which may come after the reset.
  bool _streetOnItsWay = false;
  bool _holdingUITouches = false;
  float _initialCameraSize = 5, _cameraHeightBeforeTrip = 3.84f;
  int _waitForActors = 0;
  /// Riders on their way to the car, whose walk or jump the reset must end.
  std::vector<Engine::Ref<Actor>> _walking, _jumping;
};

}  // namespace Game
