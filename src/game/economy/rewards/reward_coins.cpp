#include "game/economy/rewards/reward_coins.h"

#include "engine/render/camera.h"
#include "framework/core/app/aplication_events.h"
#include "framework/save/save_manager.h"
#include "game/economy/rewards/rewarded_coin.h"
#include "game/ui/currency/coin_to_coins_ui_animator.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

REGISTER_TYPE(RewardCoinsBase, "RewardCoinsBase");

void RewardCoinsBase::Describe(TypeBuilder<RewardCoinsBase>& type) {
  type.Base<Behaviour>()
      .Field("coinsRewardedStatus", &RewardCoinsBase::coinsRewardedStatus)
      .Field("moveToMainCameraOnReward", &RewardCoinsBase::moveToMainCameraOnReward)
      .Field("autoLockAfterUnlocking", &RewardCoinsBase::autoLockAfterUnlocking)
      .Field("useLargeCoinReward", &RewardCoinsBase::useLargeCoinReward)
      .Field("multipleCoinsTemplate", &RewardCoinsBase::multipleCoinsTemplate, Required)
      .Field("largeCoinTemplate", &RewardCoinsBase::largeCoinTemplate, Required);
}

void RewardCoinsBase::OnFirstFrame() {
  if (!coinsRewardedStatus) {
    Log::Warning("{} The coins reward flag is not set on the template! ({})", GetType().ShortName(), Path());
    return;
  }
  if (coinsRewardedStatus->Value()) return;
  coinsRewardedStatus->ValueChanged.Subscribe(this, &RewardCoinsBase::CoinsRewardedStatus_ValueChanged);
}

void RewardCoinsBase::CoinsRewardedStatus_ValueChanged() {
  if (!coinsRewardedStatus->Value()) return;
  if (const Ref<Camera> camera = Camera::Main(); camera && moveToMainCameraOnReward) {
    const float x = camera->GetTransform().Position().x;
    GetTransform().SetPosition(Vec3(x, GetTransform().Position().y, 0));
    // Thrown out as they are, a narrow screen's coins would fly past its sides, where the held room keeps the
    // player from them; they stay in the view they were paid into.
    const float reach = std::max(0.0f, camera->ViewSize().x / 2 - ViewMargin);
    _keepWithin = {x - reach, x + reach};
  }
  InstantiateRequiredCoins();
  _keepWithin.reset();
  if (autoLockAfterUnlocking) coinsRewardedStatus->SetValue(false);
}

Ref<RewardedCoin> RewardCoinsBase::Launch(bool large, int value, std::optional<Vec3> position) {
  const Ref<RewardedCoin> coin = Instantiate(*(large ? largeCoinTemplate : multipleCoinsTemplate),
                                             {.parent = &GetTransform(), .position = position});
  if (value > 0) coin->rewardCurrencyValue = value;
  if (_keepWithin) coin->KeepWithin(_keepWithin->x, _keepWithin->y);
  coin->GetGameObject().SetActive(true);
  coin->Reward();
  return coin;
}

void RewardCoinsBase::PayOut(int count, int value) {
  Coins coins;
  for (int i = 0; i < count; ++i) coins.push_back(Launch(useLargeCoinReward, value));
  // What paid them out is saved at once; the coins must not wait for a pause, or a kill before it loses them.
  RewardCoinsLoader::SaveFloorCoins();
  OnCoinsRewarded.Raise(coins);
}

REGISTER_TYPE(RewardCoins, "RewardCoins");

void RewardCoins::Describe(TypeBuilder<RewardCoins>& type) {
  type.Base<RewardCoinsBase>()
      .Field("rewardCoinsCounter", &RewardCoins::rewardCoinsCounter)
      .Field("rewardCoinsValue", &RewardCoins::rewardCoinsValue);
}

REGISTER_TYPE(CustomRewardCoins, "CustomRewardCoins");

void CustomRewardCoins::Describe(TypeBuilder<CustomRewardCoins>& type) {
  type.Base<RewardCoinsBase>().Field("coinsCounter", &CustomRewardCoins::coinsCounter, Required);
}

REGISTER_TYPE(RewardCoinsLoader, "RewardCoinsLoader");

void RewardCoinsLoader::Describe(TypeBuilder<RewardCoinsLoader>& type) {
  type.Base<Behaviour>().Field("rewardCoins", &RewardCoinsLoader::rewardCoins, Required);
}

void RewardCoinsLoader::OnCreate() {
  AplicationEvents::Instance().OnUnfocus.Subscribe(this, [this] {
    // A pause pays every coin still flying.
    _flying.clear();
    GatherCoins();
  });
  RewardedCoin::OnCollected().Subscribe(this, &RewardCoinsLoader::HandleCollected);
  CoinToCoinsUIAnimator::OnCoinReachedCoinsUI().Subscribe(this, [this](int value, auto&) { HandlePaid(value); });
  for (const SaveSystem::RewardedCoinJsonInfo& saved :
       FindManager<SaveSystem::SaveManager>()->LoadRewardedCoinsInfo()) {
    rewardCoins->Launch(saved.value > LargeCoinThreshold, saved.value, ToVec3(saved.position));
  }
}

// The coin is paid when it reaches the counter, and leaves the saved floor then, no sooner: removed from the file
// first, a kill during its flight would lose it.
void RewardCoinsLoader::HandleCollected(RewardedCoin& coin) {
  _flying.push_back({coin.GetTransform().Position(), coin.rewardCurrencyValue});
}

// Paid, and saved at once: were the coin left in the file, a crash would bring it back.
void RewardCoinsLoader::HandlePaid(int value) {
  const auto paid = std::ranges::find(_flying, value, &SaveSystem::RewardedCoinJsonInfo::value);
  if (paid == _flying.end()) return;
  _flying.erase(paid);
  SaveFloorCoins();
}

void RewardCoinsLoader::SaveFloorCoins() {
  const Ref<RewardCoinsLoader> loader = Scenes::FindComponent<RewardCoinsLoader>();
  if (!loader) return;
  loader->GatherCoins();
  FindManager<SaveSystem::SaveManager>()->WriteGameData();
}

void RewardCoinsLoader::GatherCoins() {
  std::vector<SaveSystem::RewardedCoinJsonInfo> records = _flying;
  for (const RewardedCoin* coin : Scenes::FindComponents<RewardedCoin>()) {
    records.push_back({coin->GetTransform().Position(), coin->rewardCurrencyValue});
  }
  FindManager<SaveSystem::SaveManager>()->SaveRewardedCoins(records);
}

}  // namespace Game
