/*
 * Runs the daily loop: it decides when a day has gone by, draws and resets the challenges, pays
 * the completed ones and times the gift popup. HandleStart loads both stored times first, since
 * everything after compares against them, and then sets the challenges up at once or on a change
 * of the unlock status. From then on HandleUpdate polls the clock each frame. The active list
 * holds pointers into `dailyData`, so drawing, restoring and resetting change those shared objects
 * in place. Progress comes in through the challenges themselves, and their completion event leads
 * back here to HandleCompleted.
 */
#include "game/economy/dailies/daily_manager.h"

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "engine/ui/popup.h"
#include "engine/ui/view.h"
#include "framework/core/app/aplication_events.h"
#include "framework/localization/localization.h"
#include "framework/utility/collections/randomizer.h"
#include "framework/utility/timing/binary_date.h"
#include "game/economy/possessions_manager.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Framework::Core::Managers;
using RewardTypes = DailyChallengeBase::RewardTypes;

namespace {

constexpr float MinGameScreenVisibility = 0.99f;

// An empty or unreadable time gives false, so nothing falls due until a first time is stored. The
// day is counted from the stored moment and not from midnight: a time stored on Monday at 10:00
// gives true from Tuesday at 10:00.
bool HasDayPassedSince(std::string_view time) {
  const std::optional<Engine::DateTime> then = Framework::ParseBinaryText(time);
  return then && (Engine::DateTime::Now() - *then).Days() >= 1;
}

/// A damaged time reads as none: it would never become a day old.
std::string LoadTime(std::string_view key) {
  const std::optional<Engine::DateTime> time = Framework::LoadPastMoment(key);
  return time ? std::to_string(time->ToBinary()) : "";
}

// Returns the very text it stored, so that the caller's copy in memory and the preference agree.
std::string StoreNow(std::string_view key) {
  std::string now = Framework::NowAsBinaryText();
  Engine::Preferences::SetString(key, now);
  Engine::Preferences::Flush();
  return now;
}

}  // namespace

REGISTER_TYPE(DailyManagerData, "DailyManagerData");

// No field is marked required here. A missing `challengesUnlockedStatus` counts as unlocked, and a
// missing sound is skipped.
void DailyManagerData::Describe(Engine::TypeBuilder<DailyManagerData>& type) {
  type.Base<Engine::Asset>()
      .Field("dailyChallengePopUpName", &DailyManagerData::dailyChallengePopUpName)
      .Field("dailyGiftPopUpName", &DailyManagerData::dailyGiftPopUpName)
      .Field("coinsIcon", &DailyManagerData::coinsIcon)
      .Field("feedDailyChallenge", &DailyManagerData::feedDailyChallenge)
      .Field("levelUpDailyChallenge", &DailyManagerData::levelUpDailyChallenge)
      .Field("reachMiniGamePointsDailyChallenge", &DailyManagerData::reachMiniGamePointsDailyChallenge)
      .Field("performActionDailyChallenge", &DailyManagerData::performActionDailyChallenge)
      .Field("hatchEggDailyChallenge", &DailyManagerData::hatchEggDailyChallenge)
      .Field("CompleteChallengeSound", &DailyManagerData::CompleteChallengeSound)
      .Field("AudioMixerGroup", &DailyManagerData::AudioMixerGroup)
      .Field("challengesUnlockedStatus", &DailyManagerData::challengesUnlockedStatus)
      .Field("DailyGiftPopupShowDelay", &DailyManagerData::DailyGiftPopupShowDelay);
}

// The first three are in the list whatever the state of the game, which is what lets
// SetRandomActiveChallenges draw three. The egg is left out once there is no actor left to unlock
// that way. The pointers are to members of this asset and mustn't outlive it.
std::vector<DailyChallengeBase*> DailyManagerData::GetAllChallenges() {
  std::vector<DailyChallengeBase*> all{&feedDailyChallenge, &performActionDailyChallenge, &levelUpDailyChallenge};
  if (!AllNonPurchasableActorsHaveBeenUnlocked() && AreChallengesUnlocked()) all.push_back(&hatchEggDailyChallenge);
  if (IsMiniGameUnlocked(reachMiniGamePointsDailyChallenge)) all.push_back(&reachMiniGamePointsDailyChallenge);
  return all;
}

