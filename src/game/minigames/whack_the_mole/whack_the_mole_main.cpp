/*
 * Runs the mole game by reacting to its holes. Starting resets fuel, mode and task, subscribes to
 * the holes and fills them; after that each pet that goes down triggers the next filling. A tap
 * reaches the bomb check first and the task count second, and both read the hole's bomb flag. A
 * tapped bomb either uses up a water bucket or freezes the holes and ends the game after a short
 * delay.
 */
#include "game/minigames/whack_the_mole/whack_the_mole_main.h"

#include "engine/core/random.h"
#include "game/minigames/whack_the_mole/whack_the_mole_audio.h"

namespace Game {

using namespace Engine;

namespace {

/// From the bang to the end popup.
constexpr float InvokeHandleGameQuitDelay = 1.5f;
// There may be fewer kinds of pets than pets out at once, so the search for one not yet out has to
// end; after 10 redraws a double is accepted.
constexpr int MaxRedraws = 10;

}  // namespace

REGISTER_TYPE(WhackTheMoleMain, "Pelkar.Vostrel.WhackTheMole.WhackTheMoleMain");

void WhackTheMoleMain::Describe(TypeBuilder<WhackTheMoleMain>& type) {
  using Self = WhackTheMoleMain;
  type.Base<MiniGameWithModes>()
      .Field("Info", &Self::Info, Required)
      .Field("moleButtons", &Self::moleButtons)
      .Field("_whackTheMoleTask", &Self::_whackTheMoleTask, Required)
      .Field("_waterBucketTemplate", &Self::_waterBucketTemplate, Required)
      .Field("_waterBucketHolder", &Self::_waterBucketHolder, Required)
      .Property("WaterBucketsLeft", [](Self& self) { return self._waterBucketsLeft; });
}

void WhackTheMoleMain::InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) {
  // First, because a hole without a delay asks for it while the game starts.
  if (!Instance) Instance = this;
  MiniGameBase::InitializeMiniGame(manager, miniGameInfo);
}

void WhackTheMoleMain::StartMiniGame() {
  // Comes before the holes are filled, because filling them reads the mode and may ask for the
  // task's pet.
  RestartMiniGame();
  WhackTheMoleAudio::Instance->PlayThemeSound();
  for (const auto& hole : moleButtons) {
    hole->SetTopVegetableSprite(Info->GetRandomVegetableSprite());
    hole->OnKnockedMoleOut.Subscribe(this, &WhackTheMoleMain::MoleButton_OnKnockedMoleOut);
    hole->OnHit.Subscribe(this, &WhackTheMoleMain::MoleButton_OnHit);
    hole->OnHiddenMole.Subscribe(this, &WhackTheMoleMain::ShowItems);
  }
  ShowItems();
}

void WhackTheMoleMain::RestartMiniGame() {
  fuelGained = 0;
  ReturnToNormalMode();
  // The task display has to know the pet before SetNewTask draws its icon.
  AssignNewTask();
  _whackTheMoleTask->SetNewTask();
}

void WhackTheMoleMain::EndMiniGame() {
  for (const auto& hole : moleButtons) {
    hole->SetTopVegetableSprite(Info->GetRandomVegetableSprite());
    // Without this, the next start would subscribe a second time and each knockout would count
    // twice.
    for (auto* event : {&hole->OnKnockedMoleOut, &hole->OnHit, &hole->OnHiddenMole}) event->UnsubscribeAll(this);
  }
}

void WhackTheMoleMain::EnterGameMode(GameMode mode) {
  // Entering another mode drops any buckets left over.
  _waterBucketsLeft = mode == GameMode::WaterBucket ? Info->WaterBucketsPerPowerUp : 0;
}

// The new pet counts for knockouts from now on, even if the display is still busy with the
// finished task.
void WhackTheMoleMain::AssignNewTask() {
  _currentTaskActorInfo = Info->GetRandomActorInfo();
  _currentTaskMolesToKnockOut = Info->GetRandomTaskCount();
  _whackTheMoleTask->AssignNewTask(_currentTaskActorInfo, _currentTaskMolesToKnockOut);
}

