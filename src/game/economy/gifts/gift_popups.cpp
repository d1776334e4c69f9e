/*
 * Shows granted gifts on screen, singly or in a grid, and flies their pictures in and out.
 * GiftsPopupsHandler listens to the gifts manager, fetches the popup by name, initializes it,
 * shows it and remembers it as the current one. The popup makes a GiftPopupFakeButton for each
 * gift and listens to its events. Closing runs the other way: the popup tells the manager, and the
 * handler's hide methods drop the current popup and, in a series, ask for the next gift. A tapped
 * sticker pack opens the wheel's popup, and the gift popup then closes.
 */
#include "game/economy/gifts/gift_popups.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/localization/localization.h"
#include "game/flow/shopping_area_gifts_analytics.h"
#include "game/ui/popups_manager.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::PopupBase;
using Framework::Core::Managers::FindManager;

REGISTER_TYPE(GiftPopupFakeButton, "GiftPopupFakeButton");
REGISTER_TYPE(GiftPopup, "GiftPopup");
REGISTER_TYPE(MultipleGiftsPopup, "MultipleGiftsPopup");
REGISTER_TYPE(GiftsPopupsHandler, "GiftsPopupsHandler");

namespace {

GiftsManager& Manager(Ref<GiftsManager>& cached) {
  if (!cached) cached = FindManager<GiftsManager>();
  return *cached;
}

}  // namespace

// The fake button.

void GiftPopupFakeButton::Describe(TypeBuilder<GiftPopupFakeButton>& type) {
  type.Base<Behaviour>()
      .Field("_button", &GiftPopupFakeButton::_button, FromSelf | Required)
      .Field("_buttonTransform", &GiftPopupFakeButton::_buttonTransform)
      .Field("_visualButtonTransform", &GiftPopupFakeButton::_visualButtonTransform, Required)
      .Field("_visualOpenButtonTransform", &GiftPopupFakeButton::_visualOpenButtonTransform)
      .Field("_giftImage", &GiftPopupFakeButton::_giftImage, Required)
      .Field("_giftCountText", &GiftPopupFakeButton::_giftCountText, Required)
      .Field("_giftCountObject", &GiftPopupFakeButton::_giftCountObject, Required)
      .Field("_showButtonAnimationDuration", &GiftPopupFakeButton::_showButtonAnimationDuration)
      .Field("_showButtonPositionAnimationCurve", &GiftPopupFakeButton::_showButtonPositionAnimationCurve)
      .Field("_showButtonScaleAnimationCurve", &GiftPopupFakeButton::_showButtonScaleAnimationCurve)
      .Field("_hideButtonAnimationDuration", &GiftPopupFakeButton::_hideButtonAnimationDuration)
      .Field("_hideButtonOffsetPosition", &GiftPopupFakeButton::_hideButtonOffsetPosition)
      .Field("_hideButtonAnimationCurve", &GiftPopupFakeButton::_hideButtonAnimationCurve)
      .Field("_hideButtonAnimationScaleMultiplier", &GiftPopupFakeButton::_hideButtonAnimationScaleMultiplier)
      .Field("_hideButtonScaleAnimationDuration", &GiftPopupFakeButton::_hideButtonScaleAnimationDuration);
}

// When no separate transform was assigned, the object itself is what moves. HandleClick drops the
// subscription made here, so a button reports one click.
void GiftPopupFakeButton::OnCreate() {
  if (!_buttonTransform) _buttonTransform = &GetTransform();
  _button->onClick.Subscribe(this, &GiftPopupFakeButton::HandleClick);
}

void GiftPopupFakeButton::OnDestroy() { StopTweens(); }