bool DailyManagerData::AllNonPurchasableActorsHaveBeenUnlocked() const {
  return FindManager<SaveSystem::SaveManager>()->GetNonPurchasableActorsUnlockedStatus();
}

bool DailyManagerData::IsMiniGameUnlocked(const ReachMiniGamePointsDailyChallenge& challenge) const {
  return isMiniGameSceneUnlocked.Any(challenge.miniGameSceneName);
}

// Goes through all five challenges by hand: GetAllChallenges would leave out those closed at
// present, and it needs a save manager to ask.
void DailyManagerData::Check(Engine::Findings& findings) const {
  using LanguageLocalization::Core::Localization;
  const DailyChallengeBase* const challenges[] = {&feedDailyChallenge, &performActionDailyChallenge,
                                                  &levelUpDailyChallenge, &hatchEggDailyChallenge,
                                                  &reachMiniGamePointsDailyChallenge};
  for (const DailyChallengeBase* challenge : challenges) Localization::CheckKey(challenge->localizationKey, findings);
  for (const auto& action : performActionDailyChallenge.actions)
    Localization::CheckKey(action.textDescription, findings);
  // GetActivePerformActionInfo reads the list with `at`, which throws when there is nothing in it.
  if (performActionDailyChallenge.actions.empty()) findings.Report("performActionDailyChallenge has no actions");
}

REGISTER_TYPE(DailyManager, "DailyManager");

// The required fields are dereferenced further down without a test. `gameScreenReference` and
// `unlockValue` may be missing, and then the gift popup doesn't come up.
void DailyManager::Describe(Engine::TypeBuilder<DailyManager>& type) {
  type.Base<ManagerBase>()
      .Field("dailyData", &DailyManager::dailyData, Engine::Required)
      .Field("currencyCoins", &DailyManager::currencyCoins, Engine::Required)
      .Field("gameScreenReference", &DailyManager::gameScreenReference)
      .Field("unlockValue", &DailyManager::unlockValue)
      .Field("currencyChangedAnalytics", &DailyManager::currencyChangedAnalytics, Engine::Required)
      .Field("taskAnalytics", &DailyManager::taskAnalytics, Engine::Required)
      .Field("giftAnalytics", &DailyManager::giftAnalytics, Engine::Required)
      .Method("AddLevelUps", [](DailyManager& self, int count) { self.GetLevelUpDailyChallenge().AddToCurrent(count); })
      .Method("ShowDailyChallengePopUp", &DailyManager::ShowDailyChallengePopUp)
      .Method("HideDailyChallengePopUp", &DailyManager::HideDailyChallengePopUp)
      .Method("HideDailyGiftPopUp", &DailyManager::HideDailyGiftPopUp)
      .Method("SaveDailyGiftTime", &DailyManager::SaveDailyGiftTime);
}

void DailyManager::HandleStart(Runner& runner) {
  // Without a view `_canShowPopUps` stays false. With one it is still false until the view first
  // reports its visibility.
  if (const auto view = gameScreenReference.empty() ? nullptr : Engine::View::Find(gameScreenReference)) {
    view->onVisibilityChanged.Subscribe(
        this, [this](float visibility) { _canShowPopUps = visibility >= MinGameScreenVisibility; });
  }
  _saveManager = runner.GetManager<SaveSystem::SaveManager>();
  _challengeResetLastTime = LoadTime(ChallengeKey);
  _dailyGiftResetLastTime = LoadTime(GiftKey);
  if (dailyData->AreChallengesUnlocked()) {
    InitDailyChallenges();
  } else {
    // The status can't be null here, because AreChallengesUnlocked answers true without one.
    dailyData->challengesUnlockedStatus->ValueChanged.Subscribe(this, &DailyManager::InitDailyChallenges);
  }
  // Progress short of completion isn't saved as it is made, so it is handed over when the app
  // loses focus.
  if (EnableDailyChallenges) AplicationEvents::Instance().OnUnfocus.Subscribe(this, &DailyManager::SaveActiveTasks);
}