void WhackTheMoleMain::ShowItems() {
  std::vector<Ref<WhackTheMoleButton>> vacant;
  int missing = Info->GetMinMolesCountValue(CurrentGameMode());
  for (const auto& hole : moleButtons) {
    // A hole whose knockout animation still runs after its pet has gone is neither counted nor
    // offered. With 3 wanted and 2 shown, one free hole is filled; with more shown than wanted,
    // the number goes negative and nothing happens.
    if (hole->IsShown()) {
      --missing;
    } else if (!hole->IsPlayingMoleKnockedAnimation()) {
      vacant.push_back(hole);
    }
  }
  for (; missing > 0 && !vacant.empty(); --missing) {
    const auto hole = vacant.begin() + Random::Range(0, static_cast<int>(vacant.size()));
    ShowItem(**hole);
    // Taken off the list so that one call does not draw the same hole twice.
    vacant.erase(hole);
  }
}

void WhackTheMoleMain::ShowItem(WhackTheMoleButton& hole) {
  const bool forced = Info->ChanceToForceShowCurrentTaskActor >= static_cast<float>(Random::Range(0, 100));
  Ref<ActorInfo> actor = forced ? _currentTaskActorInfo : Info->GetRandomActorInfo();
  const auto showsIt = [&](const auto& other) { return other->IsShown() && other->CurrentActorInfo() == actor; };
  // A forced pet that is already out is redrawn too, and then from the whole list.
  for (int redraws = 0; redraws < MaxRedraws && std::ranges::any_of(moleButtons, showsIt); ++redraws) {
    actor = Info->GetRandomActorInfo();
  }
  hole.Show(actor, Info->GetShowNewMoleInterval(CurrentGameMode()));
}

void WhackTheMoleMain::MoleButton_OnHit(WhackTheMoleButton& hole) {
  if (!hole.BombActive()) return;
  // Putting the bomb out clears the hole's flag, so the same tap can still count as a knockout for
  // the task.
  if (_waterBucketsLeft > 0) return Douse(hole);
  // Keeps a later resume from waking the holes. The bomb stays active, so a knockout by this same
  // tap is ignored.
  _exploded = true;
  PauseAllMoleButtons();
  hole.ShowBombExplosionParticleEffect();
  CallLater("HandleGameQuit", InvokeHandleGameQuitDelay, &WhackTheMoleMain::HandleGameQuit);
}

void WhackTheMoleMain::Douse(WhackTheMoleButton& hole) {
  // Counted down first, as the bucket is told how many are left: of 5 it gets 4, shows 5 and drops
  // to 4 when it pours.
  --_waterBucketsLeft;
  hole.SetBombInactive();
  Instantiate(*_waterBucketTemplate,
              Placement{.parent = _waterBucketHolder, .position = hole.GetTransform().Position()})
      ->Initialize(_waterBucketsLeft);
  // The last bucket ends the power-up, if one is in use.
  if (_waterBucketsLeft == 0 && CurrentPowerUp()) HandleStopUsingPowerUp(*CurrentPowerUp());
}

void WhackTheMoleMain::MoleButton_OnKnockedMoleOut(WhackTheMoleButton& hole) {
  if (hole.BombActive()) return;
  if (hole.CurrentActorInfo() != _currentTaskActorInfo) return _whackTheMoleTask->DoWrongMoleKnockedOutAnimation();
  // For a task of 2, the first knockout leaves 1 and returns; the second leaves 0 and pays, by
  // default 5 times the multiplier.
  if (--_currentTaskMolesToKnockOut > 0) return;
  fuelGained += Info->FuelRewardPerTaskCompleted * CurrentMultiplier();
  _whackTheMoleTask->DoRightMoleKnockedOutAnimation(_currentTaskMolesToKnockOut);
  // Follows the animation call, which is handed the finished task's 0 and not the new count.
  AssignNewTask();
}

void WhackTheMoleMain::HandleGameQuit() {
  // The player may quit between the bang and the delayed call, which would otherwise open the
  // popup a second time.
  CancelCalls("HandleGameQuit");
  ShowEndGamePopUp(fuelGained);
}

void WhackTheMoleMain::HandleGamePaused() {
  MiniGameBase::HandleGamePaused();
  PauseAllMoleButtons();
}

void WhackTheMoleMain::HandleGameResumed() {
  MiniGameBase::HandleGameResumed();
  if (_exploded) return;
  for (const auto& hole : moleButtons) hole->Unpause();
}

void WhackTheMoleMain::PauseAllMoleButtons() {
  for (const auto& hole : moleButtons) hole->Pause();
}

}  // namespace Game
