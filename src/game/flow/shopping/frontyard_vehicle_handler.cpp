#include "game/flow/shopping/frontyard_vehicle_handler.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/sorting.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointers.h"
#include "engine/ui/popup.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/sockets/socket_handler.h"
#include "framework/rooms/room_camera.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/walking/walking_controller.h"
#include "game/collections/cosmetics_behaviour.h"
#include "game/flow/shopping/frontyard_vehicle_animation.h"
#include "game/flow/shopping/frontyard_vehicle_fuel_sign.h"
#include "game/minigames/mini_games_manager.h"
#include "game/ui/popups_manager.h"
#include "game/ui/ui_views_handler.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Managers::FindManager;

namespace {

/// Another view than the town's own is up: the skins view, the title, a gift's tour, or a scene over the town such as
/// the stickers book or the dressing room.
bool AnotherViewIsUp() {
  const Ref<UIViewsHandler> views = UIViewsHandler::Instance();
  return views && !views->InGameView();
}

}  // namespace

REGISTER_TYPE(FrontyardVehicleHandler, "FrontyardVehicleHandler");

void FrontyardVehicleHandler::Describe(TypeBuilder<FrontyardVehicleHandler>& type) {
  using Self = FrontyardVehicleHandler;
  type.Base<Behaviour>()
      .Field("_socket", &Self::_socket, Required)
      .Field("_clickable", &Self::_clickable, FromChildren)
      .Field("_goToCarButtonClicked", &Self::_goToCarButtonClicked, Required)
      .Field("_vehicleAnimation", &Self::_vehicleAnimation, Required)
      .Field("_vehicleFuelSign", &Self::_vehicleFuelSign, Required)
      .Field("_skeletonAnimationArray", &Self::_skeletonAnimationArray)
      .Field("_minimumActorTeleportDistance", &Self::_minimumActorTeleportDistance)
      .Field("_carEmbarkingOffsetPoint", &Self::_carEmbarkingOffsetPoint)
      .Field("_throwActorOutFromSocketXLimits", &Self::_throwActorOutFromSocketXLimits)
      .Field("_actorJumpToCarAnimationDuration", &Self::_actorJumpToCarAnimationDuration)
      .Field("_actorJumpToCarXAnimationCurve", &Self::_actorJumpToCarXAnimationCurve)
      .Field("_actorJumpToCarYAnimationCurve", &Self::_actorJumpToCarYAnimationCurve)
      .Field("_carLeaveSound", &Self::_carLeaveSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Property("IsDeparting", &Self::IsDeparting)
      .Property("WaitingForActors", &Self::WaitingForActors)
      .Property("RideActorsCount", [](const Self&) { return Self::RideActorsCount(); })
      .Method("BeginVehicleAnimation", &Self::BeginVehicleAnimation)
      .Method("DoGoToCarFromCarButtonClickEvent", &Self::DoGoToCarFromCarButtonClickEvent)
      .Method("Reset", &Self::Reset);
}

Ref<Camera> FrontyardVehicleHandler::TownCamera() const {
  // The shopping area switches the town's camera off while it is open, which hides it from `Camera::Main`.
  const auto cameras = FindManager<Managers::MainCameraManager>();
  const auto controller = cameras ? cameras->MainRoomCameraController() : nullptr;
  return controller && controller->GetCamera() ? controller->GetCamera() : Camera::Main();
}

void FrontyardVehicleHandler::OnCreate() {
  if (const auto camera = TownCamera()) _initialCameraSize = camera->OrthographicSize();
}

void FrontyardVehicleHandler::OnFirstFrame() {
  _vehicleAnimation->OnFinishedVehicleAnimation.Subscribe(this, &FrontyardVehicleHandler::HandleVehicleGone);
  ListenToSocket(true);
  if (_clickable) _clickable->onPointerTap.Subscribe(this, [this](const UpInputData&) { HandleTap(); });
  _goToCarButtonClicked->ValueChanged.Subscribe(this, [this](auto&) { HandleGoToCarChanged(); });
  Scenes::Loaded().Subscribe(this, &FrontyardVehicleHandler::HandleSceneLoaded);
}

void FrontyardVehicleHandler::OnDestroy() {
  if (const auto camera = TownCamera()) Tweens::Kill(*camera);
  for (const Ref<Actor>& actor : GetRideActors()) {
    if (actor) Tweens::Kill(actor->GetTransform());
  }
  if (const auto input = FindManager<Managers::InputManager>()) input->ToggleInputs(true, true);
  HoldUITouches(false);
  Scenes::Loaded().Unsubscribe(this, &FrontyardVehicleHandler::HandleSceneLoaded);
  BackButtonHandler::Handler().RemoveHandler(this);
}

void FrontyardVehicleHandler::ListenToSocket(bool listen) {
  _socket->onReceivedHandlerBase.Unsubscribe(this, &FrontyardVehicleHandler::HandleReceived);
  if (listen) _socket->onReceivedHandlerBase.Subscribe(this, &FrontyardVehicleHandler::HandleReceived);
}

void FrontyardVehicleHandler::HandleTap() {
  if (_vehicleFuelSign->CanRide()) return BeginVehicleAnimation(false);
  Service<Popups>().Show("PopupNotEnoughFuel");
}

void FrontyardVehicleHandler::HandleReceived(Socket&, SocketHandlerBase& handler) {
  const Ref<Actor> actor = handler.GetComponent<Actor>();
  if (!actor) return;
  if (!_vehicleFuelSign->CanRide()) return ThrowActorOutFromSocket(*actor);
  actor->GetDraggable()->SetEnabled(false);
  GetRideActors().push_back(actor);
  BeginVehicleAnimation(false);
}

void FrontyardVehicleHandler::HandleGoToCarChanged() {
  const auto miniGames = FindManager<MiniGamesManager>();
  if (miniGames && miniGames->IsMiniGameLoaded()) {
    // The trip waits for the mini-game to go, and then doesn't wait for anyone.
    Scenes::Unloaded().Unsubscribe(this, &FrontyardVehicleHandler::HandleSceneUnloaded);
    Scenes::Unloaded().Subscribe(this, &FrontyardVehicleHandler::HandleSceneUnloaded);
    return;
  }
  CancelCalls("DoGoToCarFromCarButtonClickEvent");
  CallLater("DoGoToCarFromCarButtonClickEvent", GoToCarButtonDelay);
}

void FrontyardVehicleHandler::HandleSceneUnloaded(Scene&) {
  Scenes::Unloaded().Unsubscribe(this, &FrontyardVehicleHandler::HandleSceneUnloaded);
  BeginVehicleAnimation(true);
}

void FrontyardVehicleHandler::BeginVehicleAnimation(bool moveInstantly) {
  // A second request while the car gathers or leaves would pick the riders twice.
  if (_departing) return;
  // A second street would open beside the first, and one over a game would leave both taking touches: the request is
  // dropped. A mini-game's fuel gauge leaves the input off for the car, so that comes back, unless a game still
  // keeps it off.
  const auto miniGames = FindManager<MiniGamesManager>();
  const bool gameOn = miniGames && (miniGames->IsMiniGameLoaded() || miniGames->IsMiniGameLoading());
  if (gameOn || _streetOnItsWay || Scenes::Find(ShoppingAreaSceneName)) {
    const auto input = FindManager<Managers::InputManager>();
    if (input && !gameOn) input->ToggleInputs(true, true);
    return;
  }
  // A trip asked for by the fuel gauge starts half a second later, and the skins chest tapped meanwhile has opened its
  // view: hiding that would leave the town without a button once the car is back. The view the child opened last
  // stays, and is left by its own button; the car can go again from the town.
  if (AnotherViewIsUp()) return;
  _departing = true;
  ListenToSocket(false);
  if (const auto views = UIViewsHandler::Instance()) views->HideAllViews(true);
  // The town's popups go with its views, and its UI takes no touch until the street has opened: a game tapped in a
  // popup that was opening as the car was asked for would load while the car leaves, and the street over it.
  // Those that bypass the queue, such as the HUD's coin shop tapped in that half second, close with the HUD: there is
  // no turn to put them away for, and they would stand over the street.
  if (const auto popups = PopupsManager::Instance()) {
    popups->HideAllPopups();
    popups->CloseThoseOutsideTheQueue();
  }
  HoldUITouches(true);
  // The town's UI is gone but its view is still the game's, so back would bring up the title, and then the exit
  // popup, behind the car, and the street would open over them. The car holds back until the street takes it.
  BackButtonHandler::Handler().RemoveHandler(this);
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder);
  if (const auto input = FindManager<Managers::InputManager>()) input->ToggleInputs(false, true);
  ZoomIn(moveInstantly);
  SelectRiders();
  PrepareFigures();
  TryToPlayDeparture();
}