// Runs from HandleStart or from the unlock status. It unsubscribes first, so that later changes of
// the status don't set the challenges up again.
void DailyManager::InitDailyChallenges() {
  if (const auto unlocked = dailyData->challengesUnlockedStatus) {
    unlocked->ValueChanged.Unsubscribe(this, &DailyManager::InitDailyChallenges);
  }
  // With no time stored yet, the first 24 hours start now. Until then the empty time keeps
  // HandleUpdate from drawing.
  if (_challengeResetLastTime.empty()) _challengeResetLastTime = StoreNow(ChallengeKey);
  if (!EnableDailyChallenges) return;
  // A saved set is taken up only within its own day.
  if (!HasDayPassedSince(_challengeResetLastTime)) LoadActiveTasks();
  // Covers an outdated set, and also a save in which no record fits a challenge that is open now.
  if (activeDailyChallenges.empty()) SetRandomActiveChallenges();
}

void DailyManager::HandleUpdate(Runner&) {
  if (EnableDailyChallenges && HasDayPassedSince(_challengeResetLastTime)) {
    // Stored before the rest, so that the condition is false again in the next frame.
    _challengeResetLastTime = StoreNow(ChallengeKey);
    // SetRandomActiveChallenges clears the list too, but listeners to the reset event must find it
    // empty already.
    ResetChallenges();
    OnDailyChallengeReset.RaiseGuarded();
    SetRandomActiveChallenges();
  }
  UpdateDailyGift();
}

void DailyManager::UpdateDailyGift() {
  if (!_canShowPopUps || !EnableDailyGifts || _isDailyGiftPopUpVisible) return;
  if (!unlockValue || !unlockValue->Value() || !HasDayPassedSince(_dailyGiftResetLastTime)) return;
  // Time adds up only in frames that pass all the tests above, and it isn't cleared when one
  // fails. With a delay of 3, two seconds on the game screen, a visit elsewhere and one more
  // second bring the gift up.
  _showPopupsDelayTimer += Engine::Time::Delta();
  if (_showPopupsDelayTimer < dailyData->DailyGiftPopupShowDelay) return;
  _showPopupsDelayTimer = 0;
  // Stays false if the popup couldn't be shown, so another try follows after a further delay.
  _isDailyGiftPopUpVisible = ShowPopUp(dailyData->dailyGiftPopUpName);
  OnDailyGiftReset.Raise();
}

void DailyManager::SaveDailyGiftTime() { _dailyGiftResetLastTime = StoreNow(GiftKey); }

// Closing the popup starts the next 24 hours. If only the flag were cleared, the gift would still
// be due and would come up again after the delay.
void DailyManager::HideDailyGiftPopUp() {
  SaveDailyGiftTime();
  HidePopUp(dailyData->dailyGiftPopUpName);
  _isDailyGiftPopUpVisible = false;
}

bool DailyManager::PopUpExists(const std::string& name) const {
  const bool exists = Engine::Service<Engine::Popups>().Exists(name);
  if (!exists) Engine::Log::Warning("DailyManager There is no popup named '{}' in the popup database.", name);
  return exists;
}

// Show is asked only for a name that exists. An unknown one gives a warning and false.
bool DailyManager::ShowPopUp(const std::string& name) const {
  return PopUpExists(name) && Engine::Service<Engine::Popups>().Show(name);
}

void DailyManager::HidePopUp(const std::string& name) const {
  if (PopUpExists(name)) Engine::Service<Engine::Popups>().Hide(name);
}

void DailyManager::SetRandomActiveChallenges() {
  ResetChallenges();
  const std::vector<DailyChallengeBase*> candidates = dailyData->GetAllChallenges();
  // The bounds are the first and last positions: 0 and 3 for four candidates.
  Framework::Randomizer positions(0, static_cast<int>(candidates.size()) - 1);
  std::array<DailyChallengeBase*, ActiveChallengesCount> drawn{};
  for (DailyChallengeBase*& challenge : drawn) challenge = candidates[positions.GetRandom()];
  for (DailyChallengeBase* challenge : drawn) {
    SetActiveTask(*challenge);
    taskAnalytics->SendEvent("Calendar", "System", "Received", challenge->localizationKey);
  }
  SaveActiveTasks();
  // The reset time is on the disk already, and mustn't be found there with yesterday's set.
  _saveManager->WriteGameData();
  OnDailyChallengesDrawn.Raise();
}

