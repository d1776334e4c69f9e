#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Engine {

/// One line of typed text. A tap starts the typing; Enter, or a touch elsewhere, ends it.
class TextField final : public Control, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<TextField>& type);

  TextField() : Control(Plain{}) {}

  WiredEvent<std::string> onValueChanged, onEndEdit;

  /// In reading order, as typed.
  const std::string& GetText() const { return _text; }
  /// Drops control characters and whatever is beyond the limit.
  void SetText(std::string_view text);
  bool IsFocused() const { return _focused; }
  void SetFocused(bool focused);

  void OnPointerClick(PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void EndChildren(Painter& painter) override;
  void Show();

  std::string _text;
  Ref<Text> _label;
  Ref<GameObject> _placeholder;
  int _characterLimit = 0;  ///< 0 for none.
  bool _focused = false;
  /// When the caret last came on, in unscaled seconds.
  float _caretShown = 0;
};

}  // namespace Engine
