/*
 * Runs a lesson in three steps, each with its own pointing hand: drag the toy out, drag the pet
 * onto it, tap its mini-game button. `OnFirstFrame` picks a pet, holds the room's camera and
 * subscribes to the sidebar's buttons; after that, events of the toy and the pet lead from one
 * hand to the next, through named delayed calls. `Stop` ends it from any step, when the sidebar
 * hides or the pet leaves the toy.
 */
#include "game/stations/toys/toys_tutorial.h"

#include "engine/tween/tweens.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_camera.h"
#include "framework/rooms/room_manager.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/walking/walking_controller.h"
#include "game/minigames/timer_with_mini_game_button.h"
#include "game/stations/toys/toy.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

namespace {

Vec3 MiddleOf(const Actor& actor) { return actor.GetTransform().Position() + Vec3(0, 1, 0); }

}  // namespace

REGISTER_TYPE(ToyTutorialHint, "ToyTutorialHint");
REGISTER_TYPE(ToysTutorial, "ToysTutorial");

void ToyTutorialHint::Describe(TypeBuilder<ToyTutorialHint>& type) {
  type.Base<Behaviour>().Field("animationCurve", &ToyTutorialHint::animationCurve);
}

void ToyTutorialHint::ShowAt(Vec2 point) {
  // The tweens loop forever, so the old ones must be killed or they would pull the hand away from
  // its new place.
  Tweens::Kill(GetTransform());
  GetGameObject().SetActive(true);
  GetTransform().SetLocalPosition(point);
}

