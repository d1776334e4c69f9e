#include "game/actors/growth/actor_experience.h"

#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_camera.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/actors/actor.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/economy/rewards/reward_coins.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

REGISTER_TYPE(ActorExperience, "ActorExperience");

void ActorExperience::Describe(TypeBuilder<ActorExperience>& type) {
  type.Base<Behaviour>()
      .Field("actorExperinceInfo", &ActorExperience::actorExperinceInfo, Required)
      .Property("Level", &ActorExperience::Level)
      .Method("AddExperience", &ActorExperience::AddExperience)
      .Method("MoveMainCameraToPosition", &ActorExperience::MoveMainCameraToPosition)
      .Method("GiveRewardCoins", &ActorExperience::GiveRewardCoins);
}

int ActorExperience::StandardExperience(int level) {
  if (level <= 10) return 20;
  if (level <= 19) return 19;
  return level <= 27 ? 18 : 10;
}

int ActorExperience::GetExperienceValue() const {
  const int earned = actorExperinceInfo->Value() - actorExperinceInfo->ExperienceData->StartOf(_level);
  return std::min(earned, GetExperienceCapValue());
}

int ActorExperience::GetExperienceCapValue() const {
  const ActorExperienceData& table = *actorExperinceInfo->ExperienceData;
  return table.CapOf(_level) - table.StartOf(_level);
}

void ActorExperience::AddExperience(int points) {
  {
    // A new level's reward waits with the pet, which only the room keeps: the level's subscribers write it there,
    // and the values, with the level, go after it, so that a kill between the two writes never leaves the level
    // reached and its reward gone.
    const Framework::ValuesSavedLast rewardFirst;
    actorExperinceInfo->SetValue(ToInt(static_cast<double>(actorExperinceInfo->Value()) + points));
    while (_level < GetExperienceLevel()) {
      ++_level;
      ReportLevel();
      OnLevelUp.Raise(_level);
    }
  }
  OnGainExperience.Raise(actorExperinceInfo->Value());
}

void ActorExperience::ReportLevel() const {
  if (const auto dailies = FindManager<DailyManager>()) dailies->GetLevelUpDailyChallenge().AddToCurrent(1);
  const auto actor = GetComponent<Actor>();
  if (!actor) return;
  if (const auto sender = Framework::Core::AnalyticsSender::Instance()) {
    sender->SendActorLeveledEvent(actor->Info->ActorName, _level);
  }
  // Unlike hatching and unlocking, a level goes under the asset's name rather than the pet's ID.
  actor->SendStateAnalytics("UserInput", "Leveled", actor->Info->Name());
}

void ActorExperience::MoveMainCameraToPosition(float x) {
  _cameraTween =
      FindManager<MainCameraManager>()->MainRoomCameraController()->TweenCamera(x, false, CameraDurationToPosition);
}

void ActorExperience::GiveRewardCoins() {
  _cameraTween.RemoveOnComplete(this, &ActorExperience::GiveRewardCoins);
  const auto coins = Scenes::FindComponent<CustomRewardCoins>();
  if (!coins) return Log::Warning("{} Could not find CustomRewardCoins!", GetType().ShortName());
  // The coins thrown out go in the game data, before the flag that throws them: written first, a kill between the
  // two writes would leave the flag set and the coins never thrown.
  const Framework::ValuesSavedLast coinsFirst;
  coins->coinsCounter->SetValue(CoinsRewardAmount);
  coins->coinsRewardedStatus->SetValue(true);
}

}  // namespace Game
