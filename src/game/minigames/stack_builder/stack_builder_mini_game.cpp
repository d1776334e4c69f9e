/*
 * Runs a tower-stacking game in which claws carry boxes past and a tap lets one fall. CreateBox
 * reschedules itself, a tap releases a box, and the box's collision events decide the rest: the
 * first ground hit lays the foundation, a hit on the tower may add a floor, and a later ground hit
 * ends the game. Boxes move from _movingStackBoxes to _placedStackBoxes as they land, and the last
 * entry there is the top that aiming and measuring refer to. A roof starts the camera glide, whose
 * end opens a popup; GoToNextLevel then clears the board and starts again.
 */
#include "game/minigames/stack_builder/stack_builder_mini_game.h"

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/core/app/aplication_events.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/utility/scene/camera_extensions.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/minigames/popups/mini_game_end_level_pop_up.h"

namespace Game {

using namespace Engine;
using Framework::CameraExtensions::LeftEdgeOfScreen;
using Framework::CameraExtensions::RightEdgeOfScreen;
using Framework::Core::Managers::AplicationEvents;

namespace {

/// The tap finds the moving box nearest the top of the tower within this.
constexpr float FarAway = 100;
/// The holder stays this far below the top box.
constexpr float HolderBelowTop = 0.5f;
constexpr float HolderRiseSeconds = 1, ComboLabelSeconds = 1, NextLevelDelay = 1;

// The list must not be empty, as no index would be valid. The result refers into the list itself,
// so it is good only as long as the list is left alone.
template <class T>
const Ref<T>& AnyOf(const std::vector<Ref<T>>& list) {
  return list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

REGISTER_TYPE(StackBuilderMiniGame, "Pelkar.Vostrel.StackBuilder.StackBuilderMiniGame");
REGISTER_TYPE(StackBuilderComboUI, "Pelkar.Vostrel.StackBuilder.StackBuilderComboUI");

void StackBuilderLevelInfo::Describe(TypeBuilder<StackBuilderLevelInfo>& type) {
  type.Field("requiredFloors", &StackBuilderLevelInfo::requiredFloors)
      .Field("buildingBoxes", &StackBuilderLevelInfo::buildingBoxes);
}

void StackBuilderMiniGame::Describe(TypeBuilder<StackBuilderMiniGame>& type) {
  using Self = StackBuilderMiniGame;
  type.Base<MiniGameBase>()
      .Field("levelInfos", &Self::levelInfos)
      .Field("capstones", &Self::capstones)
      .Field("_clawTemplate", &Self::_clawTemplate, Required)
      .Field("movingItemsHolder", &Self::movingItemsHolder, Required)
      .Field("tapOnScreen", &Self::tapOnScreen, Required)
      .Field("miniGameCamera", &Self::miniGameCamera, FromChildren | Required)
      .Field("movingItemsHandler", &Self::movingItemsHandler, Required)
      .Field("rotateBlock", &Self::rotateBlock, Required)
      .Field("buildingsText", &Self::buildingsText, Required)
      .Field("populationText", &Self::populationText, Required)
      .Field("comboCounterText", &Self::comboCounterText, Required)
      .Property("CurrentLevel", &Self::CurrentLevel)
      .Property("PlacedBuildings", &Self::PlacedBuildings)
      .Property("Population", &Self::Population)
      .Property("PerfectInARow", &Self::PerfectInARow)
      .Property("StackHeight", &Self::StackHeight)
      .Property("MovingBoxes", &Self::MovingBoxes)
      .Property("ComboFill", &Self::UpdateComboBarScale)
      .Property("AimOffset", &Self::AimOffset)
      .Property("LevelFinishing", &Self::LevelFinishing);
}

// Runs again for every level and restart, so the focus events are subscribed behind a flag that
// lets it happen once. The holder and camera positions recorded here are the ones GoToNextLevel
// puts back, and the camera height is also where the final glide ends.
void StackBuilderMiniGame::StartMiniGame() {
  if (!std::exchange(_subscribedToFocus, true)) {
    AplicationEvents::Instance().OnUnfocus.Subscribe(this, &StackBuilderMiniGame::Instance_OnUnfocus);
    AplicationEvents::Instance().OnFocus.Subscribe(this, &StackBuilderMiniGame::Instance_OnFocus);
  }
  _currentLevel = Preferences::GetInt(MiniGameEndPopup::CurrentLevelKey, 0);
  // A level that the list no longer has, left by an older or a longer list, would be read past its end.
  if (_currentLevel < 0 || _currentLevel >= static_cast<int>(levelInfos.size())) _currentLevel = 0;
  StackBuilderSoundsPlayer::Instance->PlayThemeSound();
  _movingItemsOriginalPosition = movingItemsHolder->Position();
  _mainCameraOriginalPosition = miniGameCamera->GetTransform().Position();
  CreateBox();
  EnableInput();
  comboCounterText->SetColor(comboCounterText->GetColor().WithAlpha(0));
  UpdateUI();
  movingItemsHandler->leftXPosition = LeftEdgeOfScreen(*miniGameCamera);
  movingItemsHandler->rightXPosition = RightEdgeOfScreen(*miniGameCamera);
  OnGameBegin.Raise();
  _dailyManager = Framework::Core::Managers::FindManager<DailyManager>();
}

void StackBuilderMiniGame::CreateBox() {
  // A direct call would otherwise leave the earlier scheduled one pending, and two chains of boxes
  // would run side by side.
  CancelCalls("CreateBox");
  const Ref<MoveItemOnScreen> claw = Instantiate(*_clawTemplate, movingItemsHolder.Get());
  Transform& hinge = claw->GetTransform();
  _claws.emplace_back(claw->GetGameObject());
  // The claw is placed at the right edge and its height set before Initialize, which records the
  // current position as the start of the trip and takes the left edge as its target.
  hinge.SetPosition(Vec3(RightEdgeOfScreen(*miniGameCamera), hinge.Position().y, 0));
  hinge.SetLocalPosition(Vec3(hinge.LocalPosition().x, HingeLocalY, 0));
  claw->Initialize({LeftEdgeOfScreen(*miniGameCamera), hinge.Position().y});
  claw->OnItemReachedFinalPosition.Subscribe(this, &StackBuilderMiniGame::MovingItem_OnItemReachedFinalPosition);

  const Ref<GameObject> boxObject = CreateBoxInstance();
  boxObject->GetTransform().SetParent(hinge, false);
  boxObject->GetTransform().SetLocalPosition(Vec3(0, StackBoxLocalY, 0));
  const Ref<StackBox> box = boxObject->GetComponent<StackBox>();
  box->OnHitStackBox.Subscribe(this, &StackBuilderMiniGame::CurrentBox_OnHitStackBox);
  box->OnHitGround.Subscribe(this, &StackBuilderMiniGame::CurrentBox_OnHitGround);
  // New boxes go to the back, so the front of the list is the oldest, which the first drop relies
  // on.
  _movingStackBoxes.push_back(box);
  CallLater("CreateBox", CreateBoxesInterval, &StackBuilderMiniGame::CreateBox);
}

// The roof is chosen when a box is created, not when it lands. With 3 required floors, boxes made
// at 0 or 1 placed are ordinary and those made from 2 on are roofs. An ordinary box already in the
// air at that moment can still land as a third floor, hence the test with >= and not ==. The level
// index must be valid, since at() throws otherwise.
Ref<GameObject> StackBuilderMiniGame::CreateBoxInstance() {
  const StackBuilderLevelInfo& level = levelInfos.at(_currentLevel);
  const bool roof = _placedBuildingsCounter >= level.requiredFloors - 1;
  const Ref<StackBox>& original = AnyOf(roof ? capstones : level.buildingBoxes);
  return Instantiate(original->GetGameObject());
}

// Before the foundation stands there is no top to measure from, so the oldest box is dropped.
// Afterwards the box nearest the top is taken, in both x and y. If that one is already falling the
// tap does nothing, even when another box still hangs.
void StackBuilderMiniGame::TapOnScreen_OnTouchTap(Vec2) {
  if (_placedStackBoxes.empty()) {
    if (_movingStackBoxes.empty()) return;
    StackBox& oldest = *_movingStackBoxes.front();
    oldest.GetTransform().SetParent(GetTransform());
    oldest.Release();
    return;
  }
  const Vec3 top = _placedStackBoxes.back()->GetTransform().Position();
  Ref<StackBox> nearest;
  float best = FarAway;
  for (const auto& box : _movingStackBoxes) {
    if (!box) continue;
    const float distance = glm::length(box->GetTransform().Position() - top);
    if (distance < best) std::tie(nearest, best) = std::pair(box, distance);
  }
  if (!nearest || nearest->WasReleased()) return;
  // Off its claw, so that it falls straight down rather than being carried along while it drops.
  nearest->GetTransform().SetParent(GetTransform());
  nearest->Release();
}

// Looks at the first unreleased box in the list, which need not be the nearest one that a tap
// would pick, and measures x only: a box at -0.5 over a top at 1 gives 1.5.
float StackBuilderMiniGame::AimOffset() const {
  const auto hanging =
      std::ranges::find_if(_movingStackBoxes, [](const auto& box) { return box && !box->WasReleased(); });
  if (hanging == _movingStackBoxes.end()) return FarAway;
  const float target = _placedStackBoxes.empty() ? miniGameCamera->GetTransform().Position().x
                                                 : _placedStackBoxes.back()->GetTransform().Position().x;
  return std::abs((*hanging)->GetTransform().Position().x - target);
}

void StackBuilderMiniGame::MovingItem_OnItemReachedFinalPosition(MoveItemOnScreen& mover) {
  // A box found under the claw was not dropped, since a drop moves it to another parent. It leaves
  // the list before it is destroyed together with the claw.
  if (const auto box = mover.GetComponentInChildren<StackBox>()) std::erase(_movingStackBoxes, box);
  mover.OnItemReachedFinalPosition.UnsubscribeAll(this);
  Destroy(mover.GetGameObject());
}

void StackBuilderMiniGame::Unsubscribe(StackBox& box) {
  box.OnHitStackBox.UnsubscribeAll(this);
  box.OnHitGround.UnsubscribeAll(this);
}

void StackBuilderMiniGame::CurrentBox_OnHitGround(StackBox& box) {
  StackBuilderSoundsPlayer::Instance->PlayBuildingLandsSound();
  // Both events go, because a box reports every contact with the ground and a second touch by the
  // foundation would otherwise count as a miss.
  Unsubscribe(box);
  if (_firstBoxHitGround) {
    box.GetTransform().SetParent(*movingItemsHolder);
    ShowEndGamePopUp(fuelGained);
    EndMiniGame();
    return;
  }
  // The foundation counts as one floor and one inhabitant but earns no fuel and does not touch the
  // count of perfect boxes.
  ++_placedBuildingsCounter;
  ++_populationCounter;
  std::erase(_movingStackBoxes, Ref(&box));
  _placedStackBoxes.emplace_back(box);
  if (!box.IsRoof()) movingItemsHandler->ParachuteActorsToBuilding(box.GetGameObject(), *movingItemsHolder, 1);
  _firstBoxHitGround = true;
  EnableInput();
  box.DisableRigidBody();
  UpdateUI();
}

// Handles a box's first contact with another box. The box joins the tower list before its offset
// is judged, because the measurement compares the last two entries. An offset of 0.7 or more
// returns early: the box stays in the list with its body still live, but no floor is counted.
void StackBuilderMiniGame::CurrentBox_OnHitStackBox(StackBox& box) {
  // Two boxes that meet in the air before the foundation stands have no tower to land on.
  if (!_firstBoxHitGround || _placedStackBoxes.empty()) return;
  StackBuilderSoundsPlayer::Instance->PlayBuildingLandsSound();
  // The ground event stays subscribed, so a box that slides off the tower and reaches the ground
  // still ends the game.
  box.OnHitStackBox.UnsubscribeAll(this);
  StackBox& below = *_placedStackBoxes.back();
  // Each box becomes a child of the one below, so turning the foundation sways the whole tower.
  // That is why only the second entry has to start the rotation.
  box.GetTransform().SetParent(below.GetTransform());
  _placedStackBoxes.emplace_back(box);
  std::erase(_movingStackBoxes, Ref(&box));
  box.GetTransform().SetRotation(below.GetTransform().Rotation());
  if (_placedStackBoxes.size() == 2) rotateBlock->StartRotating(_placedStackBoxes.front()->GetTransform());
  // Runs at 2, 4, 6 and so on entries, counting boxes that landed too far off as well.
  if (_placedStackBoxes.size() % ItemsPerChangingBackground == 0) movingItemsHandler->CreateNextMovingItem();
  TweenMovableItems();
  if (CalculateDistanceToLastPlacedBox(box) >= MinDistanceBeforeBoxFalls) return;

  box.DisableRigidBody();
  ++_placedBuildingsCounter;
  // No more boxes are made once the roof is on. The roof counts as a floor but brings no fuel or
  // inhabitants.
  if (box.IsRoof()) {
    CancelCalls("CreateBox");
    TweenMainCameraToFinalPosition();
  } else {
    ParachuteActors(box);
  }
  if (_dailyManager && _dailyManager->EnableDailyChallenges)
    _dailyManager->GetReachMiniGamePointsDailyChallenge().AddToCurrent(_placedBuildingsCounter);
  UpdateUI();
  // The box below may have landed too far off and kept its live body; with a floor now resting on
  // it, it is fixed as well.
  _placedStackBoxes[_placedStackBoxes.size() - 2]->DisableRigidBody();
}

// Needs box to be the last entry with another one under it. With a single entry the index would
// wrap round and at() would throw.
float StackBuilderMiniGame::CalculateDistanceToLastPlacedBox(const StackBox& box) const {
  const StackBox& below = *_placedStackBoxes.at(_placedStackBoxes.size() - 2);
  return std::abs(box.GetTransform().Position().x - below.GetTransform().Position().x);
}

bool StackBuilderMiniGame::IsBoxPerfectlyPositioned(const StackBox& box) {
  const bool perfect = CalculateDistanceToLastPlacedBox(box) < PerfectPositioningOffset;
  _perfectPositionedBoxesCounter = perfect ? _perfectPositionedBoxesCounter + 1 : 0;
  return perfect;
}

// An ordinary floor earns 5 fuel and one inhabitant. A perfect one earns 10 on top of the 5 and
// brings two, or three from the third perfect floor in a row. Three perfect floors running
// therefore give 45 fuel and 7 inhabitants.
void StackBuilderMiniGame::ParachuteActors(StackBox& box) {
  int actors = 1;
  if (IsBoxPerfectlyPositioned(box)) {
    AnimateComboCounter();
    fuelGained += FuelGainedForPlacingStackbox * PerfectPositionedFuelMultiplier;
    actors = _perfectPositionedBoxesCounter >= RequiredBoxesForCombo ? 3 : 2;
  }
  fuelGained += FuelGainedForPlacingStackbox;
  _populationCounter += actors;
  movingItemsHandler->ParachuteActorsToBuilding(_placedStackBoxes.back()->GetGameObject(), *movingItemsHolder, actors);
}

// The holder follows the top of the tower: with the top box at a height of 4 it rises to 3.5 in
// one second, and the claws, being its children, go with it.
void StackBuilderMiniGame::TweenMovableItems() {
  const float y = _placedStackBoxes.back()->GetTransform().Position().y - HolderBelowTop;
  _moveItemsHolderTween = Tweens::MoveY(*movingItemsHolder, y, HolderRiseSeconds)
                              .SetEase(Ease::Linear)
                              .OnComplete(this, &StackBuilderMiniGame::MoveItemsHolderTween_OnComplete);
}

void StackBuilderMiniGame::MoveItemsHolderTween_OnComplete() {
  _moveItemsHolderTween.ClearOnComplete();
  EnableInput();
}

// One perfect floor fills a third of the bar, two fill two thirds, and three or more fill it; the
// cap keeps longer rows at 1.
float StackBuilderMiniGame::UpdateComboBarScale() const {
  if (_perfectPositionedBoxesCounter == 0) return 0;
  return std::min(static_cast<float>(_perfectPositionedBoxesCounter) / RequiredBoxesForCombo, 1.0f);
}

void StackBuilderMiniGame::UpdateUI() {
  buildingsText->SetText(std::to_string(_placedBuildingsCounter));
  populationText->SetText(std::to_string(_populationCounter));
  OnComboBarUIUpdate.Raise(UpdateComboBarScale());
}

// The label rises by 30 while it fades, both over one second. The end of the fade takes the 30
// back, so that the next label starts from the same place and does not creep upwards.
void StackBuilderMiniGame::AnimateComboCounter() {
  Transform& label = comboCounterText->GetTransform();
  comboCounterText->SetColor(comboCounterText->GetColor().WithAlpha(1));
  comboCounterText->SetText(std::to_string(_perfectPositionedBoxesCounter) + "x");
  Tweens::LocalMoveY(label, label.LocalPosition().y + ComboTextTweenOffset, ComboLabelSeconds);
  Tweens::Fade(*comboCounterText, 0, ComboLabelSeconds).OnComplete(this, [this] {
    Transform& moved = comboCounterText->GetTransform();
    moved.SetLocalPosition(Vec3(moved.LocalPosition().x, moved.LocalPosition().y - ComboTextTweenOffset, 0));
  });
}

void StackBuilderMiniGame::TweenMainCameraToFinalPosition() {
  _cameraTween =
      Tweens::MoveY(miniGameCamera->GetTransform(), _mainCameraOriginalPosition.y, MiniGameCameraTweenDuration)
          .OnComplete(this, &StackBuilderMiniGame::MiniGameCamera_TweenToFinalPositionComplete);
  DisableInput();
}

// With three levels, indexes 0 and 1 open the end-of-level popup and index 2 ends the game.
void StackBuilderMiniGame::MiniGameCamera_TweenToFinalPositionComplete() {
  StackBuilderSoundsPlayer::Instance->PlayEndGameBuildingRisingUpSound();
  if (_currentLevel < static_cast<int>(levelInfos.size()) - 1) return ShowEndLevelPopUp(fuelGained);
  ShowEndGamePopUp(fuelGained);
  EndMiniGame();
}

// A quit can arrive while the camera is still gliding, so the glide is stopped along with opening
// the popup.
void StackBuilderMiniGame::ShowEndGamePopUp(int fuelAmountWon) {
  MiniGameBase::ShowEndGamePopUp(fuelAmountWon);
  _cameraTween.Kill();
}

void StackBuilderMiniGame::ShowEndLevelPopUp(int fuelAmountWon) {
  MiniGameBase::ShowEndLevelPopUp(fuelAmountWon);
  _cameraTween.Kill();
}

void StackBuilderMiniGame::MiniGameEndLevelPopUp_OnDestroyPopup(Framework::Core::PopupBase& popup) {
  MiniGameBase::MiniGameEndLevelPopUp_OnDestroyPopup(popup);
  if (MiniGameEndLevelPopUp::TakeClosedByPlayButton()) GoToNextLevel();
}

// The holder and camera go back to their recorded positions before StartMiniGame runs, because it
// records them afresh and would otherwise take the raised positions as the originals. The new
// level is handed over through the preferences, which StartMiniGame reads after the delay.
void StackBuilderMiniGame::GoToNextLevel() {
  coinsGained = fuelGained = 0;
  rotateBlock->StopRotating();
  DestroyHingeInstances();
  DestroyMovingStackBoxes();
  DestroyPlacedStackBoxes();
  _perfectPositionedBoxesCounter = _placedBuildingsCounter = _populationCounter = 0;
  _firstBoxHitGround = false;
  movingItemsHolder->SetPosition(_movingItemsOriginalPosition);
  miniGameCamera->GetTransform().SetPosition(_mainCameraOriginalPosition);
  movingItemsHandler->ResetMovingItemsCounter();
  Preferences::SetInt(MiniGameEndPopup::CurrentLevelKey, ++_currentLevel);
  CallLater("StartMiniGame", NextLevelDelay, &StackBuilderMiniGame::StartMiniGame);
}

void StackBuilderMiniGame::DestroyHingeInstances() {
  for (const auto& claw : _claws) {
    // Claws that finished their trip were destroyed earlier but are still listed here, so empty
    // references are expected.
    if (!claw) continue;
    if (const auto mover = claw->GetComponentInChildren<MoveItemOnScreen>()) mover->StopMoving();
    Destroy(*claw);
  }
  _claws.clear();
}

void StackBuilderMiniGame::DestroyMovingStackBoxes() {
  for (const auto& box : _movingStackBoxes) {
    if (box) Destroy(box->GetGameObject());
  }
  _movingStackBoxes.clear();
}

void StackBuilderMiniGame::DestroyPlacedStackBoxes() {
  for (const auto& box : _placedStackBoxes) {
    if (box) Destroy(box->GetGameObject());
  }
  _placedStackBoxes.clear();
}

// The holder tween loses its completion handler before it is killed, as that handler would turn
// input on again. Boxes are unsubscribed before the moving list is cleared, so one still falling
// can no longer change the score. The placed list is kept, and StackHeight goes on reporting the
// tower.
void StackBuilderMiniGame::EndMiniGame() {
  if (_moveItemsHolderTween) {
    _moveItemsHolderTween.ClearOnComplete();
    _moveItemsHolderTween.Kill();
  }
  DisableInput();
  CancelCalls("CreateBox");
  movingItemsHandler->StopTweens();
  movingItemsHandler->DestroyMovingItems();
  rotateBlock->StopRotating();
  for (const auto* list : {&_movingStackBoxes, &_placedStackBoxes}) {
    for (const auto& box : *list) {
      if (box) Unsubscribe(*box);
    }
  }
  _movingStackBoxes.clear();
  _claws.clear();
}

void StackBuilderMiniGame::RestartMiniGame() {
  _placedStackBoxes.clear();
  EndMiniGame();
  StartMiniGame();
}

void StackBuilderMiniGame::HandleGamePaused() {
  MiniGameBase::HandleGamePaused();
  DisableInput();
}

void StackBuilderMiniGame::HandleGameResumed() {
  MiniGameBase::HandleGameResumed();
  EnableInput();
}

void StackBuilderMiniGame::HandleGameQuit() {
  EndMiniGame();
  ShowEndGamePopUp(fuelGained);
}

// Called from several places, often with input already on. Dropping the old subscription first
// keeps one handler, so a tap is not processed twice.
void StackBuilderMiniGame::EnableInput() {
  tapOnScreen->Tapable = true;
  tapOnScreen->OnTouchTap.UnsubscribeAll(this);
  tapOnScreen->OnTouchTap.Subscribe(this, &StackBuilderMiniGame::TapOnScreen_OnTouchTap);
}

void StackBuilderMiniGame::DisableInput() {
  tapOnScreen->Tapable = false;
  tapOnScreen->OnTouchTap.UnsubscribeAll(this);
}

// The saved level is 0 while the app is out of focus and is put back when focus returns. An app
// closed in between therefore starts at the first level next time.
void StackBuilderMiniGame::Instance_OnUnfocus() { Preferences::SetInt(MiniGameEndPopup::CurrentLevelKey, 0); }

void StackBuilderMiniGame::Instance_OnFocus() { Preferences::SetInt(MiniGameEndPopup::CurrentLevelKey, _currentLevel); }

// The application events are a shared instance that can outlive this object, and the label's fade
// calls back into it, so both ties are cut here.
void StackBuilderMiniGame::OnDestroy() {
  MiniGameBase::OnDestroy();
  Tweens::Kill(comboCounterText->GetTransform());
  Tweens::Kill(*comboCounterText);
  _cameraTween.Kill();
  _moveItemsHolderTween.Kill();
  AplicationEvents::Instance().OnUnfocus.UnsubscribeAll(this);
  AplicationEvents::Instance().OnFocus.UnsubscribeAll(this);
}

void StackBuilderComboUI::Describe(TypeBuilder<StackBuilderComboUI>& type) {
  using Self = StackBuilderComboUI;
  type.Base<Behaviour>()
      .Field("_miniGame", &Self::_miniGame, Required)
      .Field("_progressBar", &Self::_progressBar, Required)
      .Field("_animator", &Self::_animator);
}

void StackBuilderComboUI::OnFirstFrame() {
  _miniGame->OnGameStarted.Subscribe(this, &StackBuilderComboUI::OnGameStarted);
  _miniGame->OnComboBarUIUpdate.Subscribe(this, &StackBuilderComboUI::OnComboBarUIUpdate);
  OnComboBarUIUpdate(0);
}

void StackBuilderComboUI::OnDestroy() {
  // The game may be destroyed before this bar, and then there is nothing left to unsubscribe from.
  if (!_miniGame) return;
  _miniGame->OnGameStarted.UnsubscribeAll(this);
  _miniGame->OnComboBarUIUpdate.UnsubscribeAll(this);
}

void StackBuilderComboUI::OnComboBarUIUpdate(float scale) {
  _progressBar->SetLocalScale({scale, 1, 1});
  // The limit is the smallest positive normal float, not a negative number, so an empty bar does
  // not animate while any fill such as a third does.
  if (scale > std::numeric_limits<float>::min() && _animator) _animator->SetTrigger("Animate");
}

}  // namespace Game
