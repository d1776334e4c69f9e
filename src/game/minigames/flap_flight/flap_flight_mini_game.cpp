/*
 * Runs one flight, from the choice of pet to the fuel it earns. StartMiniGame opens the first
 * selection popup, and the popups answer through the UIPopupClose calls and ActorInitialize, which
 * lead to PrepareStart and its wait for a tap. That tap reaches StartGame; from then on the
 * flyer's events raise the score and report the crash, and HandleGameQuit turns the score into
 * fuel. _gameCanStart, _isGameOn and _crashed decide what a tap or a resume may do at each stage.
 */
#include "game/minigames/flap_flight/flap_flight_mini_game.h"

#include "game/ui/popups/popup_open.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(FlapFlightMiniGame, "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightMiniGame");

void FlapFlightMiniGame::Describe(TypeBuilder<FlapFlightMiniGame>& type) {
  using Self = FlapFlightMiniGame;
  // _tapHint is the one field not marked Required, which is why its uses test it for null first.
  type.Base<MiniGameBase>()
      .Field("ActorController", &Self::ActorController, Required)
      .Field("ActorGO", &Self::ActorGO, Required)
      .Field("ObstaceGenerator", &Self::ObstaceGenerator, Required)
      .Field("TapOnScreen", &Self::TapOnScreen, Required)
      .Field("Background", &Self::Background, Required)
      .Field("ScoreText", &Self::ScoreText, Required)
      .Field("_tapHint", &Self::_tapHint)
      .Property("IsGameOn", &Self::IsGameOn)
      .Property("Crashed", &Self::Crashed)
      .Property("Score", &Self::Score)
      .Property("FuelGained", &Self::FuelGained)
      .Property("HasTransport", &Self::HasTransport);
}

void FlapFlightMiniGame::OnCreate() {
  ActorController->OnEndGame.Subscribe(this, &FlapFlightMiniGame::ActorController_OnEndGame);
  ActorController->OnPassedObstacle.Subscribe(this, &FlapFlightMiniGame::ActorController_OnPassedObstacle);
  // The pet has no skeleton data yet; ActorInitialize sets it and then shows the pet.
  ActorGO->SetActive(false);
  if (_tapHint) _tapHint->SetActive(false);
}

void FlapFlightMiniGame::StartMiniGame() {
  FlapFlightAudio::Instance->PlayThemeSound();
  UIPopupOpenActor();
}

void FlapFlightMiniGame::ShowSelection(std::string_view name) {
  // Stored before the test, so a failed lookup leaves popup null and the later Hide calls are
  // skipped.
  popup = TryGetPopup(name);
  if (!popup) return Log::Warning("{} Could not find the popup {}!", GetType().Name(), name);
  popup->Show();
}

void FlapFlightMiniGame::UIPopupOpenActor() { ShowSelection(SelectActorPopUpName); }

// Pass true for a pet that needs a ride: its popup follows SelectionStepDelay (0.2 s) later. With
// false the caller must go on to ActorInitialize itself.
void FlapFlightMiniGame::UIPopupCloseActor(bool withNextPopupCall) {
  if (popup) popup->Hide();
  if (withNextPopupCall)
    CallLater("UIPopupOpenTransport", SelectionStepDelay, &FlapFlightMiniGame::UIPopupOpenTransport);
}

void FlapFlightMiniGame::UIPopupOpenTransport() {
  CancelCalls("UIPopupOpenTransport");
  ShowSelection(SelectTransportPopUpName);
}

void FlapFlightMiniGame::UIPopupCloseTransport() {
  if (popup) popup->Hide();
  _gameCanStart = true;
  ActorInitialize(true);
}

// Both ways through the selection meet here, with or without a ride.
void FlapFlightMiniGame::ActorInitialize(bool withTransportation) {
  _gameCanStart = true;
  if (withTransportation && TransportationBase) {
    Transform& socket = *ActorController->SocketForTransportation;
    // The socket has to be the parent from the start, because the ride looks for the flyer among
    // its parents in its own OnCreate.
    Instantiate(*TransportationBase, Placement{.parent = &socket, .position = socket.Position()});
  }
  ActorController->Skeleton->SetData(ActorSkeletonData, ActorSkin);
  ActorController->Skeleton->Play(0, "InAir", true);
  ActorGO->SetActive(true);
  CallLater("PrepareStart", SelectionStepDelay, &FlapFlightMiniGame::PrepareStart);
}

