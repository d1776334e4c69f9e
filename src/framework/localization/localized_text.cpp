/*
 * Keeps text components showing the text of their key. A component subscribes to `Localization` on
 * its first frame; a change of language, like a new key, then runs `OnLocalize`, which fetches the
 * text, hands it to `SetLocalizedText` and raises `OnTextLocalized`. Fetching and setting are
 * virtual: the currency text replaces the first to add its price, and the title replaces the
 * second to choose between picture and text. A `LocalizedTextException` on the same object adjusts
 * the layout after the text is set.
 */
#include "framework/localization/localized_text.h"

#include "engine/ui/canvas.h"

namespace LanguageLocalization {

REGISTER_TYPE(LocalizedTextException, "LanguageLocalization.LocalizedTextException");

void LocalizedTextException::FormatException::Describe(Engine::TypeBuilder<FormatException>& type) {
  type.Field("Language", &FormatException::Language)
      .Field("TextPosition", &FormatException::TextPosition)
      .Field("FontSize", &FormatException::FontSize)
      .Field("FontSpacing", &FormatException::FontSpacing);
}

void LocalizedTextException::Describe(Engine::TypeBuilder<LocalizedTextException>& type) {
  type.Base<Engine::Behaviour>().Field("Languages", &LocalizedTextException::Languages);
}

// The first entry for a language wins. The pointer leads into `Languages`, so it is invalid once
// that list is changed.
const LocalizedTextException::FormatException* LocalizedTextException::GetCorrectFormat(Core::Language language) const {
  const auto found = std::find_if(Languages.begin(), Languages.end(),
                                  [language](const auto& format) { return format.Language == language; });
  return found != Languages.end() ? &*found : nullptr;
}

void LocalizedTextException::Format(Engine::TextBlock& text, Engine::GameObject& object) const {
  const FormatException* format = GetCorrectFormat(Core::Localization::Instance()->SelectedLanguage());
  if (!format) return;
  if (const auto rect = object.GetComponent<Engine::RectTransform>()) {
    rect->SetAnchoredPosition(format->TextPosition);
  } else {
    object.GetTransform().SetPosition(format->TextPosition);
  }
  text.SetFontSize(static_cast<float>(format->FontSize));
  text.SetLineSpacing(format->FontSpacing);
}

namespace Core {

template <class T>
void LocalizedTextComponent<T>::Describe(Engine::TypeBuilder<LocalizedTextComponent>& type) {
  // The builder's type depends on `T`, so without `template` the `<` would be read as a
  // comparison.
  type.template Base<Engine::Behaviour>()
      .Field("Text", &LocalizedTextComponent::Text)
      .Field("prefixText", &LocalizedTextComponent::prefixText)
      .Field("suffixText", &LocalizedTextComponent::suffixText)
      .Field("InLine", &LocalizedTextComponent::InLine)
      .Field("_key", &LocalizedTextComponent::_key)
      .Property("Key", &LocalizedTextComponent::Key, &LocalizedTextComponent::SetKey)
      .Method("OnLocalize", &LocalizedTextComponent::OnLocalize);
}

template <class T>
void LocalizedTextComponent<T>::OnFirstFrame() {
  // Must precede the subscription, which calls `OnLocalize` at once and so needs the component.
  if (!Text) Text = GetComponent<T>();
  Localization::Instance()->AddOnLocalizeEvent(this);
}

// Shows the new text at once. If `Text` is still null before the first frame, `SetLocalizedText`
// only logs, and the stored key is shown when `OnFirstFrame` subscribes.
template <class T>
void LocalizedTextComponent<T>::SetKey(std::string key) {
  _key = std::move(key);
  OnLocalize();
}

template <class T>
void LocalizedTextComponent<T>::OnLocalize() {
  const std::string text = GetLocalizedText();
  SetLocalizedText(Text, text);
  // Raised even when there is no component or the title shows its picture, so a listener must be
  // ready for a null `Text`.
  OnTextLocalized.Raise(Text, text);
}

template <class T>
void LocalizedTextComponent<T>::SetLocalizedText(Engine::Ref<T> component, std::string value) {
  if (!component) {
    Engine::Log::Warning("Missing {} component for {}", Engine::TypeOf<T>().ShortName(), Path());
    return;
  }
  // Done before prefix and suffix are joined on, so their own line breaks stay: "New\nGame"
  // becomes "New Game", whatever surrounds it.
  if (InLine) std::replace(value.begin(), value.end(), '\n', ' ');
  component->SetText(prefixText + value + suffixText);
  if (_format) _format->Format(*component);
}

// The template's bodies are in this file and the header declares these two instantiations
// `extern`. A component for another text type needs a line in both places, or it won't link.
template class LocalizedTextComponent<Engine::Text>;
template class LocalizedTextComponent<Engine::WorldText>;

REGISTER_TYPE(LocalizedText, "LanguageLocalization.Core.LocalizedText");
REGISTER_TYPE(LocalizedRichText, "LanguageLocalization.Core.LocalizedRichText");
REGISTER_TYPE(LocalizedMeshText, "LanguageLocalization.Core.LocalizedMeshText");
REGISTER_TYPE(LocalizedTitle, "LanguageLocalization.Core.LocalizedTitle");
REGISTER_TYPE(LocalizedInGameCurrencyRichText, "LanguageLocalization.Core.LocalizedInGameCurrencyRichText");

void LocalizedTitle::Describe(Engine::TypeBuilder<LocalizedTitle>& type) {
  type.Base<LocalizedText>()
      .Field("OriginalTitleImage", &LocalizedTitle::OriginalTitleImage, Engine::Required)
      .Field("OriginalTitle", &LocalizedTitle::OriginalTitle);
}

void LocalizedTitle::SetLocalizedText(Engine::Ref<Engine::Text> component, std::string value) {
  // An untranslated title is recognised by being equal to `OriginalTitle`, so the two must match
  // exactly. An unknown key, which comes back in brackets, counts as translated.
  const bool translated = value != OriginalTitle;
  OriginalTitleImage->SetActive(!translated);
  // Inactive parents are searched too, so the canvas is found even while its object is switched
  // off.
  if (const auto canvas = GetComponentInParent<Engine::Canvas>(Engine::Inactive::Include))
    canvas->SetEnabled(translated);
  if (translated) LocalizedText::SetLocalizedText(component, std::move(value));
}

// The price is part of the fetched text, so `prefixText` stands before it: the prefix "+", a price
// of 5 and the text "Gems" show "+5 Gems".
void LocalizedInGameCurrencyRichText::Describe(Engine::TypeBuilder<LocalizedInGameCurrencyRichText>& type) {
  type.Base<LocalizedRichText>()
      .Field("Price", &LocalizedInGameCurrencyRichText::Price)
      .Method("UpdateLocalizedText", &LocalizedInGameCurrencyRichText::UpdateLocalizedText);
}

}  // namespace Core
}  // namespace LanguageLocalization