void GiftPopupFakeButton::Initialize(const Gift& gift, GiftsManager::Origin buttonXOrigin,
                                     GiftsManager::Origin buttonYOrigin, bool showStickerPackButton) {
  // Kept out of sight until ShowButton has put it at its start point; in a grid the later gifts
  // would otherwise stand at their places while they wait for their turn.
  _visualButtonTransform->GetGameObject().SetActive(false);
  _gift = gift;
  _buttonXOrigin = buttonXOrigin;
  _buttonYOrigin = buttonYOrigin;
  _giftImage->SetPicture(gift.Sprite);
  // A pack can only be opened here while the sticker wheel exists to open it in.
  const bool openable =
      showStickerPackButton && gift.Type == GiftType::StickerPack && Service<Popups>().Exists(FortuneWheelPopupName);
  if (_visualOpenButtonTransform) _visualOpenButtonTransform->GetGameObject().SetActive(openable);
  // Without this a tap on coins would open the sticker wheel, since HandleClick doesn't look at
  // the gift's type.
  _button->SetInteractable(openable);
  // A count of 1 shows no badge, a count of 3 shows "+3".
  _giftCountObject->SetActive(gift.Count >= 2);
  if (gift.Count >= 2) _giftCountText->SetText(fmt::format("+{}", gift.Count));
}

// A new request replaces one still waiting, so two calls in a row play the animation once, after
// the second delay.
void GiftPopupFakeButton::DoShowButtonAnimation(float delay) {
  CancelCalls("ShowButton");
  CallLater("ShowButton", delay, [this] { ShowButton(); });
}

void GiftPopupFakeButton::DoHideButtonAnimation(float delay) {
  CancelCalls("HideButton");
  CallLater("HideButton", delay, [this] { HideButton(); });
}

void GiftPopupFakeButton::StopTweens() {
  _scaleTween.Kill();
  _moveTween.Kill();
}

void GiftPopupFakeButton::ShowButton() {
  Transform& button = *_buttonTransform;
  // Saved once, while the button still stands at rest. After an animation it may be off its place,
  // and HideButton needs the true resting pose as well.
  if (!_savedButtonInitialInfo) {
    _savedButtonInitialInfo = true;
    _initialButtonPosition = button.LocalPosition();
    _initialButtonLocalScale = button.LocalScale();
    // An origin is a screen point; the button moves in its parent's space.
    Vec2 origin = _initialButtonPosition + Vec2(ButtonDefaultXOriginOffset, ButtonDefaultYOriginOffset);
    const auto rect = GetComponent<RectTransform>();
    const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
    // Without a canvas, a parent or a given origin, the start stays 1000 units left of the resting
    // place, at the same height.
    if (canvas && button.Parent() && (_buttonXOrigin || _buttonYOrigin)) {
      const Vec2 initialScreen = canvas->WorldToScreen(button.Position());
      // A missing coordinate is filled with the button's own, as the conversion needs a whole
      // point. With x = 300 and no y, only x is taken from the converted point, and y stays the
      // resting y plus 0.
      const Vec2 screen(_buttonXOrigin.value_or(initialScreen.x), _buttonYOrigin.value_or(initialScreen.y));
      const Vec3 local = button.Parent()->InverseTransformPoint(canvas->ScreenToWorld(screen));
      if (_buttonXOrigin) origin.x = local.x;
      if (_buttonYOrigin) origin.y = local.y;
    }
    _buttonOriginPosition = origin;
    _visualButtonTransform->GetGameObject().SetActive(true);
  }
  StopTweens();
  button.SetLocalPosition(_buttonOriginPosition);
  _moveTween = Tweens::LocalMove(button, _initialButtonPosition, _showButtonAnimationDuration)
                   .SetEase(_showButtonPositionAnimationCurve);
  // The threshold is the smallest normal float, so in effect this asks whether the button moves at
  // all. One that starts at its resting place keeps its scale instead of growing from nothing.
  if (glm::distance(_buttonOriginPosition, _initialButtonPosition) > std::numeric_limits<float>::min()) {
    button.SetLocalScale(0.0f);
    _scaleTween = Tweens::Scale(button, _initialButtonLocalScale, _showButtonAnimationDuration)
                      .SetEase(_showButtonScaleAnimationCurve);
  }
}

