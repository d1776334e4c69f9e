/*
 * Implements the small popups that several parts of the game share, on top of PopupBase. Their
 * overrides call the base method and then add their own wiring, and what they exchange with other
 * code goes through shared value objects: whether the exit popup exists, whether hints are wanted,
 * how many coins there are. The popup for too few coins also listens to its value while open and
 * changes its text once when coins come in.
 */
#include "game/ui/popups/shared_popups.h"

#include "framework/localization/localization.h"
#include "game/ui/popups/popup_open.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(GenericPopup, "GenericPopup");
REGISTER_TYPE(PopupExitGame, "PopupExitGame");
REGISTER_TYPE(PopupHint, "PopupHint");
REGISTER_TYPE(HintSystemHandler, "HintSystemHandler");
REGISTER_TYPE(PopupNotEnoughCoins, "PopupNotEnoughCoins");
REGISTER_TYPE(PopupNotEnoughStars, "PopupNotEnoughStars");

void PopupExitGame::Describe(TypeBuilder<PopupExitGame>& type) {
  type.Base<PopupBase>()
      .Field("ExitBoolValue", &PopupExitGame::ExitBoolValue, Required)
      .Method("ExitGame", &PopupExitGame::ExitGame);
}

void PopupExitGame::OnCreate() {
  PopupBase::OnCreate();
  ExitBoolValue->SetValue(true);
}

// Mirrors OnCreate, so whoever reads the value sees false again however the popup came to be
// destroyed.
void PopupExitGame::OnDestroy() {
  PopupBase::OnDestroy();
  ExitBoolValue->SetValue(false);
}

void PopupHint::Describe(TypeBuilder<PopupHint>& type) {
  type.Base<PopupBase>()
      .Field("_showHints", &PopupHint::_showHints, Required)
      .Field("_textScriptable", &PopupHint::_textScriptable, Required)
      .Field("_hintText", &PopupHint::_hintText, Required)
      .Field("_doNotShowAgainToggle", &PopupHint::_doNotShowAgainToggle, Required);
}

void PopupHint::OnFirstFrame() {
  using LanguageLocalization::Core::Localization;
  if (!_showHints->Value()) return;
  PopupBase::OnFirstFrame();
  // Cleared before subscribing, so that this reset cannot itself write to the saved value.
  _doNotShowAgainToggle->SetIsOn(false);
  // The toggle says "do not show", the value says "show", hence the negation: ticking it stores
  // false, unticking it stores true.
  _doNotShowAgainToggle->onValueChanged.Subscribe(this, [this](bool never) { _showHints->SetValue(!never); });
  const std::string& hint = _textScriptable->GetRandomString();
  // An entry that is no known key is shown as it is written.
  _hintText->SetText(Localization::KeyExist(hint) ? Localization::GetLocalizedText(hint) : hint);
}

void HintSystemHandler::Describe(TypeBuilder<HintSystemHandler>& type) {
  type.Base<Behaviour>()
      .Field("_showHints", &HintSystemHandler::_showHints)
      .Method("ShowHintPopup", &HintSystemHandler::ShowHintPopup);
}

void HintSystemHandler::ShowHintPopup() {
  // Drops a delayed call of the same name that is still waiting, so that the popup is not
  // requested a second time.
  CancelCalls("ShowHintPopup");
  TryShowPopup(POPUP_NAME);
}

void PopupNotEnoughCoins::Describe(TypeBuilder<PopupNotEnoughCoins>& type) {
  using Self = PopupNotEnoughCoins;
  type.Base<PopupBase>()
      .Field("goToStoreButton", &Self::goToStoreButton, Required)
      .Field("_coins", &Self::_coins)
      .Field("_title", &Self::_title)
      .Field("_message", &Self::_message)
      .Field("_earnedTitleKey", &Self::_earnedTitleKey)
      .Field("_earnedMessageKey", &Self::_earnedMessageKey)
      .Property("SaysCoinsWereEarned", &Self::SaysCoinsWereEarned);
}

void PopupNotEnoughCoins::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  goToStoreButton->onClick.Subscribe(this, &PopupNotEnoughCoins::GoToStore);
  // The coin value is optional. Without it the store button still works, but the text never
  // changes.
  if (!_coins) return;
  _coinsWhenOpened = _coins->Value();
  _coins->ValueChanged.Subscribe(this, &PopupNotEnoughCoins::HandleCoinsChanged);
}

void PopupNotEnoughCoins::Check(Findings& findings) const {
  PopupBase::Check(findings);
  // Empty keys are allowed, because HandleCoinsChanged leaves the matching text alone for them.
  for (const std::string& key : {_earnedTitleKey, _earnedMessageKey}) {
    if (!key.empty()) LanguageLocalization::Core::Localization::CheckKey(key, findings);
  }
}

// Left as it was, it would go on telling a child who has just earned coins in it that there are too few.
void PopupNotEnoughCoins::HandleCoinsChanged() {
  // Compares with the count at opening, not with the last one. Opened at 40, a drop to 30 and a
  // rise to 35 change nothing; 41 switches the text, and after that `_earned` keeps it switched
  // even if coins are spent.
  if (_earned || _coins->Value() <= _coinsWhenOpened) return;
  _earned = true;
  if (_title && !_earnedTitleKey.empty()) _title->SetKey(_earnedTitleKey);
  if (_message && !_earnedMessageKey.empty()) _message->SetKey(_earnedMessageKey);
}

void PopupNotEnoughCoins::GoToStore() {
  // Unsubscribed first, so that another click before the object is gone cannot ask for the store
  // popup twice.
  goToStoreButton->onClick.UnsubscribeAll(this);
  TryShowPopup("Purchase Coins");
  Destroy(GetGameObject());
}

}  // namespace Game