Vec2 FrontyardVehicleHandler::RoomLimits() const {
  Vec2 limits{0, 0};
  if (const auto rooms = FindManager<Managers::RoomManager>(); rooms && rooms->CurrentRoom()) {
    for (const Ref<RoomArea>& area : rooms->CurrentRoom()->GetRoom().RoomAreas()) {
      if (!area) continue;
      limits.x = std::min(limits.x, area->GetBounds().Min().x);
      limits.y = std::max(limits.y, area->GetBounds().Max().x);
    }
  }
  return limits;
}

void FrontyardVehicleHandler::ZoomIn(bool moveInstantly) {
  const Ref<Camera> camera = TownCamera();
  if (!camera) return FinishZoom();
  _cameraHeightBeforeTrip = camera->GetTransform().Position().y;
  Tweens::Kill(*camera);
  if (moveInstantly) {
    camera->SetOrthographicSize(ZoomInCameraSize);
    FinishZoom();
  } else {
    Tweens::Property(*camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, ZoomInCameraSize,
                     ZoomInAnimationDuration)
        .OnComplete(this, &FrontyardVehicleHandler::FinishZoom);
  }
  const auto cameras = FindManager<Managers::MainCameraManager>();
  const Ref<RoomCameraController> controller = cameras ? cameras->MainRoomCameraController() : nullptr;
  if (controller) controller->StopTweenCamera();
  const Vec2 limits = RoomLimits();
  const float halfWidth = camera->Aspect() * ZoomInCameraSize;
  const float x = Clamp(GetTransform().Position().x, limits.x + halfWidth, limits.y - halfWidth);
  const Vec2 target{x, ZoomInCameraYPosition};
  if (moveInstantly || !controller) {
    camera->GetTransform().SetPosition(Vec3(target, camera->GetTransform().Position().z));
  } else {
    controller->TweenCamera(target, false, ZoomInAnimationDuration, true, true);
  }
}

