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
  _doNotShowAgainToggle->SetIsOn(false);
  _doNotShowAgainToggle->onValueChanged.Subscribe(this, [this](bool never) { _showHints->SetValue(!never); });
  const std::string& hint = _textScriptable->GetRandomString();
  _hintText->SetText(Localization::KeyExist(hint) ? Localization::GetLocalizedText(hint) : hint);
}

void HintSystemHandler::Describe(TypeBuilder<HintSystemHandler>& type) {
  type.Base<Behaviour>()
      .Field("_showHints", &HintSystemHandler::_showHints)
      .Method("ShowHintPopup", &HintSystemHandler::ShowHintPopup);
}

void HintSystemHandler::ShowHintPopup() {
  CancelCalls("ShowHintPopup");
  TryShowPopup(POPUP_NAME);
}

void PopupNotEnoughCoins::Describe(TypeBuilder<PopupNotEnoughCoins>& type) {
  type.Base<PopupBase>().Field("goToStoreButton", &PopupNotEnoughCoins::goToStoreButton, Required);
}

void PopupNotEnoughCoins::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  goToStoreButton->onClick.Subscribe(this, &PopupNotEnoughCoins::GoToStore);
}

void PopupNotEnoughCoins::GoToStore() {
  goToStoreButton->onClick.UnsubscribeAll(this);
  TryShowPopup("Purchase Coins");
  Destroy(GetGameObject());
}

}  // namespace Game
