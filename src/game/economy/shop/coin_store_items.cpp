/*
 * Sells store items for coins, at a discount when the remote settings or a caller turn it on. The
 * discount flag decides the badges, the texts and the cost. A purchase first takes the coins with
 * `TryPay`, then adds what was bought, shows the gift popup and reports the sale. `TryPay` has to
 * come before `SendPurchase`, because it stores the amount that the report sends.
 */
#include "game/economy/shop/coin_store_items.h"

#include "engine/ui/popup.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/economy/gifts/gift_popups.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"
#include "services/analytics/remote_data.h"

namespace Game {

using namespace Engine;
using Currency = Framework::Core::CurrencyChangedAnalyticsEventHelper;

namespace {

/// Digits in groups of three: 12000 is "12,000".
std::string Grouped(int number) {
  // Widened before `abs`, since the lowest int has no positive counterpart in an int.
  std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
  // Commas go in from the right, so the positions still to come don't shift: 1234567 becomes
  // "1234,567" and then "1,234,567". Three digits or fewer start at 0 or below and get none.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  // The sign is added last; counted as a digit, it would turn -123 into "-,123".
  return number < 0 ? "-" + digits : digits;
}

}  // namespace

REGISTER_TYPE(DiscountableStoreItem, "DiscountableStoreItem");
REGISTER_TYPE(BuyInGameItemWithCoins, "BuyInGameItemWithCoins");
REGISTER_TYPE(BuyFuel, "BuyFuel");

void DiscountableStoreItem::Describe(TypeBuilder<DiscountableStoreItem>& type) {
  type.Base<Behaviour>()
      .Field("_overrideRemoteDiscountSettings", &DiscountableStoreItem::_overrideRemoteDiscountSettings)
      .Field("discountDecorations", &DiscountableStoreItem::discountDecorations)
      .Field("discountPercentage", &DiscountableStoreItem::discountPercentage)
      .Field("remoteDataHolder", &DiscountableStoreItem::remoteDataHolder)
      .Property("IsItemDiscounted", &DiscountableStoreItem::IsItemDiscounted);
}

// With the override set or no data holder, the remote settings are never asked and the flag keeps
// its value.
void DiscountableStoreItem::OnCreate() {
  if (_overrideRemoteDiscountSettings || !remoteDataHolder) return HideDiscountDecorations();
  remoteDataHolder->WhenReady(this, &DiscountableStoreItem::UpdateLocalData);
}

void DiscountableStoreItem::UpdateLocalData() {
  // A missing holder, one of another type, or one without data all end up as no discount.
  const auto* general = dynamic_cast<const Services::GeneralSettingsRemoteData*>(remoteDataHolder.Get());
  _isItemDiscounted = general && general->Data() && general->Data()->DiscountStoreItems;
  if (_isItemDiscounted) {
    ShowDiscountDecorations();
  } else {
    HideDiscountDecorations();
  }
}

void DiscountableStoreItem::SetDecorations(bool shown) {
  for (const Ref<GameObject>& decoration : discountDecorations) {
    if (decoration) decoration->SetActive(shown);
  }
}

void BuyInGameItemWithCoins::Describe(TypeBuilder<BuyInGameItemWithCoins>& type) {
  type.Base<DiscountableStoreItem>()
      .Field("buyButton", &BuyInGameItemWithCoins::buyButton, Required)
      .Field("quantityText", &BuyInGameItemWithCoins::quantityText)
      .Field("priceText", &BuyInGameItemWithCoins::priceText)
      .Field("discountPriceText", &BuyInGameItemWithCoins::discountPriceText)
      .Field("product", &BuyInGameItemWithCoins::product)
      .Field("sprite", &BuyInGameItemWithCoins::sprite)
      .Field("price", &BuyInGameItemWithCoins::price)
      .Field("discountedPrice", &BuyInGameItemWithCoins::discountedPrice)
      .Field("quantity", &BuyInGameItemWithCoins::quantity)
      .Field("coinsCurrency", &BuyInGameItemWithCoins::coinsCurrency, Required)
      .Field("currencyChangedAnalytics", &BuyInGameItemWithCoins::currencyChangedAnalytics)
      .Property("Cost", &BuyInGameItemWithCoins::Cost)
      .Method("BuyButton_OnClick", &BuyInGameItemWithCoins::BuyButton_OnClick);
}

void BuyInGameItemWithCoins::OnFirstFrame() {
  buyButton->onClick.Subscribe(this, &BuyInGameItemWithCoins::BuyButton_OnClick);
  SetTextFields();
  SetProductImage();
}

// `priceText` carries what the player pays and `discountPriceText` the list price. For 100 reduced
// to 80 they read "80" and "100"; without a discount only the first is written, with "100".
void BuyInGameItemWithCoins::SetTextFields() {
  if (quantityText) quantityText->SetText(Grouped(quantity));
  if (!IsItemDiscounted()) {
    if (priceText) priceText->SetText(std::to_string(price));
    return;
  }
  if (priceText) priceText->SetText(std::to_string(discountedPrice));
  if (discountPriceText) discountPriceText->SetText(std::to_string(price));
  // The test for a positive price also keeps the division from hitting zero. Multiplying by 100
  // comes first: from 3 down to 2 is -100 / 3, shown as "-33%", where dividing first would give 0.
  if (price > 0 && discountPercentage) {
    // Whole percent, cut toward zero and worked in integers so that 80 of 100 is exactly -20.
    const long long percent = (static_cast<long long>(discountedPrice) - price) * 100 / std::llabs(price);
    discountPercentage->SetText(fmt::format("{}%", percent));
  }
}

void BuyInGameItemWithCoins::SetProductImage() {
  if (product && sprite) product->SetPicture(sprite);
}

// Without the popup or its `GiftPopup` component this quietly does nothing; the purchase itself
// doesn't depend on it.
void BuyInGameItemWithCoins::ShowPopUp(GiftType giftType, Ref<Picture> picture) {
  const Ref<Popup> popup = Service<Popups>().Get(GiftsManagerData::GiftPopupName);
  const Ref<GiftPopup> gifts = popup ? popup->GetComponent<GiftPopup>() : nullptr;
  if (!gifts) return;
  const Gift gift{giftType, quantity, picture ? picture : (product ? product->GetPicture() : nullptr), ""};
  // The gift is handed over before `Show`, so the popup has its content when it appears.
  gifts->Initialize(gift, false, {}, {});
  popup->Show();
}

// The cost is read once, so the check, the deduction and the later report agree even if the
// discount changes in between. Exactly enough is enough: 50 coins for a cost of 50 leaves 0. A
// refused purchase overwrites `_charged` too, so report only after a true result.
bool BuyInGameItemWithCoins::TryPay(std::string_view shopPopupName) {
  _charged = Cost();
  if (coinsCurrency->Value() < _charged) {
    Service<Popups>().Hide(shopPopupName);
    Service<Popups>().Show("PopupNotEnoughCoins");
    return false;
  }
  coinsCurrency->SetValue(coinsCurrency->Value() - _charged);
  return true;
}

// The quantity completes the name: "fuel_pack_" with 50 is reported as "fuel_pack_50".
void BuyInGameItemWithCoins::SendPurchase(std::string_view name) {
  if (!currencyChangedAnalytics) return;
  // The coins that left the purchase: with a discount, the discounted price, not the list price.
  currencyChangedAnalytics->SendEvent(Currency::CurrencyType::Coin, Currency::CurrencyEarnedSourceType::IAP_Shop, "",
                                      fmt::format("{}{}", name, quantity), _charged);
}

void BuyFuel::Describe(TypeBuilder<BuyFuel>& type) {
  type.Base<BuyInGameItemWithCoins>().Field("fuelCurrency", &BuyFuel::fuelCurrency, Required);
}

void BuyFuel::BuyButton_OnClick() {
  // The coins and the fuel are saved in one write: two would let a kill between them take the coins alone.
  const Framework::ValuesSavedLast together;
  // On a refusal neither value has been touched, and `TryPay` has already told the player.
  if (!TryPay(StorePopupName)) return;
  fuelCurrency->SetValue(fuelCurrency->Value() + quantity);
  ShowPopUp(GiftType::Fuel);
  SendPurchase("fuel_pack_");
}

}  // namespace Game
