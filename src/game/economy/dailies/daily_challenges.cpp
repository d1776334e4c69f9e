#include "game/economy/dailies/daily_challenges.h"

#include "engine/core/random.h"
#include "framework/localization/localization.h"
#include "game/economy/food_info.h"
#include "game/economy/possessions_manager.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using LanguageLocalization::Core::Localization;
namespace Random = Engine::Random;

namespace {

using FeedDailyInfo = FeedDailyChallenge::FeedDailyInfo;

std::vector<FeedDailyInfo> Foods() {
  std::vector<FeedDailyInfo> foods;
  const auto possessions = Framework::Core::Managers::FindManager<PossessionsManager>();
  for (const PossessionInfo* info : possessions->Infos->GetInfosOfType(FoodInfo::TypeName)) {
    foods.push_back({info->ID, info->Sprite});
  }
  return foods;
}

std::optional<FeedDailyInfo> FindFood(std::string_view id) {
  const std::vector<FeedDailyInfo> foods = Foods();
  const auto found = std::ranges::find(foods, id, &FeedDailyInfo::id);
  return found != foods.end() ? std::optional(*found) : std::nullopt;
}

void RefuseAddToCurrent(std::string_view typeName, std::string_view instead) {
  Engine::Log::Warning("{} Do not use AddToCurrent. Use {} instead!", typeName, instead);
}

}  // namespace

REGISTER_TYPE(DailyChallengeBase, "DailyChallengeBase");
REGISTER_ENUM(DailyChallengeBase::RewardTypes, "DailyChallengeBase+RewardTypes", Coins, Food);

void DailyChallengeBase::Describe(Engine::TypeBuilder<DailyChallengeBase>& type) {
  type.Field("localizationKey", &DailyChallengeBase::localizationKey)
      .Field("picture", &DailyChallengeBase::picture)
      .Field("rewardFoodMinCounter", &DailyChallengeBase::rewardFoodMinCounter)
      .Field("rewardFoodMaxCounter", &DailyChallengeBase::rewardFoodMaxCounter)
      .Property("rewardType", [](DailyChallengeBase& self) { return self.rewardType; })
      .Property("Current", [](DailyChallengeBase& self) { return self.Current; })
      .Property("IsActive", [](DailyChallengeBase& self) { return self.IsActive; })
      .Property("IsComplete", [](DailyChallengeBase& self) { return self.IsComplete; });
}

std::string DailyChallengeBase::TextDescription() const { return Localization::GetLocalizedText(localizationKey); }

std::string DailyChallengeBase::DescriptionWith(std::string_view variablePart) const {
  std::string text = DailyChallengeBase::TextDescription();
  for (size_t at = 0; (at = text.find(Placeholder, at)) != std::string::npos; at += variablePart.size()) {
    text.replace(at, Placeholder.size(), variablePart);
  }
  return text;
}

void DailyChallengeBase::Reset() {
  RewardCounter = DefaultRewardCounter;
  Current = 0;
}

void DailyChallengeBase::SetRandomRewardType() {
  Reset();
  rewardType = Random::Range(0, 2) == 0 ? RewardTypes::Coins : RewardTypes::Food;
}

void DailyChallengeBase::Advance(int quantity) {
  if (!Counts()) return;
  Current = std::min(Engine::ToInt(static_cast<double>(Current) + quantity), Max());
  if (Current == Max()) DispatchChallengeCompleteEvent();
}

void DailyChallengeBase::DispatchChallengeCompleteEvent() {
  IsComplete = true;
  OnChallengeCompleted.Raise(*this);
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) {
    analytics->SendCompletedDailyMissionEvent(localizationKey);
  }
}

DailyChallengeBase::Record DailyChallengeBase::Save() const {
  return {.id = localizationKey,
          .rewardType = static_cast<int>(rewardType),
          .currentCounter = Current,
          .rewardedFoodId = rewardType == RewardTypes::Food ? RewardedFoodId : "",
          .rewardCount = RewardCounter,
          .isComplete = IsComplete};
}

