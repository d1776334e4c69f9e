/*
 * Shows value assets in widgets: numbers and time spans as text, a ratio of two numbers as an
 * image's fill, and a flag as a toggle. The texts and the image follow their values from
 * `OnEnable` to `OnDisable`, and redraw on enabling to catch up with what they missed. The toggle
 * is the one that also writes back, so its two handlers form a loop that must end by itself.
 */
#include "framework/utility/values/value_displays.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/utility/timing/time_extensions.h"

namespace Framework {

template <class T>
void ValueDisplay<T>::Describe(Engine::TypeBuilder<ValueDisplay>& type) {
  type.template Base<Engine::Behaviour>()
      .Field("DisplayingText", &ValueDisplay::DisplayingText, Engine::FromSelf | Engine::Required)
      .Field("ValueToDisplay", &ValueDisplay::ValueToDisplay, Engine::Required);
}

template <class T>
void ValueDisplay<T>::OnEnable() {
  ValueToDisplay->ValueChanged.Subscribe(this, &ValueDisplay::CurrencyValueChanged);
  // The asset is itself the observable, so the first showing takes the same path as a later
  // change.
  CurrencyValueChanged(*ValueToDisplay);
}

template <class T>
void ValueDisplay<T>::OnDisable() {
  // This must name the same object and method as the subscription in `OnEnable`, which it undoes.
  ValueToDisplay->ValueChanged.Unsubscribe(this, &ValueDisplay::CurrencyValueChanged);
}

template class ValueDisplay<int>;
template class ValueDisplay<Engine::TimeSpan>;

REGISTER_TYPE(DisplayScriptableIntValue, "DisplayScriptableIntValue");
REGISTER_TYPE(DisplaySavableIntValue, "DisplaySavableIntValue");
REGISTER_TYPE(DisplayScriptableSpanValue, "DisplayScriptableSpanValue");
REGISTER_TYPE(ScriptableIntsValueFillImage, "ScriptableIntsValueFillImage");
REGISTER_TYPE(ScriptableBoolToggle, "ScriptableBoolToggle");

void DisplayScriptableIntValue::Describe(Engine::TypeBuilder<DisplayScriptableIntValue>& type) {
  type.Base<ValueDisplay>().Field("VisualAdd", &DisplayScriptableIntValue::VisualAdd);
}

void DisplayScriptableIntValue::CurrencyValueChanged(Utility::IObservableValue<int>& observable) {
  // The sum is made in 64 bits, so a value of 2147483647 with `VisualAdd` 1 shows 2147483648
  // rather than overflowing an `int`.
  DisplayingText->SetText(std::to_string(int64_t{observable.Value()} + VisualAdd));
}

void DisplayScriptableSpanValue::Describe(Engine::TypeBuilder<DisplayScriptableSpanValue>& type) {
  type.Base<ValueDisplay>()
      .Field("DisplaySimple", &DisplayScriptableSpanValue::DisplaySimple)
      .Field("_textFormat", &DisplayScriptableSpanValue::_textFormat);
}

void DisplayScriptableSpanValue::CurrencyValueChanged(Utility::IObservableValue<Engine::TimeSpan>& observable) {
  const Engine::TimeSpan span = observable.Value();
  // A format takes precedence, and one is set by default, so `DisplaySimple` counts only once the
  // format is cleared. The default doesn't pad: an hour and a half shows as "0:1:30:0".
  if (_textFormat) {
    DisplayingText->SetText(
        fmt::format(fmt::runtime(*_textFormat), span.Days(), span.Hours(), span.Minutes(), span.Seconds()));
  } else {
    DisplayingText->SetText(DisplaySimple ? span.ToString() : TimeSpanExtensions::ToReadableString(span));
  }
}

void ScriptableIntsValueFillImage::Describe(Engine::TypeBuilder<ScriptableIntsValueFillImage>& type) {
  type.Base<Engine::Behaviour>()
      .Field("Image", &ScriptableIntsValueFillImage::Image, Engine::FromSelf | Engine::Required)
      .Field("A", &ScriptableIntsValueFillImage::A, Engine::Required)
      .Field("B", &ScriptableIntsValueFillImage::B, Engine::Required);
}

void ScriptableIntsValueFillImage::OnEnable() {
  // Either value alters the ratio, so both lead to the same `Refresh`, which reads the two afresh.
  for (const auto& value : {A, B}) value->ValueChanged.Subscribe(this, &ScriptableIntsValueFillImage::Refresh);
  Refresh();
}

void ScriptableIntsValueFillImage::OnDisable() {
  for (const auto& value : {A, B}) value->ValueChanged.Unsubscribe(this, &ScriptableIntsValueFillImage::Refresh);
}

void ScriptableIntsValueFillImage::Refresh() {
  // The casts keep the fraction: 3 over 4 fills 0.75, where integer division would give 0. The
  // test for zero comes first, so nothing is divided by it.
  Image->SetFillAmount(B->Value() == 0 ? 1 : static_cast<float>(A->Value()) / static_cast<float>(B->Value()));
}

void ScriptableBoolToggle::Describe(Engine::TypeBuilder<ScriptableBoolToggle>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_scriptableBool", &ScriptableBoolToggle::_scriptableBool, Engine::Required)
      .Field("_toggle", &ScriptableBoolToggle::_toggle, Engine::FromSelf | Engine::Required);
}

void ScriptableBoolToggle::OnFirstFrame() {
  // The flag wins at the start: the toggle is set to it before `HandleToggled` is subscribed, so
  // this first setting isn't written back to the flag.
  HandleFlagChanged();
  _toggle->onValueChanged.Subscribe(this, &ScriptableBoolToggle::HandleToggled);
  _scriptableBool->ValueChanged.Subscribe(this, &ScriptableBoolToggle::HandleFlagChanged);
}

// A change comes back once from the other side, and stops there because it finds both the same.

void ScriptableBoolToggle::HandleFlagChanged() {
  // When the flag turns true, the toggle is switched on, `HandleToggled` writes true again, and a
  // further call here would find both true and do nothing.
  if (_toggle && _toggle->IsOn() != _scriptableBool->Value()) _toggle->SetIsOn(_scriptableBool->Value());
}

// No comparison is needed here, as the one in `HandleFlagChanged` ends the loop.
void ScriptableBoolToggle::HandleToggled(bool on) { _scriptableBool->SetValue(on); }

}  // namespace Framework
