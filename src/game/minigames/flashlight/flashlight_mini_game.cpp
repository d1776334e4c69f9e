/*
 * Runs a game of finding insects in the dark. `FlashlightTask` draws a kind and a count from
 * `FlashlightInfo`, shows and announces them, then listens to the insects' events: a kill of the
 * right kind lowers the count, a wrong tap brings an animation and a sound. A finished task is
 * reported to `FlashlightMiniGame`, which works out the fuel from the tasks done. The parts find
 * each other through static `Instance` references, so the game and the sound manager have to be
 * set up before a task begins.
 */
#include "game/minigames/flashlight/flashlight_mini_game.h"

#include "engine/ui/image.h"
#include "framework/core/input/input_manager.h"

namespace Game {

using namespace Engine;
using InsectType = FlashlightInsect::InsectType;

namespace {

/// From x to y, y excluded; x when they are the same.
int WholeNumberWithin(Vec2Int limits) { return limits.y > limits.x ? Random::Range(limits.x, limits.y) : limits.x; }

}  // namespace

REGISTER_ENUM(FlashlightGameMode, "FlashlightMiniGame+GameMode", None, Normal, GuidingArrow, Firefly, Cake);
REGISTER_TYPE(FlashlightInfo, "FlashlightInfo");
REGISTER_TYPE(FlashlightSoundManager, "FlashlightSoundManager");
REGISTER_TYPE(FlashlightMiniGame, "FlashlightMiniGame");
REGISTER_TYPE(FlashlightTask, "FlashlightTask");
REGISTER_TYPE(FlashlightCameraController, "FlashlightCameraController");

void FlashlightInfo::Describe(TypeBuilder<FlashlightInfo>& type) {
  using Self = FlashlightInfo;
  type.Base<Asset>()
      .Field("insectTemplatesDictionary", &Self::insectTemplatesDictionary)
      .Field("spiderHolder", &Self::spiderHolder)
      .Field("normalModeMinimumInsects", &Self::normalModeMinimumInsects)
      .Field("normalModeRandomTaskCountLimits", &Self::normalModeRandomTaskCountLimits)
      .Field("normalModeDarknessLocalScale", &Self::normalModeDarknessLocalScale)
      .Field("normalModeDarknessAlpha", &Self::normalModeDarknessAlpha)
      .Field("fireflyModeDarknessScale", &Self::fireflyModeDarknessScale)
      .Field("fireflyModeDarknessAlpha", &Self::fireflyModeDarknessAlpha)
      .Field("fuelCurrencyRewardPerTaskCompleted", &Self::fuelCurrencyRewardPerTaskCompleted)
      .Field("insectsRandomScaleLimits", &Self::insectsRandomScaleLimits);
}

// The upper bound is excluded, so three templates give index 0, 1 or 2 with equal chance. An empty
// list has to be caught first, since even index 0 would lie past its end.
InsectType FlashlightInfo::GetRandomInsectType() const {
  if (insectTemplatesDictionary.empty()) return InsectType::None;
  return insectTemplatesDictionary[Random::Range(0, static_cast<int>(insectTemplatesDictionary.size()))]->Type;
}

FlashlightInfo::Template FlashlightInfo::GetInsectTemplate(InsectType type) const {
  for (const Template& insect : insectTemplatesDictionary) {
    if (insect->Type == type) return insect;
  }
  Log::Warning("Could not find {} in {}! Insect will not be generated.", EnumName(type), "insectTemplatesDictionary");
  return nullptr;
}

// The mode has no say in the count. Limits of 3 and 6 give 3, 4 or 5, and the default of 1 and 1
// gives 1.
int FlashlightInfo::GetRandomTaskCount(FlashlightGameMode) const {
  return WholeNumberWithin(normalModeRandomTaskCountLimits);
}

void FlashlightSoundManager::Describe(TypeBuilder<FlashlightSoundManager>& type) {
  using Self = FlashlightSoundManager;
  type.Base<MiniGameSounds>()
      .Field("_insectCrawlToCake", &Self::_insectCrawlToCake)
      .Field("_fireflyLoop", &Self::_fireflyLoop)
      .Field("_cakeAppear", &Self::_cakeAppear)
      .Field("_cakeDisappear", &Self::_cakeDisappear)
      .Field("_killCorrectBug", &Self::_killCorrectBug)
      .Field("_killWrongBug", &Self::_killWrongBug)
      .Field("_arrowAppear", &Self::_arrowAppear)
      .Property("FireflyLoopPlaying", [](Self& self) { return self._fireflyLoopSoundController != nullptr; })
      .Property("CrawlLoopPlaying", [](Self& self) { return self._insectCrawlToCakeSoundController != nullptr; });
}

void FlashlightSoundManager::OnCreate() {
  if (!Instance) Instance = this;
}

// `running` is the caller's own field, so the assignment in the return both keeps the new loop and
// hands it out. Without a sound the method leaves before it touches a loop that already plays.
Ref<SoundController> FlashlightSoundManager::PlayLoop(Ref<SoundGroup> sound, Ref<SoundController>& running) {
  if (!sound) return nullptr;
  if (running) running->Stop();
  return running = Play(sound);
}

Ref<SoundController> FlashlightSoundManager::PlayInsectCrawlToCakeSound() {
  return PlayLoop(_insectCrawlToCake, _insectCrawlToCakeSoundController);
}

Ref<SoundController> FlashlightSoundManager::PlayFireflyLoopSound() {
  return PlayLoop(_fireflyLoop, _fireflyLoopSoundController);
}

// The field is emptied before the loop stops, so a second call finds nothing to stop and
// `CrawlLoopPlaying` reads false.
void FlashlightSoundManager::StopInsectCrawlToCakeSound() {
  if (const auto loop = std::exchange(_insectCrawlToCakeSoundController, nullptr)) loop->Stop();
}

void FlashlightSoundManager::StopFireflyLoopSound() {
  if (const auto loop = std::exchange(_fireflyLoopSoundController, nullptr)) loop->Stop();
}

void FlashlightMiniGame::Describe(TypeBuilder<FlashlightMiniGame>& type) {
  using Self = FlashlightMiniGame;
  type.Base<MiniGameWithModes>()
      .Field("FlashlightInfo", &Self::FlashlightInfo, Required)
      .Field("MiniGameCamera", &Self::MiniGameCamera, FromChildren | Required)
      .Property("TotalFuelCurrencyRewards", &Self::TotalFuelCurrencyRewards);
}

void FlashlightMiniGame::InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) {
  MiniGameBase::InitializeMiniGame(manager, miniGameInfo);
  if (!Instance) Instance = this;
  // Fingers on the background pan the view, so the input that the base turned off comes back, on this camera.
  inputManager->ToggleInputs(true, true);
  // `_previousCamera` receives the camera used so far, for `OnDestroy` to put back.
  inputManager->SwitchCamera(MiniGameCamera, _previousCamera);
}

