#pragma once

#include "engine/text/world_text.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"

namespace LanguageLocalization {

/// Beside a localized text: moves and resizes it for the languages that need that.
class LocalizedTextException : public Engine::Behaviour {
 public:
  struct FormatException {
    static void Describe(Engine::TypeBuilder<FormatException>& type);

    Core::Language Language = Core::Language::English;
    /// The anchored position of a text in a rectangle, and the world position of any other.
    Engine::Vec3 TextPosition;
    int FontSize = 0;
    float FontSpacing = 1;
  };

  static void Describe(Engine::TypeBuilder<LocalizedTextException>& type);

  std::vector<FormatException> Languages;

  /// Null when the language has none.
  const FormatException* GetCorrectFormat(Core::Language language) const;

  /// Applies the selected language's format. If it has none, what an earlier language set stays.
  template <class T>
  void Format(T& text) const {
    Format(text, text.GetGameObject());
  }

 private:
  void Format(Engine::TextBlock& text, Engine::GameObject& object) const;
};

namespace Core {

/// Shows the text of a key in a text component, from the first frame on and again whenever the language changes.
template <class T>
class LocalizedTextComponent : public Engine::Behaviour, public ILocalize {
 public:
  static void Describe(Engine::TypeBuilder<LocalizedTextComponent>& type);

  /// With the text component, which may be missing, and the text without prefix and suffix.
  Engine::Event<Engine::Ref<T>, const std::string&> OnTextLocalized;

  /// The object's own, unless content names another.
  Engine::Ref<T> Text;
  std::string prefixText, suffixText;
  /// Turns the text's line breaks into blanks.
  bool InLine = false;

  const std::string& Key() const { return _key; }
  void SetKey(std::string key);

  void OnLocalize() override;
  void Check(Engine::Findings& findings) const override { Localization::CheckKey(_key, findings); }

 protected:
  void OnCreate() override { _format = GetComponent<LocalizedTextException>(); }
  void OnFirstFrame() override;

  virtual void SetLocalizedText(Engine::Ref<T> component, std::string value);
  virtual std::string GetLocalizedText() const { return Localization::GetLocalizedText(_key); }

 private:
  std::string _key;
  Engine::Ref<LocalizedTextException> _format;
};

extern template class LocalizedTextComponent<Engine::Text>;
extern template class LocalizedTextComponent<Engine::WorldText>;

// The interface has one kind of text, plain or rich, so the first two are alike.
class LocalizedText : public LocalizedTextComponent<Engine::Text> {};
class LocalizedRichText : public LocalizedTextComponent<Engine::Text> {};
class LocalizedMeshText : public LocalizedTextComponent<Engine::WorldText> {};

/// Shows a picture of the title, instead of its canvas, in the languages that don't translate it.
class LocalizedTitle : public LocalizedText {
 public:
  static void Describe(Engine::TypeBuilder<LocalizedTitle>& type);

  Engine::Ref<Engine::GameObject> OriginalTitleImage;
  std::string OriginalTitle;

 private:
  void SetLocalizedText(Engine::Ref<Engine::Text> component, std::string value) override;
};

/// Puts a price before the text.
class LocalizedInGameCurrencyRichText : public LocalizedRichText {
 public:
  static void Describe(Engine::TypeBuilder<LocalizedInGameCurrencyRichText>& type);

  int Price = -1;

  /// Call it after changing `Price`.
  void UpdateLocalizedText() { OnLocalize(); }

 private:
  std::string GetLocalizedText() const override { return Localization::GetLocalizedInGameCurrency(Price, Key()); }
};

}  // namespace Core
}  // namespace LanguageLocalization