void GiftPopupFakeButton::HideButton() {
  Transform& button = *_buttonTransform;
  StopTweens();
  button.SetLocalPosition(_initialButtonPosition);
  _moveTween =
      Tweens::LocalMove(button, _initialButtonPosition + _hideButtonOffsetPosition, _hideButtonAnimationDuration)
          .SetEase(_hideButtonAnimationCurve);
  button.SetLocalScale(_initialButtonLocalScale);
  _scaleTween = Tweens::Scale(button, _initialButtonLocalScale * _hideButtonAnimationScaleMultiplier,
                              _hideButtonScaleAnimationDuration);
}

// Announces the click first, whatever comes of it, and then tries to open the wheel. A check that
// fails ends it there without the second event, so a listener mustn't count on both.
void GiftPopupFakeButton::HandleClick() {
  _button->onClick.Unsubscribe(this, &GiftPopupFakeButton::HandleClick);
  OnClickButton.Raise(*this);
  Popups& popups = Service<Popups>();
  if (!popups.Exists(FortuneWheelPopupName)) return;
  const Ref<Popup> wheel = popups.Get(FortuneWheelPopupName);
  const Ref<PopupBase> stickers = wheel ? wheel->GetComponent<PopupBase>() : nullptr;
  // The cast asks the actual object whether it can show packs. A null pointer casts to null, so a
  // missing wheel ends at the same check.
  auto* packs = dynamic_cast<IStickerPackPopup*>(stickers.Get());
  if (!packs) return;
  packs->DisplayNextUnopenedPack();
  wheel->Show();
  OnShowStickerPackPopup.Raise(*stickers);
}

// The single-gift popup.

void GiftPopup::Describe(TypeBuilder<GiftPopup>& type) {
  type.Base<PopupBase>()
      .Field("_hidePopupButton", &GiftPopup::_hidePopupButton, Required)
      .Field("_fakeButtonTemplate", &GiftPopup::_fakeButtonTemplate, Required)
      .Field("_contentTransform", &GiftPopup::_contentTransform, Required)
      .Field("_overlayBackgroundTransform", &GiftPopup::_overlayBackgroundTransform)
      .Field("currencyChangedAnalytics", &GiftPopup::currencyChangedAnalytics)
      .Field("giftsAnalytics", &GiftPopup::giftsAnalytics)
      .Field("_caption", &GiftPopup::_caption)
      .Field("_captionKeys", &GiftPopup::_captionKeys)
      .Property("IsHiding", &GiftPopup::IsHiding)
      .Method("HidePopup", &GiftPopup::HidePopup);
}

void GiftPopup::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  _hidePopupButton->onClick.Subscribe(this, &GiftPopup::HidePopup);
}

void GiftPopup::Check(Findings& findings) const {
  PopupBase::Check(findings);
  for (const std::string& key : _captionKeys) {
    if (!key.empty()) LanguageLocalization::Core::Localization::CheckKey(key, findings);
  }
}

void GiftPopup::Initialize(const Gift& gift, bool hideOverlay, GiftsManager::Origin buttonXOrigin,
                           GiftsManager::Origin buttonYOrigin) {
  if (_overlayBackgroundTransform) _overlayBackgroundTransform->SetActive(!hideOverlay);
  // The title only says that there is a present; the caption says which.
  if (_caption) {
    // The kind is the index into the keys. With three keys a kind of 4 falls outside, and the
    // caption is cleared rather than left with the text it had.
    const auto kind = static_cast<std::size_t>(gift.Type);
    const std::string key = kind < _captionKeys.size() ? _captionKeys[kind] : "";
    _caption->SetText(key.empty() ? "" : LanguageLocalization::Core::Localization::GetLocalizedText(key));
  }
  // Reported when the gift is shown, not when it is granted, so a gift still waiting in the
  // manager's list hasn't been reported here.
  ShoppingAreaGiftsAnalytics(currencyChangedAnalytics, giftsAnalytics).SendAnalytics(gift);
  _instantiatedFakeButton = Instantiate(*_fakeButtonTemplate, {.parent = _contentTransform.Get()});
  _instantiatedFakeButton->Initialize(gift, buttonXOrigin, buttonYOrigin, false);
  _instantiatedFakeButton->DoShowButtonAnimation(0);
  _instantiatedFakeButton->OnClickButton.Subscribe(this, &GiftPopup::FakeButtonClicked);
  _instantiatedFakeButton->OnShowStickerPackPopup.Subscribe(this, &GiftPopup::FakeButtonOpenedStickers);
}