void FlashlightMiniGame::StartMiniGame() { FlashlightSoundManager::Instance->PlayThemeSound(); }

void FlashlightMiniGame::OnDestroy() {
  MiniGameBase::OnDestroy();
  Ref<Camera> own;
  // The exchange clears the field, so the old camera is put back once at most. `own` only takes
  // the camera being replaced, which is not needed afterwards.
  if (_previousCamera && inputManager) inputManager->SwitchCamera(std::exchange(_previousCamera, nullptr), own);
}

const MiniGamePowerUpInfo* FlashlightMiniGame::GetPowerUpInfo(GameMode mode) const {
  for (const MiniGamePowerUpInfo& info : powerUpInfoArray()) {
    if (GetGameMode(info.id) == mode) return &info;
  }
  Log::Warning("Could not find {}!", "MiniGamePowerUpInfo");
  return nullptr;
}

void FlashlightMiniGame::StopUsingPowerUp(GameMode mode) {
  if (const MiniGamePowerUpInfo* info = GetPowerUpInfo(mode)) return HandleStopUsingPowerUp(*info);
  ReturnToNormalMode();
}

void FlashlightTask::Describe(TypeBuilder<FlashlightTask>& type) {
  type.Base<MiniGameTask>()
      .Property("Insect", [](FlashlightTask&) { return CurrentTaskInsectType; })
      .Property("ObjectsToTap", &FlashlightTask::ObjectsToTap);
}

