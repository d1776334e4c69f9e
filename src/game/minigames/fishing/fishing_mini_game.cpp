/*
 * Drives the fishing as a chain of states that it announces to the rod, the reel and other
 * listeners. The end of the entrance animation, or a repeated start, leads to PrepareGO, and a
 * delay later the game is ReadyToCatch. A tap raises OnFishCaught and, after another delay,
 * ReelInFish. The reel then calls SetToGetThePrize, which adds the fuel and returns to PrepareGO.
 * A pause remembers the state it interrupts, and resuming enters it again.
 */
#include "game/minigames/fishing/fishing_mini_game.h"

#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "game/minigames/fishing/fishing_gear.h"
#include "game/minigames/mini_game_sounds.h"

namespace Game {

using namespace Engine;
using States = FishingMiniGame::States;

REGISTER_ENUM(FishingMiniGame::States, "FishingMiniGame+States", StartingUP, PrepareGO, ReadyToCatch, ReelInFish,
              GetThePrize, EndTheGame, Paused, Resumed);
REGISTER_TYPE(FishingMiniGame, "FishingMiniGame");
REGISTER_TYPE(FishingActor, "FishingActor");

void FishingMiniGame::Describe(TypeBuilder<FishingMiniGame>& type) {
  using Self = FishingMiniGame;
  type.Base<MiniGameBase>()
      .Field("_content", &Self::_content, Required)
      .Field("_screenPadRight", &Self::_screenPadRight)
      .Field("_screenPadLeft", &Self::_screenPadLeft)
      .Field("_camera", &Self::_camera, FromChildren | Required)
      .Field("_actorHolder", &Self::_actorHolder, Required)
      .Field("_delayBeforeReady", &Self::_delayBeforeReady)
      .Field("_delayBeforeReel", &Self::_delayBeforeReel)
      .Field("_gridOrigin", &Self::_gridOrigin, Required)
      .Field("_gridDistance", &Self::_gridDistance)
      .Field("_gridSize", &Self::_gridSize)
      .Property("CurrentState", &Self::CurrentState)
      .Property("FuelGained", &Self::FuelGained);
}

void FishingMiniGame::OnCreate() {
  // Set on creation because the reel and the rod subscribe through it on their first frame.
  Instance = this;
  _currentGridCell = {0, 0};
  CloseButton().GetGameObject().SetActive(false);
  PrepareActor();
}

void FishingMiniGame::PrepareActor() {
  // The pet is only a picture here, so there is nothing of a town pet's life to stop: it stays where its entrance
  // puts it, in its idle pose until then.
  if (const auto pet = _actorHolder->GetComponentInChildren<SkeletonSprite>()) pet->Play(0, "Idle", true);
}

void FishingMiniGame::OnFirstFrame() {
  RepositionContent();
  Input& input = Service<Input>();
  // Multi-touch is a setting of the shared input service, so the old value is kept for OnDestroy
  // to restore.
  _multitapEnabled = input.MultiTouchEnabled();
  input.SetMultiTouchEnabled(false);
  // The theme is the sound table's, beside the scene's music source.
  if (const auto sounds = GetComponentInChildren<MiniGameSounds>()) sounds->PlayThemeSound();
}

// Fits the scene to the screen's width. The content is placed from the right edge first, then the
// grid's columns are spread over what remains on the left. With the grid origin at x 1.5, the left
// edge at -6, a pad of 0.5 and 7 columns, each is 7 / 7 = 1 wide. The column count must not be
// zero.
void FishingMiniGame::RepositionContent() {
  const float z = _camera->GetTransform().Position().z;
  const Vec2 screen = _camera->PixelSize();
  const Vec3 right = _camera->ScreenToWorld(Vec3(screen.x, screen.y * 0.5f, -z));
  _content->SetPosition({right.x - _screenPadRight.x, right.y - _screenPadRight.y, right.z});
  const Vec3 left = _camera->ScreenToWorld(Vec3(0, screen.y * 0.5f, -z));
  _gridDistance.x = (_gridOrigin->Position().x - left.x - _screenPadLeft.x) / static_cast<float>(_gridSize.x);
}

void FishingMiniGame::StartMiniGame() {
  SetState(States::StartingUP);
  OnResetAll.Raise();
  // The first start waits for the entrance animation to call PrepareForFishing; later ones go
  // straight to it.
  if (_skipIntro) PrepareForFishing();
}

// The state is stored before the event is raised, so a listener that asks for CurrentState gets
// the new one.
void FishingMiniGame::SetState(States state) {
  _currentState = state;
  OnStatesChanged.Raise(state);
  // A game that becomes ready while paused comes back ready.
  if (state == States::ReadyToCatch) _beforePauseState = States::ReadyToCatch;
}

void FishingMiniGame::PrepareForFishing() {
  _skipIntro = true;
  SetState(States::PrepareGO);
  // A repeated call restarts the wait instead of leaving two pending. The name must match the one
  // given to CallLater.
  CancelCalls("SetToReady");
  CallLater("SetToReady", _delayBeforeReady, &FishingMiniGame::SetToReady);
}

void FishingMiniGame::SetToReady() {
  CloseButton().GetGameObject().SetActive(true);
  SetState(States::ReadyToCatch);
}

void FishingMiniGame::FishClicked() {
  if (_currentState != States::ReadyToCatch) return;
  CancelCalls("SetToReel");
  CallLater("SetToReel", _delayBeforeReel, &FishingMiniGame::SetToReel);
  // Uses the cell that GetRandomGridPointPosition drew last, so the hook lands where that call
  // placed the fish.
  OnFishCaught.Raise(Vec3(GetGridPointPosition(_currentGridCell.x, _currentGridCell.y), 0));
}

// GetThePrize lasts only while its listeners run, as PrepareGO follows in the same call.
// OnGettingPrize comes last, when the fuel is already counted.
void FishingMiniGame::SetToGetThePrize() {
  SetState(States::GetThePrize);
  PrepareForFishing();
  fuelGained += 5;
  OnGettingPrize.Raise();
}

void FishingMiniGame::SetToEndGame() {
  if (_currentState == States::EndTheGame) return;
  // Pending steps of a catch would take the game out of its end, and fishing would go on behind the end popup.
  CancelCalls("SetToReady");
  CancelCalls("SetToReel");
  ShowEndGamePopUp(fuelGained);
  SetState(States::EndTheGame);
}

// Gives the centre of a cell, counting columns leftwards and rows upwards from the origin. With a
// distance of (1, 0.82), cell (2, 1) lies 2.5 to the left and 1.5 * 0.82 = 1.23 up.
Vec2 FishingMiniGame::GetGridPointPosition(int x, int y) const {
  const Vec2 origin = _gridOrigin->Position();
  return {origin.x - (static_cast<float>(x) + 0.5f) * _gridDistance.x,
          origin.y + (static_cast<float>(y) + 0.5f) * _gridDistance.y};
}

Vec2 FishingMiniGame::GetRandomGridPointPosition() {
  _currentGridCell = {Random::Range(0, _gridSize.x), Random::Range(0, _gridSize.y)};
  return GetGridPointPosition(_currentGridCell.x, _currentGridCell.y);
}

void FishingMiniGame::HandleGamePaused() {
  _beforePauseState = _currentState;
  SetState(States::Paused);
  MiniGameBase::HandleGamePaused();
}

void FishingMiniGame::HandleGameResumed() {
  SetState(States::Resumed);
  // Listeners react as if the state were newly entered: PrepareGO, for one, readies the hook
  // again.
  SetState(_beforePauseState);
  MiniGameBase::HandleGameResumed();
}

void FishingMiniGame::OnDestroy() {
  MiniGameBase::OnDestroy();
  Service<Input>().SetMultiTouchEnabled(_multitapEnabled);
  for (const char* call : {"PrepareForFishing", "SetToReady", "SetToReel"}) CancelCalls(call);
}

void FishingActor::Describe(TypeBuilder<FishingActor>& type) {
  type.Base<Behaviour>()
      .Field("actor", &FishingActor::actor, FromChildren | Required)
      .Field("_rodAndHook", &FishingActor::_rodAndHook, Required)
      .Method("AnimationActorLanded", &FishingActor::AnimationActorLanded)
      .Method("AnimationActorStopped", &FishingActor::AnimationActorStopped);
}

void FishingActor::OnFirstFrame() { actor->Play(0, "Idle", true); }

// The rod is moved to the hand only now, because the entrance has carried the pet to its place.
void FishingActor::AnimationActorLanded() {
  _rodAndHook->SetRodPosition(*actor);
  _rodAndHook->AnimateRodShake();
}

void FishingActor::AnimationActorStopped() { FishingMiniGame::Instance->PrepareForFishing(); }

}  // namespace Game
