#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/popups/popup_base.h"
#include "framework/utility/ui/grid_flexible_layout.h"
#include "game/economy/gifts/gifts_manager.h"

namespace Game {

/// What a gift popup needs of the sticker wheel's popup: to open on the next waiting pack.
class IStickerPackPopup {
 public:
  /// Called before the popup shows.
  virtual void DisplayNextUnopenedPack() = 0;

 protected:
  ~IStickerPackPopup() = default;
};

/// One gift in a gift popup: its picture with a "+count" badge. It flies in from where the gift came from, or from the
/// left, and out to the right.
class GiftPopupFakeButton : public Engine::Behaviour {
 public:
  static constexpr float ButtonDefaultXOriginOffset = -1000, ButtonDefaultYOriginOffset = 0;
  static constexpr std::string_view FortuneWheelPopupName = "Fortune wheel";

  static void Describe(Engine::TypeBuilder<GiftPopupFakeButton>& type);

  Engine::Event<GiftPopupFakeButton&> OnClickButton;
  /// The sticker wheel popup that a pack gift opened.
  Engine::Event<Framework::Core::PopupBase&> OnShowStickerPackPopup;

  /// The origins are screen points.
  void Initialize(const Gift& gift, GiftsManager::Origin buttonXOrigin, GiftsManager::Origin buttonYOrigin,
                  bool showStickerPackButton);
  void DoShowButtonAnimation(float delay);
  void DoHideButtonAnimation(float delay);
  const Gift& GetGift() const { return _gift; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowButton();
  void HideButton();
  void HandleClick();
  void StopTweens();

  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Transform> _buttonTransform, _visualButtonTransform, _visualOpenButtonTransform;
  Engine::Ref<Engine::Image> _giftImage;
  Engine::Ref<Engine::Text> _giftCountText;
  Engine::Ref<Engine::GameObject> _giftCountObject;
  float _showButtonAnimationDuration = 0.3f;
  Engine::Curve _showButtonPositionAnimationCurve, _showButtonScaleAnimationCurve;
  float _hideButtonAnimationDuration = 0.3f;
  Engine::Vec2 _hideButtonOffsetPosition{2000, 0};
  Engine::Curve _hideButtonAnimationCurve;
  Engine::Vec2 _hideButtonAnimationScaleMultiplier{1, 0.8f};
  float _hideButtonScaleAnimationDuration = 0.05f;

  Gift _gift;
  Engine::Vec2 _initialButtonPosition{}, _initialButtonLocalScale{}, _buttonOriginPosition{};
  bool _savedButtonInitialInfo = false;
  GiftsManager::Origin _buttonXOrigin, _buttonYOrigin;
  Engine::Tween _scaleTween, _moveTween;
};

/// "GiftPopup": one gift.
class GiftPopup : public Framework::Core::PopupBase {
 public:
  static void Describe(Engine::TypeBuilder<GiftPopup>& type);

  Engine::Event<GiftPopup&, Framework::Core::PopupBase&> OnShowStickerSystemPopup;
  Engine::Event<GiftPopup&, GiftPopupFakeButton&> OnFakeButtonClicked;

  Engine::Ref<Engine::Popup> UIPopup() const { return GetPopup(); }
  void Initialize(const Gift& gift, bool hideOverlay, GiftsManager::Origin buttonXOrigin,
                  GiftsManager::Origin buttonYOrigin);
  /// Once: the gift flies out, the popup closes and the gifts manager hears of it.
  void HidePopup();
  /// Back closes it as its button does, so that a series goes on.
  void HandleBackButton() override { HidePopup(); }
  bool IsHiding() const { return _isHiding; }

 private:
  void OnFirstFrame() override;
  void Check(Engine::Findings& findings) const override;
  void FakeButtonClicked(GiftPopupFakeButton& button);
  void FakeButtonOpenedStickers(Framework::Core::PopupBase& stickers);