// Settles the reward type first, because the icon, food and amount below depend on it.
void DailyManager::SetActiveTask(DailyChallengeBase& challenge) {
  challenge.SetRandomRewardType();
  // Reset leaves this flag alone, and a challenge completed yesterday would otherwise ignore
  // today's progress.
  challenge.IsComplete = false;
  challenge.SetRandomActiveChallenge();
  challenge.Icon = dailyData->coinsIcon;
  if (challenge.rewardType == RewardTypes::Food) {
    // The feed challenge serves as the list of foods for rewards, whichever challenge is being set
    // up.
    const FeedDailyChallenge::FeedDailyInfo food = GetFeedDailyChallenge().GetRandomFoodInfo();
    challenge.RewardedFoodId = food.id;
    challenge.Icon = food.icon;
    // The maximum is left out: the defaults of 5 and 50 give 5 to 49.
    challenge.RewardCounter = Engine::Random::Range(challenge.rewardFoodMinCounter, challenge.rewardFoodMaxCounter);
  }
  Activate(challenge);
}

// Shared by drawing and loading. ResetChallenges undoes all three steps, so a challenge must go
// through it before it is activated again.
void DailyManager::Activate(DailyChallengeBase& challenge) {
  challenge.IsActive = true;
  challenge.OnChallengeCompleted.Subscribe(this, &DailyManager::HandleCompleted);
  activeDailyChallenges.push_back(&challenge);
}

void DailyManager::ResetChallenges() {
  // The exchange empties the member before the loop starts, so the list is already clear while the
  // challenges are being reset.
  for (DailyChallengeBase* challenge : std::exchange(activeDailyChallenges, {})) {
    challenge->IsActive = false;
    challenge->OnChallengeCompleted.Unsubscribe(this, &DailyManager::HandleCompleted);
    challenge->Reset();
  }
}

// Adds to the active list without clearing it. A record whose challenge isn't open now is dropped,
// so fewer than three may come back, and InitDailyChallenges draws anew only if none did.
void DailyManager::LoadActiveTasks() {
  const std::vector<DailyChallengeBase*> candidates = dailyData->GetAllChallenges();
  for (const DailyChallengeBase::Record& record : _saveManager->LoadDailyChallengeData()) {
    for (DailyChallengeBase* challenge : candidates) {
      // The second test keeps a repeated record from activating the same challenge twice.
      if (challenge->localizationKey != record.id || std::ranges::count(activeDailyChallenges, challenge) > 0) continue;
      // Comes before the icon, which is looked up from the reward type and food, and before
      // Activate, so that nothing raised while restoring can pay a reward.
      challenge->Restore(record);
      challenge->Icon = challenge->rewardType == RewardTypes::Food
                            ? GetFeedDailyChallenge().GetFoodIcon(challenge->RewardedFoodId)
                            : dailyData->coinsIcon;
      Activate(*challenge);
    }
  }
}

// Only hands the records to the save manager. Drawing and paying follow it with WriteGameData to
// get them written at once.
void DailyManager::SaveActiveTasks() {
  std::vector<DailyChallengeBase::Record> records;
  records.reserve(activeDailyChallenges.size());
  for (const DailyChallengeBase* challenge : activeDailyChallenges) records.push_back(challenge->Save());
  _saveManager->SaveDailyChallengeData(records);
}

// `IsComplete` is set before the event is raised, so the records saved below show the challenge as
// done. A coin reward is added to the balance: 100 coins and a reward of 5 make 105.
void DailyManager::HandleCompleted(DailyChallengeBase& challenge) {
  const int amount = challenge.RewardCounter;
  if (challenge.rewardType == RewardTypes::Food) {
    FindManager<PossessionsManager>()->ModifyPossessionAmount(challenge.RewardedFoodId, amount);
    giftAnalytics->SendEvent("Food", "DailyChallenge", {}, challenge.RewardedFoodId, amount);
  } else {
    currencyCoins->SetValue(currencyCoins->Value() + amount);
    currencyChangedAnalytics->SendEvent("Coin", "DailyChallenge", {}, challenge.localizationKey, amount);
  }
  taskAnalytics->SendEvent("Calendar", "User", "Completed", challenge.localizationKey);
  if (const auto sound = dailyData->CompleteChallengeSound) sound->Play(nullptr, dailyData->AudioMixerGroup);
  SaveActiveTasks();
  // Coins are saved as they are paid; so is this, or a crash would pay them again.
  _saveManager->WriteGameData();
}

}  // namespace Game