void FrontyardVehicleHandler::FinishZoom() {
  _finishedZoomingIn = true;
  TryToPlayDeparture();
}

void FrontyardVehicleHandler::SelectRiders() {
  const auto manager = ActorManager::Instance();
  if (!manager) return;
  std::vector<Ref<Actor>> byDistance;
  for (const Ref<Actor>& actor : manager->LoadedUnlockedActors()) {
    if (actor) byDistance.push_back(actor);
  }
  const Vec2 car = GetTransform().Position();
  const auto distance = [car](const Ref<Actor>& actor) {
    return glm::distance(Vec2(actor->GetTransform().Position()), car);
  };
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [&](const Ref<Actor>& a, const Ref<Actor>& b) { return distance(a) < distance(b); });
  auto& riders = GetRideActors();
  // The farthest first, so that those nearby stay to play.
  for (auto it = byDistance.rbegin(); it != byDistance.rend(); ++it) {
    if (static_cast<int>(riders.size()) >= MaxActorsInCar) break;
    Actor& actor = **it;
    if (std::ranges::find(riders, *it) != riders.end()) continue;
    if (distance(*it) <= _minimumActorTeleportDistance && !actor.InSocket()) {
      ++_waitForActors;
      if (actor.GetTransform().Position().x < _vehicleFuelSign->GetTransform().Position().x) {
        WalkToCar(actor);
      } else {
        JumpIntoCar(actor);
      }
    }
    riders.push_back(*it);
  }
}

void FrontyardVehicleHandler::WalkToCar(Actor& actor) {
  WalkingController& walker = *actor.ActorAI;
  _walking.emplace_back(&actor);
  walker.ActivateForceRun();
  walker.OnReachedSpecificDestination.Subscribe(this, &FrontyardVehicleHandler::HandleArrived);
  walker.CancelAllMovementAndGoToSpecificDestination(Vec2(GetTransform().Position()) + _carEmbarkingOffsetPoint);
}

void FrontyardVehicleHandler::HandleArrived(Actor& actor) {
  const auto walking = std::ranges::find(_walking, Ref(&actor));
  if (walking == _walking.end()) return;
  _walking.erase(walking);
  actor.ActorAI->DeactivateForceRun();
  actor.ActorAI->EndWalkingToSpecificDestination();
  actor.ActorAI->OnReachedSpecificDestination.Unsubscribe(this, &FrontyardVehicleHandler::HandleArrived);
  JumpIntoCar(actor);
}

