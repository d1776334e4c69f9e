/*
 * Raises the button's own event before handing the pointer event to the engine's button, so wired
 * listeners run ahead of whatever the base class does with the same press or release.
 */
#include "framework/core/input/ui_button.h"

namespace Framework::Core {

REGISTER_TYPE(UIButton, "Framework.Core.UIButton");

void UIButton::Describe(Engine::TypeBuilder<UIButton>& type) {
  type.Base<Engine::Button>()
      .Field("OnButtonClickDownEvent", &UIButton::OnButtonClickDownEvent)
      .Field("OnButtonClickUpEvent", &UIButton::OnButtonClickUpEvent);
}

void UIButton::OnPointerDown(Engine::PointerEvent& event) {
  OnButtonClickDownEvent.Raise();
  Button::OnPointerDown(event);
}

void UIButton::OnPointerUp(Engine::PointerEvent& event) {
  OnButtonClickUpEvent.Raise();
  Button::OnPointerUp(event);
}

}  // namespace Framework::Core