void DailyChallengeBase::Restore(const Record& record) {
  Current = record.currentCounter;
  rewardType = record.rewardType == static_cast<int>(RewardTypes::Food) ? RewardTypes::Food : RewardTypes::Coins;
  RewardedFoodId = record.rewardedFoodId;
  IsComplete = record.isComplete;
  if (record.rewardCount != 0) RewardCounter = record.rewardCount;
}

REGISTER_TYPE(FeedDailyChallenge, "FeedDailyChallenge");

void FeedDailyChallenge::Describe(Engine::TypeBuilder<FeedDailyChallenge>& type) {
  type.Base<DailyChallengeBase>().Field("_requiredCount", &FeedDailyChallenge::_requiredCount);
}

std::string FeedDailyChallenge::TextDescription() const {
  return DescriptionWith(Localization::GetLocalizedText(_activeFood.id));
}

void FeedDailyChallenge::Reset() {
  DailyChallengeBase::Reset();
  _activeFood = {};
}

void FeedDailyChallenge::AddToCurrent(int) { RefuseAddToCurrent("FeedDailyChallenge", "AddToFeedCounter"); }

void FeedDailyChallenge::AddToFeedCounter(std::string_view foodId, int quantity) {
  if (foodId == _activeFood.id) Advance(quantity);
}

void FeedDailyChallenge::SetRandomActiveChallenge() {
  _activeFood = GetRandomFoodInfo();
  Icon = _activeFood.icon;
}

void FeedDailyChallenge::SetSpecificActiveItem(std::string_view foodId) {
  // A food that has left the game could never be served, so another takes its place.
  const std::optional<FeedDailyInfo> food = FindFood(foodId);
  _activeFood = food ? *food : GetRandomFoodInfo();
}

FeedDailyInfo FeedDailyChallenge::GetRandomFoodInfo() const {
  const std::vector<FeedDailyInfo> foods = Foods();
  return foods.empty() ? FeedDailyInfo{} : foods[Random::Range(0, static_cast<int>(foods.size()))];
}

Engine::Ref<Engine::Picture> FeedDailyChallenge::GetFoodIcon(std::string_view foodId) const {
  if (const std::optional<FeedDailyInfo> food = FindFood(foodId)) return food->icon;
  Engine::Log::Warning("FeedDailyChallenge Could not get icon for food with id {}", foodId);
  return nullptr;
}

DailyChallengeBase::Record FeedDailyChallenge::Save() const {
  Record record = DailyChallengeBase::Save();
  record.activeFoodId = _activeFood.id;
  return record;
}

void FeedDailyChallenge::Restore(const Record& record) {
  DailyChallengeBase::Restore(record);
  SetSpecificActiveItem(record.activeFoodId);
}

REGISTER_TYPE(PerformActionDailyChallenge, "PerformActionDailyChallenge");
REGISTER_TYPE(PerformActionDailyChallenge::PerformActionInfo, "PerformActionDailyChallenge+PerformActionInfo");
REGISTER_ENUM(PerformActionDailyChallenge::Type, "PerformActionDailyChallenge+Type", Feed, Play, Bathe, Toilet, Sleep,
              Heal);

void PerformActionDailyChallenge::PerformActionInfo::Describe(Engine::TypeBuilder<PerformActionInfo>& type) {
  type.Field("type", &PerformActionInfo::type)
      .Field("textDescription", &PerformActionInfo::textDescription)
      .Field("picture", &PerformActionInfo::picture)
      .Field("unlockStatus", &PerformActionInfo::unlockStatus);
}

void PerformActionDailyChallenge::Describe(Engine::TypeBuilder<PerformActionDailyChallenge>& type) {
  type.Base<DailyChallengeBase>()
      .Field("actions", &PerformActionDailyChallenge::actions)
      .Field("required", &PerformActionDailyChallenge::required)
      .Property("ActiveAction", [](PerformActionDailyChallenge& self) {
        return self.IsActive && !self.actions.empty() ? Engine::EnumName(self.GetActivePerformActionInfo().type)
                                                      : std::string();
      });
}