// Reached from the close button, the back button and the opened wheel. The flag is set before
// anything else, so a second call while the popup closes does nothing and the manager is told
// once.
void GiftPopup::HidePopup() {
  if (_isHiding) return;
  _isHiding = true;
  if (_instantiatedFakeButton) _instantiatedFakeButton->DoHideButtonAnimation(0);
  GetPopup()->Hide();
  Ref<GiftsManager> manager;
  Manager(manager).DoHideGiftPopup(*this);
}

void GiftPopup::FakeButtonClicked(GiftPopupFakeButton& button) {
  button.OnClickButton.Unsubscribe(this, &GiftPopup::FakeButtonClicked);
  OnFakeButtonClicked.Raise(*this, button);
}

void GiftPopup::FakeButtonOpenedStickers(PopupBase& stickers) {
  _instantiatedFakeButton->OnShowStickerPackPopup.Unsubscribe(this, &GiftPopup::FakeButtonOpenedStickers);
  HidePopup();
  OnShowStickerSystemPopup.Raise(*this, stickers);
}

// The popup of several gifts.

void MultipleGiftsPopup::Describe(TypeBuilder<MultipleGiftsPopup>& type) {
  type.Base<PopupBase>()
      .Field("_hidePopupButton", &MultipleGiftsPopup::_hidePopupButton, Required)
      .Field("_okayButton", &MultipleGiftsPopup::_okayButton, Required)
      .Field("_fakeButtonTemplate", &MultipleGiftsPopup::_fakeButtonTemplate, Required)
      .Field("_giftButtonsParent", &MultipleGiftsPopup::_giftButtonsParent, Required)
      .Field("_showButtonsDelay", &MultipleGiftsPopup::_showButtonsDelay)
      .Field("_gridFlexibleLayout", &MultipleGiftsPopup::_gridFlexibleLayout, Required)
      .Field("_gridIndexToMaxColumnsCount", &MultipleGiftsPopup::_gridIndexToMaxColumnsCount)
      .Field("currencyChangedAnalytics", &MultipleGiftsPopup::currencyChangedAnalytics)
      .Field("giftsAnalytics", &MultipleGiftsPopup::giftsAnalytics)
      .Method("StartHidePopup", &MultipleGiftsPopup::StartHidePopup);
}

void MultipleGiftsPopup::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  _hidePopupButton->onClick.Subscribe(this, &MultipleGiftsPopup::StartHidePopup);
  _okayButton->onClick.Subscribe(this, &MultipleGiftsPopup::StartHidePopup);
}

// Entry k of the table is the column count for k + 1 gifts, and counts beyond either end use the
// nearest entry. With the default table 4 gifts take 4 columns, 5 take 3, and 10 use the last
// entry, 4; a count of 0 uses the first, 1.
int MultipleGiftsPopup::ColumnsFor(int count) const {
  if (_gridIndexToMaxColumnsCount.empty()) return 1;
  const int last = static_cast<int>(_gridIndexToMaxColumnsCount.size()) - 1;
  return _gridIndexToMaxColumnsCount[Clamp(count - 1, 0, last)];
}