void FlapFlightMiniGame::PrepareStart() {
  CancelCalls("PrepareStart");
  _isGameEnded = false;
  // Dropping an earlier subscription first keeps a repeated call from making one tap count twice.
  TapOnScreen->OnTouchTap.UnsubscribeAll(this);
  TapOnScreen->OnTouchTap.Subscribe(this, &FlapFlightMiniGame::OnTouchTapStart);
  if (_tapHint) _tapHint->SetActive(true);
}

void FlapFlightMiniGame::OnTouchTapStart(Vec2) {
  // The tap is used up even when the next line turns it down. One made during a pause is not lost
  // for good, as HandleGameResumed starts the flight by itself.
  TapOnScreen->OnTouchTap.UnsubscribeAll(this);
  if (_isGameOn || GamePaused() || !_gameCanStart) return;
  _isGameOn = true;
  StartGame();
}

void FlapFlightMiniGame::StartGame() {
  _isGameOn = true;
  if (_tapHint) _tapHint->SetActive(false);
  ActorController->EnableGravity();
  Background->StartGenerating();
  ObstaceGenerator->StartGenerating();
  FlapFlightAudio::Instance->PlayPopUpFromHoleSound();
}

void FlapFlightMiniGame::ActorController_OnPassedObstacle() {
  ++_score;
  UpdateScoreUI();
}

void FlapFlightMiniGame::UpdateScoreUI() { ScoreText->SetText(std::to_string(_score)); }

void FlapFlightMiniGame::ActorController_OnEndGame() {
  // Unsubscribed first, so that a second hit during the death animation can't end the flight
  // again.
  ActorController->OnEndGame.UnsubscribeAll(this);
  if (TransportationAreWings) {
    ActorController->CallDeathAnimationWings();
  } else {
    ActorController->CallDeathAnimation();
  }
  ObstaceGenerator->StopGenerating();
  Background->PauseGenerating();
  _isGameOn = false;
  _crashed = true;
  // The end popup waits 1.5 s, which leaves time for the death animation.
  CallLater("HandleGameQuit", EndPopupDelay, &FlapFlightMiniGame::HandleGameQuit);
  FlapFlightAudio::Instance->PlayGameOverSound();
}

void FlapFlightMiniGame::HandleGameQuit() {
  // A quit from the pause popup can come while the crash's own call is still pending: both end here, and the pending
  // one must neither run later nor add the score a second time.
  CancelCalls("HandleGameQuit");
  if (popup) popup->Hide();
  // exchange returns the old flag, so the first call alone pays: 7 gaps at 5 fuel give 35, and a
  // second call adds nothing.
  if (!std::exchange(_scorePaid, true)) fuelGained += _score * FuelRewardedPerObstacle;
  ShowEndGamePopUp(fuelGained);
}

void FlapFlightMiniGame::HandleGamePaused() {
  MiniGameBase::HandleGamePaused();
  StopGeneratingItems();
}

void FlapFlightMiniGame::StopGeneratingItems() {
  ActorController->DisableGravity();
  Background->PauseGenerating();
  ObstaceGenerator->StopGenerating();
}

// Before a pet is ready a resume starts nothing. Once one is, a resume also stands in for the
// first tap.
void FlapFlightMiniGame::HandleGameResumed() {
  MiniGameBase::HandleGameResumed();
  // After a crash the flight is over: a resume before its end popup has come must not start another one behind it.
  if (_crashed) return;
  if (!_isGameOn) {
    if (!_gameCanStart) return;
    StartGame();
  }
  StartGenerateItems();
}

void FlapFlightMiniGame::StartGenerateItems() {
  ActorController->EnableGravity();
  Background->ResumeGenerating();
  ObstaceGenerator->ResumeGenerating();
}

void FlapFlightMiniGame::OnDestroy() {
  MiniGameBase::OnDestroy();
  CancelCalls("PrepareStart");
  // The scene's other objects may have been destroyed before this one, hence the test of each
  // reference.
  if (ObstaceGenerator) ObstaceGenerator->StopGenerating();
  if (Background) Background->StopGenerating();
  _isGameOn = false;
  _isGameEnded = true;
  if (TapOnScreen) TapOnScreen->OnTouchTap.UnsubscribeAll(this);
  if (ActorController) {
    ActorController->OnEndGame.UnsubscribeAll(this);
    ActorController->OnPassedObstacle.UnsubscribeAll(this);
  }
}

}  // namespace Game