void FrontyardVehicleHandler::JumpIntoCar(Actor& actor) {
  _jumping.emplace_back(&actor);
  actor.ActorAI->SetEnabled(false);
  actor.GetRigidbody()->SetSimulated(false);
  if (const auto group = actor.GetComponent<SortingGroup>()) group->SetSortingLayer(DraggableSortingLayerName);
  actor.GetActorStates()->StopSwitchingStates();
  actor.GetActorAnimator()->SetState(ActorAnimationType::Hold);
  Transform& transform = actor.GetTransform();
  const Vec3 target = _socket->GetTransform().Position();
  Tweens::MoveX(transform, target.x, _actorJumpToCarAnimationDuration).SetEase(_actorJumpToCarXAnimationCurve);
  Tweens::MoveY(transform, target.y, _actorJumpToCarAnimationDuration)
      .SetEase(_actorJumpToCarYAnimationCurve)
      .OnComplete(this, [this, ref = Ref(&actor)] { LandInCar(ref); });
}

void FrontyardVehicleHandler::LandInCar(Ref<Actor> actor) {
  const auto jumping = std::ranges::find(_jumping, actor);
  if (!actor || jumping == _jumping.end()) return;
  _jumping.erase(jumping);
  if (!_socket->TryToReceive(actor->GetGameObject())) {
    actor->GetRigidbody()->SetSimulated(true);
    actor->GetActorAnimator()->SetState(ActorAnimationType::Idle);
    actor->GetActorStates()->StartSwitchingRandomStates();
    actor->ActorAI->SetEnabled(true);
  }
  actor->GetDraggable()->SetEnabled(false);
  if (const auto group = actor->GetComponent<SortingGroup>()) group->SetSortingLayer(InteractiveSortingLayerName);
  _waitForActors = std::max(_waitForActors - 1, 0);
  TryToPlayDeparture();
}

void FrontyardVehicleHandler::StopGathering(Actor& actor) {
  const Ref<Actor> ref(&actor);
  if (const auto walking = std::ranges::find(_walking, ref); walking != _walking.end()) {
    _walking.erase(walking);
    actor.ActorAI->OnReachedSpecificDestination.Unsubscribe(this, &FrontyardVehicleHandler::HandleArrived);
    actor.ActorAI->DeactivateForceRun();
    actor.ActorAI->EndWalkingToSpecificDestination();
  }
  if (const auto jumping = std::ranges::find(_jumping, ref); jumping != _jumping.end()) {
    _jumping.erase(jumping);
    actor.GetRigidbody()->SetSimulated(true);
    actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
    actor.GetActorStates()->StartSwitchingRandomStates();
    actor.ActorAI->SetEnabled(true);
    if (const auto group = actor.GetComponent<SortingGroup>()) group->SetSortingLayer(InteractiveSortingLayerName);
  }
}

void FrontyardVehicleHandler::PrepareFigures() {
  const auto& riders = GetRideActors();
  for (std::size_t i = 0; i < _skeletonAnimationArray.size(); ++i) {
    const Ref<SkeletonSprite>& figure = _skeletonAnimationArray[i];
    if (!figure) continue;
    if (i >= riders.size() || !riders[i] || !riders[i]->Info) {
      figure->GetGameObject().SetActive(false);
      continue;
    }
    const Actor& rider = *riders[i];
    const ActorEvolutionData& form = rider.Info->CurrentForm();
    form.ApplyTo(*figure);
    if (form.EvolutionAnimationInfo) {
      figure->Play(0, form.EvolutionAnimationInfo->GetAnimationAsset(ActorAnimationType::Idle), true);
    }
    if (const auto worn = rider.GetCosmeticsBehaviour()) {
      if (const auto dressed = figure->GetComponent<CosmeticsBehaviour>()) {
        dressed->SetEnabled(true);
        dressed->LoadCosmeticsData(worn->GetCosmeticsIDs());
      }
    }
    figure->GetGameObject().SetActive(true);
  }
}

void FrontyardVehicleHandler::TryToPlayDeparture() {
  if (!_departing || !_finishedZoomingIn || _waitForActors > 0) return;
  _vehicleAnimation->SetSkeletonAnimationArray(_skeletonAnimationArray);
  _vehicleAnimation->PlayVehicleAnimation();
  if (_carLeaveSound) _carLeaveSound->Play(GetTransform(), _audioMixerGroup);
  _finishedZoomingIn = false;
  _socket->GetTransform().SetLocalScale(Vec3(0));
}