// The local struct gives the event a type of its own, so `Service` can't mix it up with another
// event that carries the same two arguments.
Event<InsectType, int>& FlashlightTask::OnSetNewTask() {
  struct TaskEvents {
    Event<InsectType, int> newTask;
  };
  return Service<TaskEvents>().newTask;
}

// Listens before it draws the task, so that no kill is lost in between. The draw reads
// `FlashlightMiniGame::Instance`, which `InitializeMiniGame` must have set by then.
void FlashlightTask::OnFirstFrame() {
  FlashlightInsect::OnInsectKilled().Subscribe(this, &FlashlightTask::FlashlightInsect_OnInsectKilled);
  FlashlightInsect::OnInsectTapped().Subscribe(this, &FlashlightTask::FlashlightInsect_OnInsectTapped);
  SetNewTask();
}

void FlashlightTask::OnDestroy() {
  FlashlightInsect::OnInsectKilled().UnsubscribeAll(this);
  FlashlightInsect::OnInsectTapped().UnsubscribeAll(this);
}

void FlashlightTask::SetNewTask() {
  SetNewRandomTask();
  OnSetNewTask().Raise(CurrentTaskInsectType, _objectsToTap);
}

void FlashlightTask::SetNewRandomTask() {
  const FlashlightInfo& info = *FlashlightMiniGame::Instance->FlashlightInfo;
  // A game of one kind could never draw another.
  const bool severalKinds = info.insectTemplatesDictionary.size() > 1;
  // Draws again until the kind differs from the last one. After B, a list of A, B and C gives A or
  // C with equal chance. This counts on the templates being of different kinds.
  InsectType type = info.GetRandomInsectType();
  while (severalKinds && type == CurrentTaskInsectType) type = info.GetRandomInsectType();
  CurrentTaskInsectType = type;
  _objectsToTap = WholeNumberWithin(info.normalModeRandomTaskCountLimits);
  if (const auto insect = info.GetInsectTemplate(type)) _taskObjectIconImage->SetPicture(insect->Sprite);
  UpdateTaskUIText(true);
}

// A tap on the right kind does nothing here, because only the kill counts towards the task.
void FlashlightTask::FlashlightInsect_OnInsectTapped(FlashlightInsect& insect) {
  if (_playingOnCompletedTaskAnimation || insect.Type == CurrentTaskInsectType) return;
  DoWrongTapAnimation();
  FlashlightSoundManager::Instance->PlayKillWrongBugSound();
}

// An insect of the right kind counts whoever killed it: with 3 to go, its death leaves 2. One of
// another kind is held against the player only if the player killed it. While the completion
// animation plays, kills change nothing here.
void FlashlightTask::FlashlightInsect_OnInsectKilled(FlashlightInsect& insect) {
  if (_playingOnCompletedTaskAnimation) return;
  if (insect.Type == CurrentTaskInsectType) {
    --_objectsToTap;
    DoRightTapAnimation();
    FlashlightSoundManager::Instance->PlayKillCorrectBugSound();
  } else if (insect.KilledByPlayer()) {
    DoWrongTapAnimation();
    FlashlightSoundManager::Instance->PlayKillWrongBugSound();
  }
}

void FlashlightTask::CompleteTask() {
  MiniGameTask::CompleteTask();
  FlashlightMiniGame::Instance->HandleCompleteTask();
}

void FlashlightCameraController::Describe(TypeBuilder<FlashlightCameraController>& type) {
  type.Base<SmoothCameraController>().Field("_backgroundImageSpriteRenderer",
                                            &FlashlightCameraController::_backgroundImageSpriteRenderer, Required);
}

Bounds FlashlightCameraController::GetBounds() const {
  // The place comes from the transform and the size from the picture as drawn in the world. Both
  // are read at each call, so a background that is moved or scaled needs no refresh here.
  return {_backgroundImageSpriteRenderer->GetTransform().Position(),
          _backgroundImageSpriteRenderer->WorldBounds().size};
}

}  // namespace Game
