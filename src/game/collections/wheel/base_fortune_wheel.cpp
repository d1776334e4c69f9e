#include "game/collections/wheel/base_fortune_wheel.h"

#include "engine/audio/sound_group.h"
#include "framework/utility/collections/list_extensions.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(FortuneWheelType, "FortuneWheelType");
REGISTER_TYPE(FortuneWheelItem, "FortuneWheelItem");
REGISTER_TYPE(BaseFortuneWheel, "BaseFortuneWheel");
REGISTER_TYPE(BaseFortuneWheelStick, "BaseFortuneWheelStick");

Task<bool> WatchAdForSpinToken(std::string source) {
  using Ads = Services::AdsCaller;
  constexpr auto watch = Ads::WatchAdType::GainSpinTokens;
  constexpr auto rewarded = Ads::RewardedType::GainSpinTokens;
  const std::string reason = "GainSpinTokens";
  if (co_await Ads::ShowRemoteControlledRewardedAdAsync(watch, reason, rewarded, source)) co_return true;
  // A refused one is followed at once by a plain rewarded ad.
  co_return co_await Ads::ShowRewardedAdAsync(watch, reason, rewarded, source);
}

void FortuneWheelType::Describe(TypeBuilder<FortuneWheelType>& type) { type.Base<Asset>(); }

void FortuneWheelItem::Describe(TypeBuilder<FortuneWheelItem>& type) {
  type.Base<Behaviour>()
      .Field("icon", &FortuneWheelItem::icon)
      .Field("RewardAmmount", &FortuneWheelItem::RewardAmmount)
      .Field("Type", &FortuneWheelItem::Type);
}

void BaseFortuneWheel::Describe(TypeBuilder<BaseFortuneWheel>& type) {
  type.Base<WheelSpinner>()
      .Field("_wheelHolderTransform", &BaseFortuneWheel::_wheelHolderTransform, Required)
      .Field("_wheelTransform", &BaseFortuneWheel::_wheelTransform, Required)
      .Field("_wheelImageTransform", &BaseFortuneWheel::_wheelImageTransform, Required)
      .Field("ItemsHolderArray", &BaseFortuneWheel::_slots, Required)
      .Field("_wheelIdleAnimationSpeed", &BaseFortuneWheel::_wheelIdleAnimationSpeed)
      .Field("_wheelQuickSpinSpinsNumber", &BaseFortuneWheel::_wheelQuickSpinSpinsNumber)
      .Field("_wheelAreas", &BaseFortuneWheel::_wheelAreas)
      .Field("_wheelInitialDirection", &BaseFortuneWheel::_wheelInitialDirection)
      .Field("_wheelRotateAnimationDuration", &BaseFortuneWheel::_wheelRotateAnimationDuration)
      .Field("_wheelQuickSpinAnimationCurve", &BaseFortuneWheel::_wheelQuickSpinAnimationCurve)
      .Field("_lowPitchValue", &BaseFortuneWheel::_lowPitchValue)
      .Field("_highPitchValue", &BaseFortuneWheel::_highPitchValue)
      .Field("_soundAnimationCurve", &BaseFortuneWheel::_soundAnimationCurve)
      .Field("_spinFortuneWheelSound", &BaseFortuneWheel::_spinFortuneWheelSound)
      .Field("_spinFortuneWheelSoundMixer", &BaseFortuneWheel::_spinFortuneWheelSoundMixer);
}

void BaseFortuneWheel::InstantiateItems(const std::vector<Ref<FortuneWheelItem>>& itemList) {
  for (const Ref<Transform>& slot : _slots) DestroyChildren(slot);
  _instantiatedItems.clear();
  if (_slots.empty() || itemList.empty()) return;
  Transform& first = *_slots.front();
  for (const Ref<FortuneWheelItem>& item : itemList) _instantiatedItems.push_back(Instantiate(*item, &first));
  while (static_cast<int>(_instantiatedItems.size()) < _wheelAreas) {
    _instantiatedItems.push_back(Instantiate(*Framework::ListExtensions::GetRandomItem(itemList), &first));
  }
  PlaceItems(_instantiatedItems);
}

int BaseFortuneWheel::GetItemIndex(Ref<FortuneWheelType> type) const {
  std::vector<int> matching;
  for (std::size_t i = 0; i < _instantiatedItems.size(); ++i) {
    if (_instantiatedItems[i] && _instantiatedItems[i]->Type == type) matching.push_back(static_cast<int>(i));
  }
  if (matching.empty()) {
    Log::Warning("Fortune Wheel Item not found based on type");
    return -1;
  }
  return Framework::ListExtensions::GetRandomItem(matching);
}

void BaseFortuneWheel::PlayQuickSpinAnimation(Ref<FortuneWheelType> type) {
  int index = Random::Range(0, _wheelAreas);
  if (type) {
    index = GetItemIndex(type);
    if (index == -1) index = Random::Range(0, _wheelAreas);
  }
  BeginSpin(index);
  OnStartedQuickSpinAnimation.Raise();
}

Ref<AudioSource> BaseFortuneWheel::PlaySpinSound() {
  if (!_spinFortuneWheelSound) return nullptr;
  StopSpinSound();
  _spinFortuneWheelSoundController = _spinFortuneWheelSound->Play(GetTransform(), _spinFortuneWheelSoundMixer);
  return _spinFortuneWheelSoundController;
}

void BaseFortuneWheel::StopSpinSound() {
  if (_spinFortuneWheelSoundController) _spinFortuneWheelSoundController->Stop();
  _spinFortuneWheelSoundController = nullptr;
}

void BaseFortuneWheelStick::Describe(TypeBuilder<BaseFortuneWheelStick>& type) { type.Base<WheelStick>(); }

void BaseFortuneWheelStick::OnCreate() { _fortuneWheel = GetComponentInParent<BaseFortuneWheel>(); }

void BaseFortuneWheelStick::KeepItemAt(int area) {
  _targetItem = _fortuneWheel ? ItemAt(_fortuneWheel->Items(), area, _lastHitItem) : _lastHitItem;
}

bool BaseFortuneWheelStick::TakeItem(Collider& other) {
  const Ref<FortuneWheelItem> item = other.GetComponent<FortuneWheelItem>();
  if (!item) return false;
  _lastHitItem = item;
  return true;
}

}  // namespace Game