void FrontyardVehicleHandler::HandleVehicleGone() {
  // The shopping area opens after a fade and a load, which may well outlast the reset that clears the ride list.
  Service<VehicleRiders>().departed = GetRideActors();
  const auto fade = FadeToBlack::Instance;
  // A fade that is already running drops the request, and then no street comes to take back from the car. Nor does
  // one come over another view that came up as the car left (the book, from the shelf tapped just after the fuel
  // gauge): it would be drawn over that scene while the scene took every touch, and the car comes back instead.
  const bool sceneOver = AnotherViewIsUp();
  _streetOnItsWay = fade && !fade->InTransition() && !sceneOver;
  if (fade && !sceneOver) fade->LoadSceneWithFade(std::string(ShoppingAreaSceneName));
  CancelCalls("Reset");
  CallLater("Reset", ResetDelay);
}

void FrontyardVehicleHandler::HandleSceneLoaded(Scene& scene) {
  // The street answers back from its first frame, which comes before any press is read.
  if (scene.Name() != ShoppingAreaSceneName) return;
  _streetOnItsWay = false;
  HoldUITouches(false);
}

void FrontyardVehicleHandler::HoldUITouches(bool hold) {
  if (hold == _holdingUITouches) return;
  _holdingUITouches = hold;
  Service<Pointers>().SetEnabled(!hold);
}

void FrontyardVehicleHandler::Reset() {
  if (const Ref<Camera> camera = TownCamera()) {
    Tweens::Kill(*camera);
    camera->SetOrthographicSize(_initialCameraSize);
    const auto cameras = FindManager<Managers::MainCameraManager>();
    if (const auto controller = cameras ? cameras->MainRoomCameraController() : nullptr) {
      controller->StopTweenCamera();
      // Back at the room's own height: the zoom's, kept at the full size, would show what lies below the floor.
      const Vec3 at = camera->GetTransform().Position();
      camera->GetTransform().SetPosition({at.x, _cameraHeightBeforeTrip, at.z});
      controller->MoveCamera(GetTransform().Position().x);
    }
  }
  for (const Ref<SkeletonSprite>& figure : _skeletonAnimationArray) {
    if (!figure) continue;
    figure->GetTransform().SetLocalPosition(Vec3(0));
    figure->GetTransform().SetLocalScale(Vec3(1));
  }
  for (const Ref<Actor>& actor : GetRideActors()) {
    if (!actor) continue;
    Tweens::Kill(actor->GetTransform());
    // A rider still on its way would otherwise land in the empty car later, stuck there and counted below zero.
    StopGathering(*actor);
    ThrowActorOutFromSocket(*actor);
    actor->GetDraggable()->SetEnabled(true);
  }
  GetRideActors().clear();
  _walking.clear();
  _jumping.clear();
  _waitForActors = 0;
  _socket->GetTransform().SetLocalScale(Vec3(1));
  _finishedZoomingIn = false;
  _departing = false;
  _vehicleAnimation->ResetVehicle();
  if (const auto input = FindManager<Managers::InputManager>()) input->ToggleInputs(true, true);
  // Without a street to take over, the town has its touches back now, and the view that the car hid with its HUD:
  // nothing else would show it again, nor bring back the popups put away as the car left, which wait for the town's
  // view to be entered again. A scene that came up over the town gives the view back when it closes.
  if (!_streetOnItsWay) {
    HoldUITouches(false);
    const auto views = UIViewsHandler::Instance();
    if (views && !Scenes::Find(ShoppingAreaSceneName)) views->ShowCurrentViewAgain(true);
  }
  ListenToSocket(true);
}

void FrontyardVehicleHandler::ThrowActorOutFromSocket(Actor& actor) {
  const auto handler = actor.GetSocketHandler();
  if (!handler || !_socket->HasElement(handler.Get())) return;
  actor.GetDraggable()->BeginFall();
  if (!_socket->TryToRemove(*handler, true, false)) {
    return Log::Error("Couldn't remove actor <b>{}</b> from the socket of the {} <b>{}!", actor.Name(), "Interactable",
                      GetType().ShortName());
  }
  const float push = actor.GetTransform().Position().x - _socket->GetTransform().Position().x +
                     Random::Range(_throwActorOutFromSocketXLimits.x, _throwActorOutFromSocketXLimits.y);
  Rigidbody& body = *actor.GetRigidbody();
  body.SetSimulated(true);
  body.SetIsKinematic(false);
  body.SetVelocity({0, 0});
  body.AddForce(ActorManager::Instance()->GetDefaultDiscardingForce(push, 1));
}

}  // namespace Game