void MultipleGiftsPopup::Initialize(const std::vector<Gift>& giftsList) {
  _gridFlexibleLayout->SetConstraint(GridLayout::Constraint::FixedColumnCount,
                                     ColumnsFor(static_cast<int>(giftsList.size())));
  // Cells may shrink as far as needed but don't grow past the size of the template.
  _gridFlexibleLayout->minCellSize = {0, 0};
  if (const auto rect = _fakeButtonTemplate->GetComponent<RectTransform>()) {
    _gridFlexibleLayout->maxCellSize = rect->Size();
  }
  const ShoppingAreaGiftsAnalytics analytics(currencyChangedAnalytics, giftsAnalytics);
  const float showDuration = GetPopup()->ShowDuration();
  for (std::size_t k = 0; k < giftsList.size(); ++k) {
    analytics.SendAnalytics(giftsList[k]);
    const Ref<GiftPopupFakeButton> button = Instantiate(*_fakeButtonTemplate, {.parent = _giftButtonsParent.Get()});
    // No origins are given, so the gifts fly in from the left; true lets a pack be opened from
    // here.
    button->Initialize(giftsList[k], {}, {}, true);
    // The first gift waits until the popup's own show animation is over, and each later one a step
    // longer. With a show of 0.5 seconds and the default delay of 0.2, the third gift starts at
    // 0.9.
    button->DoShowButtonAnimation(showDuration + _showButtonsDelay * static_cast<float>(k));
    button->OnClickButton.Subscribe(this, &MultipleGiftsPopup::FakeButtonClicked);
    button->OnShowStickerPackPopup.Subscribe(this, &MultipleGiftsPopup::FakeButtonOpenedStickers);
    _instantiatedFakeButtons.push_back(button);
  }
}

void MultipleGiftsPopup::StartHidePopup() {
  if (_isHiding) return;
  _isHiding = true;
  Ref<GiftsManager> manager;
  Manager(manager).DoHideMultipleGiftsPopup(*this);
}

void MultipleGiftsPopup::RemoveButtonListeners(const GiftPopupFakeButton* opening) {
  for (const Ref<GiftPopupFakeButton>& button : _instantiatedFakeButtons) {
    if (!button) continue;
    button->OnClickButton.UnsubscribeAll(this);
    // The tapped button raises that it opened the wheel after its click: hearing of it is what closes this popup.
    if (button.Get() != opening) button->OnShowStickerPackPopup.UnsubscribeAll(this);
    button->GetComponent<Button>()->SetInteractable(false);
  }
}

// A tap alone doesn't close the popup. If the wheel can't be opened it stays, with its gift
// buttons disabled, until the player closes it.
void MultipleGiftsPopup::FakeButtonClicked(GiftPopupFakeButton& button) {
  RemoveButtonListeners(&button);
  OnFakeButtonClicked.Raise(*this, button);
}

void MultipleGiftsPopup::FakeButtonOpenedStickers(PopupBase& stickers) {
  RemoveButtonListeners();
  StartHidePopup();
  OnShowStickerSystemPopup.Raise(*this, stickers);
}

// The handler.

void GiftsPopupsHandler::Describe(TypeBuilder<GiftsPopupsHandler>& type) {
  type.Base<Behaviour>().Property("CurrentGiftPopup",
                                  [](const GiftsPopupsHandler& self) { return self._currentGiftPopup != nullptr; });
}

void GiftsPopupsHandler::OnCreate() {
  if (!_instance) _instance = this;
}

void GiftsPopupsHandler::OnFirstFrame() {
  _giftsManager = FindManager<GiftsManager>();
  // Without a manager nothing is subscribed, so no event leads to HideGift, which needs the
  // manager.
  if (!_giftsManager) return Log::Warning("{} Could not find GiftsManager !", "GiftsPopupsHandler");
  _giftsManager->ShowGiftPopup.Subscribe(this, &GiftsPopupsHandler::ShowGift);
  _giftsManager->ShowMultipleGiftsPopup.Subscribe(this, &GiftsPopupsHandler::ShowGifts);
  _giftsManager->HideGiftPopup.Subscribe(this, &GiftsPopupsHandler::HideGift);
  _giftsManager->HideMultipleGiftsPopup.Subscribe(this, &GiftsPopupsHandler::HideGifts);
}

