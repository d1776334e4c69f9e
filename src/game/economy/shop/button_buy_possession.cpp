/*
 * Offers one possession through a single button and shows the element that fits how it can be had.
 * The first frame hides every element, picks one from the flags of `info`, and later fills in the
 * picture. A tap goes to `TryToBuy`, whose result leads to a sound and a report, to the popup for
 * missing coins, or to a rewarded ad. The ad runs as a task of its own and hands its reward back
 * through the button if that still offers the same thing. The counting variant adds an amount and
 * a light, refreshed when the manager reports a change.
 */
#include "game/economy/shop/button_buy_possession.h"

#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "game/collections/cosmetics_info.h"
#include "game/economy/food_info.h"
#include "game/economy/possessions_manager.h"
#include "game/economy/shop/popup_purchase_possessions.h"
#include "game/ui/popups/popup_open.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Framework::Core::AnalyticsSender;
using Services::AdsCaller;

namespace {

constexpr float GraphicsDelay = 0.1f, LightFadeSeconds = 0.3f;

// Reached through `Service`, so a listener can subscribe without having a button at hand.
struct AlbumEvents {
  Event<CosmeticsInfo&> pageRequested;
};

// Food comes in packs and the rest singly: with a `QuantityPerPrice` of 5, food asks `TryToBuy`
// for 5 and a cosmetic for 1.
int QuantityOf(Ref<PossessionInfo> info) { return info.As<FoodInfo>() ? info->QuantityPerPrice : 1; }

void ReportIncrease(const PossessionInfo& info, AnalyticsSender::FoodIncreaseSourceType source) {
  if (const auto analytics = AnalyticsSender::Instance()) analytics->SendIncreasedFoodEvent(info.ID, source);
}

void GrantForAd(Ref<PossessionInfo> info) {
  info->TryToBuy(QuantityOf(info), true);
  ReportIncrease(*info, AnalyticsSender::FoodIncreaseSourceType::Ads);
}

// Both references are taken by value, so the coroutine keeps its own copies while the ad runs and
// the caller has long returned.
Task<> WatchAd(Ref<PossessionInfo> info, Ref<ButtonBuyPossession> button) {
  const bool isFood = info.As<FoodInfo>() != nullptr;
  const bool rewarded = co_await AdsCaller::ShowRewardedAdAsync(
      AdsCaller::WatchAdType::GainFood, isFood ? "gain_5_apples" : "unlock_cloth",
      isFood ? AdsCaller::RewardedType::GainFood : AdsCaller::RewardedType::UnlockCloth, info->ID);
  if (!rewarded) co_return;
  // During the ad the button may have been destroyed or given another `info`. Going through it
  // then would grant the wrong thing, so the reward falls back to the `info` the ad was started
  // for. Otherwise the virtual call lets a derived button add its own steps.
  if (button && button->info == info) {
    button->UnlockAndBuyCurrentItem();
  } else {
    GrantForAd(info);
  }
}

}  // namespace

REGISTER_TYPE(ButtonBuyPossession, "ButtonBuyPossession");

void ButtonBuyPossession::Describe(TypeBuilder<ButtonBuyPossession>& type) {
  type.Base<Behaviour>()
      .Field("info", &ButtonBuyPossession::info)
      .Field("designatedParent", &ButtonBuyPossession::designatedParent)
      .Field("_button", &ButtonBuyPossession::_button, FromSelf | Required)
      .Field("_priceText", &ButtonBuyPossession::_priceText, Required)
      .Field("_watchAd", &ButtonBuyPossession::_watchAd, Required)
      .Field("_unlockFromAlbumButtonHolder", &ButtonBuyPossession::_unlockFromAlbumButtonHolder)
      .Field("_noInternetObject", &ButtonBuyPossession::_noInternetObject, Required)
      .Field("_genericSound", &ButtonBuyPossession::_genericSound)
      .Field("_purchaseSound", &ButtonBuyPossession::_purchaseSound)
      .Field("_insufficientFundsSound", &ButtonBuyPossession::_insufficientFundsSound)
      .Field("_errorSound", &ButtonBuyPossession::_errorSound)
      .Field("_audioMixerGroup", &ButtonBuyPossession::_audioMixerGroup)
      .Field("currencyChangedAnalytics", &ButtonBuyPossession::currencyChangedAnalytics)
      .Field("objectStateAnalytics", &ButtonBuyPossession::objectStateAnalytics);
}

Event<CosmeticsInfo&>& ButtonBuyPossession::OnAlbumPageRequested() { return Service<AlbumEvents>().pageRequested; }

void ButtonBuyPossession::OnFirstFrame() {
  _button->onClick.Subscribe(this, &ButtonBuyPossession::BuyButton_OnClick);
  // Must come before the choice below, which shows nothing at all for a buddy pass item or an
  // album cosmetic already acquired.
  HideAllButtons();
  ActivateRequiredButtonComponents();
  if (!designatedParent) return;
  // Whatever sits under the picture's parent at this point is lost, so anything meant to stay has
  // to be moved out before the first frame.
  for (Transform* child : designatedParent->Children()) Destroy(child->GetGameObject());
  CallLater("InstantiateInfoGraphics", GraphicsDelay, &ButtonBuyPossession::InstantiateInfoGraphics);
}

