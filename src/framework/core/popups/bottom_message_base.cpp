/*
 * Registers the message strip's base class and its message types with the engine, and exposes
 * ShowMessage by name; derived views implement it.
 */
#include "framework/core/popups/bottom_message_base.h"

namespace Framework::Core {

REGISTER_TYPE(BottomMessageBase, "Framework.Core.BottomMessageBase");
REGISTER_ENUM(BottomMessageBase::MessageType, "Framework.Core.BottomMessageBase+MessageType", None, NoVideo);

void BottomMessageBase::Describe(Engine::TypeBuilder<BottomMessageBase>& type) {
  type.Base<Engine::Behaviour>().Method("ShowMessage", &BottomMessageBase::ShowMessage);
}

}  // namespace Framework::Core
