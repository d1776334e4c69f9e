/*
 * Edits a line of text by polling the input in each frame while it has the focus. Typed characters
 * go one by one through `SetText`, which filters the text, stores it, updates the label and raises
 * `onValueChanged`. `SetFocused` switches the platform's text entry along with the focus, and the
 * caret is drawn over the label after the children.
 */
#include "engine/ui/text_field.h"

#include "engine/core/utf.h"
#include "engine/platform/input.h"
#include "engine/render/painter.h"
#include "engine/text/right_to_left.h"

namespace Engine {

REGISTER_TYPE(TextField, "TextField");

void TextField::Describe(TypeBuilder<TextField>& type) {
  type.Base<Control>()
      .Field("text", &TextField::_text)
      .Field("label", &TextField::_label, FromChildren | Required)
      .Field("placeholder", &TextField::_placeholder)
      .Field("characterLimit", &TextField::_characterLimit)
      .Field("onValueChanged", &TextField::onValueChanged)
      .Field("onEndEdit", &TextField::onEndEdit)
      .Property("isFocused", &TextField::IsFocused);
}

void TextField::OnEnable() {
  Control::OnEnable();
  Show();
}

void TextField::OnDisable() {
  Control::OnDisable();
  SetFocused(false);
}

void TextField::SetText(std::string_view text) {
  std::u32string characters = Utf::ToUtf32(text);
  std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
  // The limit counts code points, not bytes, so a character is never cut in half.
  if (_characterLimit > 0 && std::ssize(characters) > _characterLimit) characters.resize(_characterLimit);
  const std::string accepted = Utf::ToUtf8(characters);
  // Text that ends up the same, such as when a key is typed at the limit, raises nothing and
  // doesn't restart the caret.
  if (std::exchange(_text, accepted) == accepted) return;
  _caretShown = Time::UnscaledNow();
  Show();
  onValueChanged.Raise(accepted);
}

void TextField::SetFocused(bool focused) {
  // Losing the focus twice ends the edit once, so `OnDisable` can call this for a field without
  // focus.
  if (std::exchange(_focused, focused) == focused) return;
  _caretShown = Time::UnscaledNow();
  Service<Input>().SetTextEntryActive(focused);
  if (!focused) onEndEdit.Raise(_text);
}

void TextField::OnPointerClick(PointerEvent&) {
  if (IsInteractable()) SetFocused(true);
}

void TextField::OnFrame() {
  if (!_focused) return;
  const Input& input = Service<Input>();
  // A touch outside ends the typing, but only after this frame's characters have been taken in.
  bool done = std::ranges::any_of(input.Touches(), [&](const Touch& touch) {
    return touch.phase == Touch::Phase::Began && !GetRectTransform().ContainsScreenPoint(touch.position);
  });
  for (const char32_t typed : Utf::ToUtf32(input.TypedText())) {
    if (typed == U'\n') {
      // Whatever was typed after Enter in the same frame is dropped.
      done = true;
      break;
    }
    // Read anew for each character, as `SetText` may have shortened the text and listeners may
    // have replaced it.
    std::u32string characters = Utf::ToUtf32(_text);
    if (typed != U'\b') {
      characters += typed;
    } else if (!characters.empty()) {
      characters.pop_back();
    }
    SetText(Utf::ToUtf8(characters));
  }
  if (done || !IsInteractable()) SetFocused(false);
}

void TextField::Show() {
  _label->SetRich(false);
  // Only the label gets the shaped text; `_text` stays in reading order for further typing.
  _label->SetText(ShapeRightToLeft(_text));
  if (_placeholder) _placeholder->SetActive(_text.empty());
}

void TextField::EndChildren(Painter& painter) {
  // Each change lights the caret again: blinking to the clock alone, it was off at four keys in ten while typing.
  const bool blinkedOff = Repeat(Time::UnscaledNow() - _caretShown, 1) > 0.6f;
  if (!_focused || !_label || blinkedOff) return;
  const Rect box = _label->GetRectTransform().GetRect();
  const TextLayout& layout = _label->LayoutIn(box.Size());
  const Vec2 pen = box.Min() + layout.end;
  Mesh caret;
  // Scales with the laid-out text: at a size of 50 it is 4 wide and reaches from 7.5 below the pen
  // to 42.5 above.
  caret.AddRect(Rect::FromMinMax(pen + Vec2(0, -0.15f) * layout.size, pen + Vec2(0.08f, 0.85f) * layout.size), {},
                _label->GetColor());
  const Appearance appearance = _label->GetAppearance();
  painter.Draw(nullptr, caret, appearance.ToWorld(_label->GetTransform()), appearance.tint);
}

}  // namespace Engine
