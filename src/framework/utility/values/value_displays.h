#pragma once

#include "framework/utility/values/scriptable_value.h"

namespace Engine {
class Image;
class Text;
class Toggle;
}  // namespace Engine

// Components that show value assets, savable or not. The widget defaults to the one on the same object.

namespace Framework {

/// Keeps a text up to date with a value while it is enabled.
template <class T>
class ValueDisplay : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ValueDisplay>& type);

  Engine::Ref<Engine::Text> DisplayingText;
  Engine::Ref<Utility::ScriptableValue<T>> ValueToDisplay;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void CurrencyValueChanged(Utility::IObservableValue<T>& observable) = 0;
};

extern template class ValueDisplay<int>;
extern template class ValueDisplay<Engine::TimeSpan>;

class DisplayScriptableIntValue : public ValueDisplay<int> {
 public:
  static void Describe(Engine::TypeBuilder<DisplayScriptableIntValue>& type);

  /// Added to what is shown, say to count levels from 1.
  int VisualAdd = 0;

 protected:
  void CurrencyValueChanged(Utility::IObservableValue<int>& observable) override;
};

class DisplaySavableIntValue : public DisplayScriptableIntValue {};

class DisplayScriptableSpanValue : public ValueDisplay<Engine::TimeSpan> {
 public:
  static void Describe(Engine::TypeBuilder<DisplayScriptableSpanValue>& type);

  /// Without a format: "01:30:00" rather than "1 hour, 30 minutes".
  bool DisplaySimple = true;

 protected:
  void CurrencyValueChanged(Utility::IObservableValue<Engine::TimeSpan>& observable) override;

 private:
  /// Filled with the days, hours, minutes and seconds; `{3:02}` pads.
  std::optional<std::string> _textFormat = "{0}:{1}:{2}:{3}";
};

/// Fills an image by `A` over `B`, and wholly when `B` is zero.
class ScriptableIntsValueFillImage : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableIntsValueFillImage>& type);

  Engine::Ref<Engine::Image> Image;
  Engine::Ref<Utility::ScriptableValue<int>> A, B;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
};

/// Keeps a toggle and a flag the same, whichever of them changes.
class ScriptableBoolToggle : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableBoolToggle>& type);

 private:
  void OnFirstFrame() override;
  void HandleFlagChanged();
  void HandleToggled(bool on);

  Engine::Ref<Utility::ScriptableValue<bool>> _scriptableBool;
  Engine::Ref<Engine::Toggle> _toggle;
};

}  // namespace Framework
