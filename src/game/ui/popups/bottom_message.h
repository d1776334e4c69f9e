#pragma once

#include "engine/ui/text.h"
#include "framework/core/popups/bottom_message_base.h"
#include "framework/core/popups/popup_base.h"

namespace Game {

/// Lines of text that each fade after a while; it closes with the last.
class BottomMessagePopup : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = Framework::Core::BottomMessageBase::POPUP_NAME;
  static constexpr float TweenDuration = 0.3f;

  static void Describe(Engine::TypeBuilder<BottomMessagePopup>& type);

  /// `key` is a localization key. Its length, not the translation's, decides how long the line stays.
  void ShowMessage(std::string key);

 private:
  void Remove(Engine::Ref<Engine::Text> line);

  Engine::Ref<Engine::Popup> _popup;
  Engine::Ref<Engine::Text> _textTemplate;
  Engine::Ref<Engine::Transform> _textParent;
  float _timePerCharacter = 0.2f;
  std::vector<Engine::Ref<Engine::Text>> _messages;
};

/// Opens the strip when needed, and shares it between messages.
class BottomMessage : public Framework::Core::BottomMessageBase {
 public:
  void ShowMessage(MessageType messageType) override;

 private:
  void OnCreate() override { Instance = this; }
  static Engine::Ref<BottomMessagePopup> OpenPopup();

  static inline Engine::Ref<BottomMessagePopup> _popup;
};

}  // namespace Game