  Engine::Ref<Engine::Button> _hidePopupButton;
  /// Says what the gift is, by the text key of its kind, in the order of `GiftType`; an empty key says nothing.
  Engine::Ref<Engine::Text> _caption;
  std::vector<std::string> _captionKeys;
  Engine::Ref<GiftPopupFakeButton> _fakeButtonTemplate;
  Engine::Ref<Engine::Transform> _contentTransform;
  Engine::Ref<Engine::GameObject> _overlayBackgroundTransform;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics, giftsAnalytics;
  Engine::Ref<GiftPopupFakeButton> _instantiatedFakeButton;
  bool _isHiding = false;
};

/// "MultipleGiftsPopup": several gifts in a grid. A sticker pack among them can be opened at once.
class MultipleGiftsPopup : public Framework::Core::PopupBase {
 public:
  static void Describe(Engine::TypeBuilder<MultipleGiftsPopup>& type);

  Engine::Event<MultipleGiftsPopup&, GiftPopupFakeButton&> OnFakeButtonClicked;
  Engine::Event<MultipleGiftsPopup&, Framework::Core::PopupBase&> OnShowStickerSystemPopup;

  Engine::Ref<Engine::Popup> UIPopup() const { return GetPopup(); }
  void Initialize(const std::vector<Gift>& giftsList);
  void StartHidePopup();
  void HandleBackButton() override { StartHidePopup(); }
  /// Columns for `count` gifts.
  int ColumnsFor(int count) const;
  const std::vector<Engine::Ref<GiftPopupFakeButton>>& FakeButtons() const { return _instantiatedFakeButtons; }

 private:
  void OnFirstFrame() override;
  /// All of them, but the one that is opening the wheel keeps that announcement.
  void RemoveButtonListeners(const GiftPopupFakeButton* opening = nullptr);
  void FakeButtonClicked(GiftPopupFakeButton& button);
  void FakeButtonOpenedStickers(Framework::Core::PopupBase& stickers);

  Engine::Ref<Engine::Button> _hidePopupButton, _okayButton;
  Engine::Ref<GiftPopupFakeButton> _fakeButtonTemplate;
  Engine::Ref<Engine::Transform> _giftButtonsParent;
  float _showButtonsDelay = 0.2f;
  Engine::Ref<Framework::GridFlexibleLayout> _gridFlexibleLayout;
  std::vector<int> _gridIndexToMaxColumnsCount{1, 2, 3, 4, 3, 3, 4};
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics, giftsAnalytics;
  std::vector<Engine::Ref<GiftPopupFakeButton>> _instantiatedFakeButtons;
  bool _isHiding = false;
};

/// Turns the gifts manager's requests into the gift popups, one scene's worth.
class GiftsPopupsHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GiftsPopupsHandler>& type);
  static Engine::Ref<GiftsPopupsHandler> Instance() { return _instance; }

  Engine::Event<GiftPopup&> OnShowGiftPopup, OnHideGiftPopup;
  Engine::Event<MultipleGiftsPopup&> OnShowMultipleGiftsPopup, OnHideMultipleGiftsPopup;

  Engine::Ref<GiftPopup> CurrentGiftPopup() const { return _currentGiftPopup; }
  Engine::Ref<MultipleGiftsPopup> CurrentMultipleGiftsPopup() const { return _currentMultipleGiftsPopup; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void ShowGift(const Gift& gift, bool hideOverlay, GiftsManager::Origin x, GiftsManager::Origin y);
  void ShowGifts(const std::vector<Gift>& gifts);
  void HideGift(Framework::Core::PopupBase& popup);
  void HideGifts(Framework::Core::PopupBase& popup);
  void PutAwayCurrent();

  static inline Engine::Ref<GiftsPopupsHandler> _instance;
  Engine::Ref<GiftPopup> _currentGiftPopup;
  Engine::Ref<MultipleGiftsPopup> _currentMultipleGiftsPopup;
  Engine::Ref<GiftsManager> _giftsManager;
};

}  // namespace Game