void ToyTutorialHint::Move(Vec2 from, Vec2 to, float seconds) {
  ShowAt(from);
  // Each axis has its own tween of the same length, so that the height can follow the curve while
  // x runs evenly. With the default linear curve the path is a straight line.
  Tweens::LocalMoveX(GetTransform(), to.x, seconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
  Tweens::LocalMoveY(GetTransform(), to.y, seconds).SetEase(animationCurve).SetLoops(Tween::Forever);
}

void ToyTutorialHint::Tap(Vec2 point) {
  ShowAt(point);
  Tweens::Scale(GetTransform(), PunchScale, PunchDuration).SetLoops(Tween::Forever);
}

void ToyTutorialHint::Stop() {
  Tweens::Kill(GetTransform());
  GetGameObject().SetActive(false);
}

void ToysTutorial::Describe(TypeBuilder<ToysTutorial>& type) {
  type.Base<Behaviour>()
      .Field("toysTutorial", &ToysTutorial::toysTutorial, Required)
      .Field("toysSidebar", &ToysTutorial::toysSidebar, FromSelf | Required)
      .Field("MoveTutorialHandToPosition", &ToysTutorial::MoveTutorialHandToPosition, Required)
      .Field("MovePetToToyTutorial", &ToysTutorial::MovePetToToyTutorial, Required)
      .Field("TapMiniGameButtonToyTutorial", &ToysTutorial::TapMiniGameButtonToyTutorial, Required)
      .Field("_actorSleepyState", &ToysTutorial::_actorSleepyState)
      .Field("_miniGameButtonOffset", &ToysTutorial::_miniGameButtonOffset);
}

Ref<Actor> ToysTutorial::PickActor() const {
  const auto manager = ActorManager::Instance();
  if (!manager) return nullptr;
  for (const auto& actor : manager->LoadedUnlockedActors()) {
    // A pet outside any socket is the first choice, as nothing has to be disturbed for it.
    if (!actor->InSocket()) return actor;
  }
  // Here every candidate sits in a socket. Sleepy ones are passed over, and the first that its
  // socket lets go is taken, so picking can change the scene although the method is const.
  for (const auto& actor : manager->LoadedUnlockedActors()) {
    if (actor->GetActorStates()->CurrentState == _actorSleepyState) continue;
    if (actor->GetSocketHandler()->DiscardFromCurrentSocket(true)) return actor;
  }
  return nullptr;
}

void ToysTutorial::OnFirstFrame() {
  const std::vector<std::string> unlocked = toysSidebar->Catalogue().UnlockedIds();
  // Two unlocked toys, or none, mean no tutorial.
  if (unlocked.size() != 1 || toysTutorial->Value()) return;
  _actor = PickActor();
  if (!_actor) return;
  // Set only once a pet is found, so a visit without one leaves the tutorial for later. One that
  // is broken off after this doesn't come again.
  toysTutorial->SetValue(true);

  Ref<Transform> source;
  for (const auto& button : toysSidebar->Buttons()) {
    button->OnStartedButtonDrag.Subscribe(this, &ToysTutorial::HandleDragStarted);
    button->OnEndedButtonDrag.Subscribe(this, &ToysTutorial::HandleDragEnded);
    if (button->GetSidebarButtonData()->id == unlocked.front()) source = button->GetTransform();
  }
  toysSidebar->OnHidden.Subscribe(this, &ToysTutorial::Stop);
  toysSidebar->IsTutorialMode = true;

  const auto camera = FindManager<MainCameraManager>()->MainRoomCameraController();
  camera->StopTweenCamera();
  camera->MoveCamera(_actor->GetTransform().Position().x);
  _room = FindManager<RoomManager>()->CurrentRoom()->GetRoom();
  _room->GetSlideSettings().SlideOnX = false;
  // Only the y setting is remembered; `FreeCamera` puts it back and turns sliding on x on.
  _slidOnY = std::exchange(_room->GetSlideSettings().SlideOnY, false);

  // It would run out of a view that can't follow it.
  _actor->ActorAI->StopRoaming();
  // A drag that starts within these 1.7 seconds turns the AI off sooner, in `HandleDragStarted`.
  CallLater("TurnOffActorAi", AiDisabledDelay, [this] { _actor->ActorAI->SetEnabled(false); });
  _actor->GetActorStates()->SwitchToMiniGameState(unlocked.front());
  CallLater("PointAtActor", MenuToToyTweenDelay, [this, source] {
    ToyTutorialHint& hand = *MoveTutorialHandToPosition;
    // Positions are read when the call runs, not when it is scheduled. A pet at canvas x 400 gives
    // a target at x 250.
    const Vec2 beside = hand.FromWorld(MiddleOf(*_actor)) - Vec2(ActorPositionOffset, 0);
    hand.Move(hand.FromWorld(source->Position()), beside, MenuToToyTweenDuration);
  });
}

void ToysTutorial::HandleDragStarted(Toy& toy) {
  _actor->ActorAI->SetEnabled(false);
  // The exchange stores the toy and also tells whether it is the one from the last drag; if so,
  // its events are already subscribed and must not be subscribed twice.
  if (std::exchange(_toy, &toy) == &toy) return;
  toy.OnActorReceived.Subscribe(this, &ToysTutorial::PointAtMiniGame);
  toy.OnActorRemoved.Subscribe(this, &ToysTutorial::Stop);
}

void ToysTutorial::HandleDragEnded(Toy& toy) {
  // A drag that ends within the first 0.25 seconds would otherwise be followed by the hand that
  // asks for it.
  CancelCalls("PointAtActor");
  MoveTutorialHandToPosition->Stop();
  // With a pet already in the socket the second step has nothing to show; `PointAtMiniGame` leads
  // on from the toy's own event.
  if (toy.actorSocket->IsFull()) return;
  CallLater("StartMovePetToToyTutorial", ToyToActorDelay, [this] {
    ToyTutorialHint& hand = *MovePetToToyTutorial;
    hand.Move(hand.FromWorld(MiddleOf(*_actor)), hand.FromWorld(_toy->GetTransform().Position()),
              MenuToToyTweenDuration);
    _actor->GetDraggable()->onPointerDown.Subscribe(this, [this] { MovePetToToyTutorial->Stop(); });
  });
}

void ToysTutorial::PointAtMiniGame() {
  // The pet can be seated before the half second of `HandleDragEnded` is over, and the second hand
  // would then appear too late.
  CancelCalls("StartMovePetToToyTutorial");
  MovePetToToyTutorial->Stop();
  // Once a toy that was let go in the air has landed. Starting the game takes the pet off, which ends the tutorial.
  CallLater("PointAtMiniGame", ToyToActorDelay, [this] {
    ToyTutorialHint& hand = *TapMiniGameButtonToyTutorial;
    // With the default offset, a timer at canvas (200, 300) puts the hand at (182, 401).
    hand.Tap(hand.FromWorld(_toy->timerWithMiniGameButton->GetTransform().Position()) + _miniGameButtonOffset);
  });
}

void ToysTutorial::Stop() {
  // Pending calls go first: one could show a hand again, or turn the pet's AI off after it is
  // turned on below.
  CancelAllCalls();
  for (const auto& hint : {MoveTutorialHandToPosition, MovePetToToyTutorial, TapMiniGameButtonToyTutorial})
    hint->Stop();
  for (const auto& button : toysSidebar->Buttons()) {
    button->OnStartedButtonDrag.UnsubscribeAll(this);
    button->OnEndedButtonDrag.UnsubscribeAll(this);
  }
  toysSidebar->OnHidden.UnsubscribeAll(this);
  if (_toy) {
    _toy->OnActorReceived.UnsubscribeAll(this);
    _toy->OnActorRemoved.UnsubscribeAll(this);
  }
  if (_actor) {
    _actor->GetDraggable()->onPointerDown.UnsubscribeAll(this);
    // A pet that isn't on the floor keeps its AI as it is.
    if (_actor->IsOnFloor()) _actor->ActorAI->SetEnabled(true);
  }
  toysSidebar->IsTutorialMode = false;
  FreeCamera();
}

void ToysTutorial::FreeCamera() {
  // Emptying `_room` makes a second call do nothing, so `OnDestroy` after `Stop` doesn't overwrite
  // the room's settings again.
  if (const auto room = std::exchange(_room, nullptr))
    room->GetSlideSettings() = {.SlideOnX = true, .SlideOnY = _slidOnY};
}

}  // namespace Game
