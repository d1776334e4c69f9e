#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utility/values/savable_value.h"
#include "game/economy/gifts/gifts_manager.h"

namespace CasualFirebase {
class FirebaseRemoteDataHolderBase;
}

namespace Game {

/// An offer of the store whose discount badges follow the remote general settings.
class DiscountableStoreItem : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DiscountableStoreItem>& type);

  bool IsItemDiscounted() const { return _isItemDiscounted; }
  void SetItemDiscounted(bool discounted) { _isItemDiscounted = discounted; }
  /// Takes the discount from the remote settings.
  virtual void UpdateLocalData();
  virtual void ShowDiscountDecorations() { SetDecorations(true); }
  virtual void HideDiscountDecorations() { SetDecorations(false); }

 protected:
  void OnCreate() override;

  bool _overrideRemoteDiscountSettings = false;
  std::vector<Engine::Ref<Engine::GameObject>> discountDecorations;
  Engine::Ref<Engine::Text> discountPercentage;
  Engine::Ref<CasualFirebase::FirebaseRemoteDataHolderBase> remoteDataHolder;

 private:
  void SetDecorations(bool shown);

  bool _isItemDiscounted = false;
};

/// An offer paid with coins: its buy button, prices, quantity and picture, and the gift popup after a purchase.
class BuyInGameItemWithCoins : public DiscountableStoreItem {
 public:
  static void Describe(Engine::TypeBuilder<BuyInGameItemWithCoins>& type);

  /// What a purchase costs now.
  int Cost() const { return IsItemDiscounted() ? discountedPrice : price; }
  virtual void SetTextFields();
  void SetProductImage();
  /// Shows what was bought in "GiftPopup"; without a sprite, the product's picture.
  virtual void ShowPopUp(GiftType giftType, Engine::Ref<Engine::Picture> sprite = nullptr);
  virtual void BuyButton_OnClick() = 0;

 protected:
  void OnFirstFrame() override;
  /// False, with the store put away and "PopupNotEnoughCoins" shown, when the coins don't reach the cost.
  bool TryPay(std::string_view shopPopupName);
  /// Reports the coins spent: what was charged, discounted or not.
  void SendPurchase(std::string_view name);

  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Text> quantityText, priceText, discountPriceText;
  Engine::Ref<Engine::Image> product;
  Engine::Ref<Engine::Picture> sprite;
  int price = 0, discountedPrice = 0, quantity = 0;
  Engine::Ref<Framework::SavableIntValue> coinsCurrency;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;

 private:
  int _charged = 0;
};

/// Coins for fuel.
class BuyFuel : public BuyInGameItemWithCoins {
 public:
  static constexpr std::string_view StorePopupName = "Purchase Coins";

  static void Describe(Engine::TypeBuilder<BuyFuel>& type);

  void BuyButton_OnClick() override;

 private:
  Engine::Ref<Framework::SavableIntValue> fuelCurrency;
};

}  // namespace Game