void GiftsPopupsHandler::PutAwayCurrent() {
  // A replaced popup is destroyed, not only put away: the popup queue would otherwise go on counting it as shown and
  // hold back or drop the gift that replaces it.
  for (PopupBase* current :
       {static_cast<PopupBase*>(_currentGiftPopup.Get()), static_cast<PopupBase*>(_currentMultipleGiftsPopup.Get())}) {
    if (!current) continue;
    if (const Ref<PopupsManager> queue = PopupsManager::Instance()) queue->RemovePopup(*current->GetPopup());
    current->GetPopup()->Hide(true);
    Destroy(current->GetGameObject());
  }
  _currentGiftPopup = nullptr;
  _currentMultipleGiftsPopup = nullptr;
}

void GiftsPopupsHandler::ShowGift(const Gift& gift, bool hideOverlay, GiftsManager::Origin x, GiftsManager::Origin y) {
  // Comes first, so that the old popup no longer counts when the new one is shown.
  PutAwayCurrent();
  const Ref<Popup> popup = Service<Popups>().Get(GiftsManagerData::GiftPopupName);
  const Ref<GiftPopup> giftPopup = popup ? popup->GetComponent<GiftPopup>() : nullptr;
  if (!giftPopup) return;
  giftPopup->Initialize(gift, hideOverlay, x, y);
  popup->Show();
  _currentGiftPopup = giftPopup;
  OnShowGiftPopup.Raise(*giftPopup);
}

void GiftsPopupsHandler::ShowGifts(const std::vector<Gift>& gifts) {
  PutAwayCurrent();
  const Ref<Popup> popup = Service<Popups>().Get(GiftsManagerData::MultipleGiftsPopupName);
  const Ref<MultipleGiftsPopup> giftsPopup = popup ? popup->GetComponent<MultipleGiftsPopup>() : nullptr;
  if (!giftsPopup) return;
  giftsPopup->Initialize(gifts);
  popup->Show();
  _currentMultipleGiftsPopup = giftsPopup;
  OnShowMultipleGiftsPopup.Raise(*giftsPopup);
}

void GiftsPopupsHandler::HideGift(PopupBase& popup) {
  const Ref<GiftPopup> giftPopup = popup.GetComponent<GiftPopup>();
  if (!giftPopup) return;
  // HidePopup has begun the closing itself; a hide that came another way is begun here.
  if (!giftPopup->GetPopup()->IsClosing()) giftPopup->GetPopup()->Hide();
  // Has to be cleared before the next gift is asked for below: ShowGift puts away whatever is
  // current, and would destroy this popup in the middle of closing. The comparison leaves a newer
  // popup alone.
  if (_currentGiftPopup == giftPopup) _currentGiftPopup = nullptr;
  OnHideGiftPopup.Raise(*giftPopup);
  // Leads back to ShowGift through the manager's event, one gift per closing, until the list is
  // empty and ShowNextListGift ends the series.
  if (_giftsManager->ShowAllGiftsInList) _giftsManager->ShowNextListGift();
}

// StartHidePopup only tells the manager, so for a tap on a button the closing begins here. No next
// gift is asked for, since these were shown together.
void GiftsPopupsHandler::HideGifts(PopupBase& popup) {
  const Ref<MultipleGiftsPopup> giftsPopup = popup.GetComponent<MultipleGiftsPopup>();
  if (!giftsPopup) return;
  if (!giftsPopup->GetPopup()->IsClosing()) giftsPopup->GetPopup()->Hide();
  if (_currentMultipleGiftsPopup == giftsPopup) _currentMultipleGiftsPopup = nullptr;
  OnHideMultipleGiftsPopup.Raise(*giftsPopup);
}

}  // namespace Game