// The order of the tests is the precedence: buddy pass, album, coins, ad. An item flagged for both
// the buddy pass and the album therefore shows nothing.
void ButtonBuyPossession::ActivateRequiredButtonComponents() {
  if (info->UnlockableFromBuddyPass) return;
  if (info->unlockFromAlbum) {
    const Ref<CosmeticsInfo> cosmetic = info.As<CosmeticsInfo>();
    if (!cosmetic || cosmetic->IsAcquired() || !_unlockFromAlbumButtonHolder) return;
    _unlockFromAlbumButtonHolder->GetComponent<Button>()->onClick.Subscribe(
        this, &ButtonBuyPossession::UnlockFromAlbum_OnClick);
    ShowUnlockFromAlbumButton();
  } else if (!info->UnlockWithAd()) {
    ShowBuyElementButton();
    _priceText->SetText(std::to_string(info->Price));
  } else if (Service<Device>().IsReachable()) {
    ShowWatchAdButton();
  } else {
    ShowNoInternetButton();
  }
}

void ButtonBuyPossession::HideAllButtons() {
  _priceText->GetTransform().Parent()->GetGameObject().SetActive(false);
  _watchAd->GetGameObject().SetActive(false);
  _noInternetObject->SetActive(false);
  if (_unlockFromAlbumButtonHolder) _unlockFromAlbumButtonHolder->SetActive(false);
}

// Hides through the virtual `HideAllButtons`, so an override takes part in each switch between
// elements.
void ButtonBuyPossession::ShowOnly(GameObject& element) {
  HideAllButtons();
  element.SetActive(true);
}

void ButtonBuyPossession::BuyButton_OnClick() {
  using enum PossessionInfo::PurchaseResult;
  switch (info->TryToBuy(QuantityOf(info), false)) {
    case Success: Play(_purchaseSound); return ReportPurchase();
    case CannotAfford:
      // The food shop is put away first, so the popup about the coins doesn't open on top of it.
      Service<Popups>().Hide(PopupPurchasePossessions::PopUpName);
      TryShowPopup("PopupNotEnoughCoins");
      return Play(_insufficientFundsSound);
    case Locked: return Play(_errorSound);
    case UnlockWithAd:
      Play(_genericSound);
      // The connection is checked again because it may have changed since the first frame. A tap
      // on the no internet element can thus bring the ad back, and the reverse.
      if (!Service<Device>().IsReachable()) return ShowNoInternetButton();
      ShowWatchAdButton();
      return ShowAd();
  }
}

void ButtonBuyPossession::ReportPurchase() const {
  if (currencyChangedAnalytics) currencyChangedAnalytics->SendEvent("Coin", "Food", {}, info->Name_, info->Price);
  if (objectStateAnalytics) {
    objectStateAnalytics->SendEvent({}, "CoinPurchase", "Earned", info->Name_, info->QuantityPerPrice);
  }
  ReportIncrease(*info, AnalyticsSender::FoodIncreaseSourceType::Coins);
}

// Possessions that are neither food nor cosmetics start no ad. The task isn't awaited, so this
// returns while the ad is still to come.
void ButtonBuyPossession::ShowAd() {
  if (info.As<FoodInfo>() || info.As<CosmeticsInfo>()) WatchAd(info, this);
}

void ButtonBuyPossession::UnlockAndBuyCurrentItem() { GrantForAd(info); }

void ButtonBuyPossession::UnlockFromAlbum_OnClick() {
  if (const Ref<CosmeticsInfo> cosmetic = info.As<CosmeticsInfo>()) OnAlbumPageRequested().Raise(*cosmetic);
}

void ButtonBuyPossession::Play(Ref<SoundGroup> sound) const {
  if (sound) sound->Play(GetTransform(), _audioMixerGroup);
}

REGISTER_TYPE(ButtonCountPossession, "ButtonCountPossession");

void ButtonCountPossession::Describe(TypeBuilder<ButtonCountPossession>& type) {
  type.Base<ButtonBuyPossession>()
      .Field("_countText", &ButtonCountPossession::_countText, Required)
      .Field("_light", &ButtonCountPossession::_light, Required);
}

// The first update sets the light at once, and later ones fade it. The handler takes nothing from
// the event and reads the amount anew.
void ButtonCountPossession::OnFirstFrame() {
  ButtonBuyPossession::OnFirstFrame();
  info->PossessionManager()->OnPossessionAmountChanged.Subscribe(this, [this] { UpdateQuantityText(true); });
  UpdateQuantityText(false);
}

void ButtonCountPossession::UpdateQuantityText(bool animated) {
  const int amount = info->Amount();
  _countText->SetText(std::to_string(amount));
  const float alpha = amount > 0 ? 1 : 0;
  // A fade still running would keep writing its own alpha against the new value, so it is stopped
  // in both cases.
  Tweens::Kill(_light);
  if (animated) {
    Tweens::Fade(*_light, alpha, LightFadeSeconds);
  } else {
    _light->SetAlpha(alpha);
  }
}

}  // namespace Game
