#pragma once

#include "engine/engine.h"

namespace Framework::Core {

/// The strip that shows a short message at the bottom of the screen.
class BottomMessageBase : public Engine::Behaviour {
 public:
  enum class MessageType { None, NoVideo };

  static constexpr std::string_view POPUP_NAME = "Bottom Message";

  static void Describe(Engine::TypeBuilder<BottomMessageBase>& type);

  /// Set by the concrete view when it is created.
  static inline Engine::Ref<BottomMessageBase> Instance;

  virtual void ShowMessage(MessageType messageType) = 0;

 protected:
  /// Localization keys.
  std::map<MessageType, std::string> _messages{{MessageType::None, "<color=red>Message Undefined!</color>"},
                                               {MessageType::NoVideo, "no_video"}};
};

}  // namespace Framework::Core