std::string PerformActionDailyChallenge::TextDescription() const {
  return DescriptionWith(Localization::GetLocalizedText(GetActivePerformActionInfo().textDescription));
}

void PerformActionDailyChallenge::Reset() {
  DailyChallengeBase::Reset();
  for (PerformActionInfo& action : actions) action.isActive = false;
}

void PerformActionDailyChallenge::AddToCurrent(int) {
  RefuseAddToCurrent("PerformActionDailyChallenge", "PerformAction");
}

void PerformActionDailyChallenge::PerformAction(Type type, int quantity) {
  for (const PerformActionInfo& action : actions) {
    if (action.isActive && action.type == type) Advance(quantity);
  }
}

void PerformActionDailyChallenge::SetRandomActiveChallenge() {
  if (actions.empty()) return;
  _currentActionIndex = Random::Range(0, static_cast<int>(actions.size()));
  auto chosen = actions.begin() + _currentActionIndex;
  if (!chosen->CanBeActive()) chosen = std::ranges::find_if(actions, &PerformActionInfo::CanBeActive);
  if (chosen != actions.end()) SetSpecificActiveItem(static_cast<int>(chosen - actions.begin()));
}

void PerformActionDailyChallenge::SetSpecificActiveItem(int index) {
  // A save may be from a version with a longer list.
  if (index < 0 || index >= std::ssize(actions)) return SetRandomActiveChallenge();
  _currentActionIndex = index;
  for (PerformActionInfo& action : actions) action.isActive = &action == &actions[index];
}

DailyChallengeBase::Record PerformActionDailyChallenge::Save() const {
  Record record = DailyChallengeBase::Save();
  record.performActionActiveIndex = _currentActionIndex;
  return record;
}

void PerformActionDailyChallenge::Restore(const Record& record) {
  DailyChallengeBase::Restore(record);
  SetSpecificActiveItem(record.performActionActiveIndex);
}

REGISTER_TYPE(LevelUpDailyChallenge, "LevelUpDailyChallenge");

void LevelUpDailyChallenge::Describe(Engine::TypeBuilder<LevelUpDailyChallenge>& type) {
  type.Base<DailyChallengeBase>().Field("requiredLevelUps", &LevelUpDailyChallenge::requiredLevelUps);
}

REGISTER_TYPE(HatchEggDailyChallenge, "HatchEggDailyChallenge");

void HatchEggDailyChallenge::Describe(Engine::TypeBuilder<HatchEggDailyChallenge>& type) {
  type.Base<DailyChallengeBase>().Field("requiredHatches", &HatchEggDailyChallenge::requiredHatches);
}

REGISTER_TYPE(ReachMiniGamePointsDailyChallenge, "ReachMiniGamePointsDailyChallenge");

void ReachMiniGamePointsDailyChallenge::Describe(Engine::TypeBuilder<ReachMiniGamePointsDailyChallenge>& type) {
  type.Base<DailyChallengeBase>()
      .Field("miniGameSceneName", &ReachMiniGamePointsDailyChallenge::miniGameSceneName)
      .Field("minPoints", &ReachMiniGamePointsDailyChallenge::minPoints)
      .Field("maxPoints", &ReachMiniGamePointsDailyChallenge::maxPoints);
}

int ReachMiniGamePointsDailyChallenge::RequiredPoints() const {
  if (_points == NotDrawn) _points = Random::Range(minPoints, maxPoints);
  return _points;
}

void ReachMiniGamePointsDailyChallenge::Reset() {
  DailyChallengeBase::Reset();
  _points = NotDrawn;
}

void ReachMiniGamePointsDailyChallenge::AddToCurrent(int score) {
  if (score > Current) Advance(score - Current);
}

DailyChallengeBase::Record ReachMiniGamePointsDailyChallenge::Save() const {
  Record record = DailyChallengeBase::Save();
  record.requiredTarget = RequiredPoints();
  return record;
}

void ReachMiniGamePointsDailyChallenge::Restore(const Record& record) {
  DailyChallengeBase::Restore(record);
  _points = record.requiredTarget;
}

}  // namespace Game
