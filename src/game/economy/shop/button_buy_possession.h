#pragma once

#include "engine/audio/sound_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/possession_info.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class CosmeticsInfo;

/// Offers one possession. It shows at most one of four elements: a price, an ad, no internet, or the stickers album.
class ButtonBuyPossession : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ButtonBuyPossession>& type);
  /// The player wants to see the album page that awards this cosmetic.
  static Engine::Event<CosmeticsInfo&>& OnAlbumPageRequested();

  /// Must be set before the first frame.
  Engine::Ref<PossessionInfo> info;
  /// Where the picture goes.
  Engine::Ref<Engine::Transform> designatedParent;

  Engine::Button& GetButton() const { return *_button; }
  void EnableButtonInteractability() { _button->SetInteractable(true); }
  void DisableButtonInteractability() { _button->SetInteractable(false); }

  virtual void InstantiateInfoGraphics() { info->InstantiatePossession(*designatedParent, true); }
  virtual void BuyButton_OnClick();
  /// The reward of the ad.
  virtual void UnlockAndBuyCurrentItem();
  virtual void UnlockFromAlbum_OnClick();
  /// Its reward is given even if the button has gone by then.
  void ShowAd();

  virtual void ShowBuyElementButton() { ShowOnly(_priceText->GetTransform().Parent()->GetGameObject()); }
  virtual void ShowWatchAdButton() { ShowOnly(_watchAd->GetGameObject()); }
  virtual void ShowNoInternetButton() { ShowOnly(*_noInternetObject); }
  virtual void ShowUnlockFromAlbumButton() { ShowOnly(*_unlockFromAlbumButtonHolder); }
  virtual void HideAllButtons();

 protected:
  void OnFirstFrame() override;

  Engine::Ref<Engine::GameObject> _unlockFromAlbumButtonHolder;

 private:
  void ActivateRequiredButtonComponents();
  void ShowOnly(Engine::GameObject& element);
  void ReportPurchase() const;
  void Play(Engine::Ref<Engine::SoundGroup> sound) const;

  Engine::Ref<Engine::Button> _button;
  /// Its parent is the price element.
  Engine::Ref<Engine::Text> _priceText;
  Engine::Ref<Engine::Image> _watchAd;
  Engine::Ref<Engine::GameObject> _noInternetObject;
  Engine::Ref<Engine::SoundGroup> _genericSound, _purchaseSound, _insufficientFundsSound, _errorSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics, objectStateAnalytics;
};

/// Also shows how many the player holds.
class ButtonCountPossession : public ButtonBuyPossession {
 public:
  static void Describe(Engine::TypeBuilder<ButtonCountPossession>& type);

 private:
  void OnFirstFrame() override;
  void UpdateQuantityText(bool animated);

  Engine::Ref<Engine::Text> _countText;
  /// On while any is held.
  Engine::Ref<Engine::Image> _light;
};

}  // namespace Game
