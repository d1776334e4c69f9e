/*
 * Shows short messages as lines in one shared popup. A message type is turned into a key, and the
 * popup is opened if none is usable. Each line is cloned from a template, shrinks and fades after
 * a delay, and the popup hides once the last is removed.
 */
#include "game/ui/popups/bottom_message.h"

#include "engine/tween/tweens.h"
#include "framework/localization/localized_text.h"
#include "game/ui/popups/popup_open.h"
#include "game/ui/ui_buttons_handler.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(BottomMessagePopup, "BottomMessagePopup");
REGISTER_TYPE(BottomMessage, "BottomMessage");

void BottomMessagePopup::Describe(TypeBuilder<BottomMessagePopup>& type) {
  type.Base<PopupBase>()
      .Field("_popup", &BottomMessagePopup::_popup, FromSelf | Required)
      .Field("_textTemplate", &BottomMessagePopup::_textTemplate, Required)
      .Field("_textParent", &BottomMessagePopup::_textParent, Required)
      .Field("_timePerCharacter", &BottomMessagePopup::_timePerCharacter);
}

void BottomMessagePopup::ShowMessage(std::string key) {
  if (key.empty()) key = "<color=red>No message defined!</color>";
  const Ref<Text> line = Instantiate(*_textTemplate, _textParent.Get());
  line->GetGameObject().SetActive(true);
  line->GetTransform().SetLocalScale(1.0f);
  line->GetComponent<LanguageLocalization::Core::LocalizedRichText>()->SetKey(key);

  // At 0.2 seconds per character, a key of 20 characters waits 4 seconds before its 0.3 second
  // fade.
  const float seconds = _timePerCharacter * static_cast<float>(key.size());
  RectTransform& rect = line->GetRectTransform();
  Tweens::Size(rect, {rect.SizeDelta().x, 0}, TweenDuration).SetDelay(seconds);
  // Both tweens share delay and duration, so the line has lost its height by the time it is
  // removed.
  Tweens::Fade(*line, 0, TweenDuration).SetDelay(seconds).OnComplete(this, [this, line] { Remove(line); });
  _messages.push_back(line);
  GetTransform().SetAsLastSibling();
}

void BottomMessagePopup::Remove(Ref<Text> line) {
  Destroy(line->GetGameObject());
  std::erase(_messages, line);
  if (_messages.empty()) _popup->Hide();
}

void BottomMessage::ShowMessage(MessageType messageType) {
  // A popup that is closing can't be reused, as the new line would go away with it.
  if (!_popup || _popup->GetPopup()->IsClosing()) _popup = OpenPopup();
  // Types without an entry use the one for `None`, which therefore has to exist.
  if (_popup) _popup->ShowMessage(_messages.at(_messages.contains(messageType) ? messageType : MessageType::None));
}

Ref<BottomMessagePopup> BottomMessage::OpenPopup() {
  const Ref<Popup> popup = TryGetPopup(POPUP_NAME);
  if (!popup) return nullptr;
  // All hide flags are off, so the strip stays until its last line is removed.
  UIButtonsHandler::SetHidePopupParameters(popup, false, false, false, false);
  popup->Show();
  const Ref<BottomMessagePopup> strip = popup->GetComponent<BottomMessagePopup>();
  if (!strip) popup->Hide(true);
  return strip;
}

}  // namespace Game
