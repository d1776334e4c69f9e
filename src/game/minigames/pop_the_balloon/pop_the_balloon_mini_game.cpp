/*
 * Looks up the template for a type of flying object, switches the game's camera in and out, and
 * runs the task of popping a number of one balloon type. The task draws its type and count from
 * the settings, which it reaches through the game's static instance, so the game must be created
 * before the task's first frame. From then on each pop event goes to HandlePop, which counts it,
 * answers it as a mistake or ignores it.
 */
#include "game/minigames/pop_the_balloon/pop_the_balloon_mini_game.h"

#include "engine/ui/image.h"
#include "framework/core/input/input_manager.h"

namespace Game {

using namespace Engine;

namespace {

PopTheBalloonInfo::Template AnyOf(const std::vector<PopTheBalloonInfo::Template>& templates) {
  // An empty list has no valid index to draw, hence the check. The upper bound is excluded, so the
  // index stays below the size.
  return templates.empty() ? nullptr : templates[Random::Range(0, static_cast<int>(templates.size()))];
}

}  // namespace

REGISTER_ENUM(PopTheBalloonGameMode, "PopTheBalloonMiniGame+GameMode", None, Normal, BirdsAttack, Bombs, Fireworks,
              Rocket);
REGISTER_TYPE(PopTheBalloonInfo, "PopTheBalloonInfo");
REGISTER_TYPE(PopTheBalloonSoundManager, "PopTheBalloonSoundManager");
REGISTER_TYPE(PopTheBalloonMiniGame, "PopTheBalloonMiniGame");
REGISTER_TYPE(PopTheBalloonTask, "PopTheBalloonTask");

void PopTheBalloonInfo::Describe(TypeBuilder<PopTheBalloonInfo>& type) {
  using Self = PopTheBalloonInfo;
  type.Base<Asset>()
      .Field("balloonTemplates", &Self::balloonTemplates)
      .Field("normalModeBalloonsGravityScale", &Self::normalModeBalloonsGravityScale)
      .Field("normalModeGenerateBalloonsTimeInterval", &Self::normalModeGenerateBalloonsTimeInterval)
      .Field("normalModeRandomTaskCountLimits", &Self::normalModeRandomTaskCountLimits)
      .Field("rocketModeBalloonsGravityScale", &Self::rocketModeBalloonsGravityScale)
      .Field("rocketModeGenerateBallonsTimeInterval", &Self::rocketModeGenerateBallonsTimeInterval)
      .Field("rocketModeRandomTaskCountLimits", &Self::rocketModeRandomTaskCountLimits)
      .Field("bombBalloon", &Self::bombBalloon)
      .Field("bombModeGenerateBombRepeatRate", &Self::bombModeGenerateBombRepeatRate)
      .Field("fireworksTemplatesList", &Self::fireworksTemplatesList)
      .Field("fireworksModeGenerateFireworksRepeatRate", &Self::fireworksModeGenerateFireworksRepeatRate)
      .Field("birdsTemplatesList", &Self::birdsTemplatesList)
      .Field("birdsAttackModeGenerateBirdsRepeatRate", &Self::birdsAttackModeGenerateBirdsRepeatRate)
      .Field("FuelRewardPerTaskCompleted", &Self::FuelRewardPerTaskCompleted);
}

PopTheBalloonInfo::Template PopTheBalloonInfo::FindBalloon(FlyingObjectType type) const {
  for (const Template& balloon : balloonTemplates) {
    // The first match wins, so a second template of the same type is not found this way.
    if (balloon->flyingObjectType == type) return balloon;
  }
  return nullptr;
}

// These three types have their own fields and are not looked for among the balloons. Their result
// may be null without a warning, when the field is unset or the list is empty.
PopTheBalloonInfo::Template PopTheBalloonInfo::GetFlyingObjectTemplate(FlyingObjectType type) const {
  if (type == FlyingObjectType::Bomb) return bombBalloon;
  if (type == FlyingObjectType::Firework) return AnyOf(fireworksTemplatesList);
  if (type == FlyingObjectType::Bird) return AnyOf(birdsTemplatesList);
  if (type == FlyingObjectType::None) {
    Log::Warning("FlyingObject type cannot be {}!", EnumName(type));
    return nullptr;
  }
  const Template balloon = FindBalloon(type);
  if (!balloon)
    Log::Warning("Could not find {} in {}! Balloon will not be generated.", EnumName(type), "balloonTemplates");
  return balloon;
}

PopTheBalloonInfo::FlyingObjectType PopTheBalloonInfo::GetRandomBalloonType() const {
  // The draw is over templates, not types: if two of three templates share a type, that type comes
  // up two times in three. With no templates the answer is None, for which GetFlyingObjectTemplate
  // gives null.
  const Template balloon = AnyOf(balloonTemplates);
  return balloon ? balloon->flyingObjectType : FlyingObjectType::None;
}

int PopTheBalloonInfo::GetRandomTaskCount(PopTheBalloonGameMode gameMode) const {
  const bool rocket = gameMode == PopTheBalloonGameMode::Rocket;
  // Every mode but Rocket uses the normal limits. With {3, 6} the count is 3, 4 or 5.
  const Vec2Int limits = rocket ? rocketModeRandomTaskCountLimits : normalModeRandomTaskCountLimits;
  return Random::Range(limits.x, limits.y);
}

void PopTheBalloonSoundManager::Describe(TypeBuilder<PopTheBalloonSoundManager>& type) {
  using Self = PopTheBalloonSoundManager;
  type.Base<MiniGameSounds>()
      .Field("_bombExplosion", &Self::_bombExplosion)
      .Field("_explosionVoice", &Self::_explosionVoice)
      .Field("_fireworkExplosion", &Self::_fireworkExplosion)
      .Field("_fireworkLaunch", &Self::_fireworkLaunch)
      .Field("_balloonPop", &Self::_balloonPop)
      .Field("_taskCompleted", &Self::_taskCompleted)
      .Field("_birdSound", &Self::_birdSound);
}

void PopTheBalloonMiniGame::Describe(TypeBuilder<PopTheBalloonMiniGame>& type) {
  type.Base<MiniGameWithModes>()
      .Field("PopTheBalloonInfo", &PopTheBalloonMiniGame::_info, Required)
      .Field("MiniGameCamera", &PopTheBalloonMiniGame::MiniGameCamera, FromChildren | Required)
      .Field("_sounds", &PopTheBalloonMiniGame::_sounds, FromChildren | Required);
}

void PopTheBalloonMiniGame::StartMiniGame() {
  // The second argument receives the camera to go back to, which EndMiniGame needs.
  inputManager->SwitchCamera(MiniGameCamera, _previousCamera);
  _sounds->PlayThemeSound();
}

void PopTheBalloonMiniGame::EndMiniGame() {
  Ref<Camera> own;
  // Taking the camera out of the field makes a second call do nothing. That matters because
  // OnDestroy calls this again after a normal end. The local only fills the second argument, and
  // its value is dropped.
  if (_previousCamera && inputManager) inputManager->SwitchCamera(std::exchange(_previousCamera, nullptr), own);
}

void PopTheBalloonMiniGame::OnDestroy() {
  // The player's earlier camera is restored before the base class tears down.
  EndMiniGame();
  MiniGameBase::OnDestroy();
}

void PopTheBalloonTask::Describe(TypeBuilder<PopTheBalloonTask>& type) {
  type.Base<MiniGameTask>().Property("Animal", [](PopTheBalloonTask& task) { return task._currentTaskBalloonType; });
}

void PopTheBalloonTask::OnFirstFrame() {
  // The pop event is static, so it reports every flying object and HandlePop has to sort out which
  // ones concern the task.
  PopTheBalloonFlyingObject::OnBalloonPopped().Subscribe(this, &PopTheBalloonTask::HandlePop);
  SetNewTask();
}

void PopTheBalloonTask::SetNewTask() {
  const PopTheBalloonInfo& info = PopTheBalloonMiniGame::Instance()->Info();
  _currentTaskBalloonType = info.GetRandomBalloonType();
  _objectsToTap = info.GetRandomTaskCount(PopTheBalloonGameMode::Normal);
  // Needs at least one balloon template, since the type None has no template to take a picture
  // from.
  _taskObjectIconImage->SetPicture(info.GetFlyingObjectTemplate(_currentTaskBalloonType)->Sprite());
  UpdateTaskUIText(true);
}

void PopTheBalloonTask::HandlePop(PopTheBalloonFlyingObject& popped) {
  // Pops during the completion animation don't count towards either task. Types without a balloon
  // template, such as bombs, are neither right nor wrong.
  if (_playingOnCompletedTaskAnimation || !PopTheBalloonMiniGame::Instance()->Info().IsBalloon(popped.flyingObjectType))
    return;
  if (popped.flyingObjectType == _currentTaskBalloonType) {
    --_objectsToTap;
    DoRightTapAnimation();
  } else if (popped.PoppedByPlayer()) {
    DoWrongTapAnimation();
  }
}

void PopTheBalloonTask::CompleteTask() {
  PopTheBalloonMiniGame& game = *PopTheBalloonMiniGame::Instance();
  // The game hears of the completed task before the base class carries on with it.
  game.HandleCompleteTask();
  MiniGameTask::CompleteTask();
  game.Sounds().PlayTaskCompletedSound();
}

}  // namespace Game
