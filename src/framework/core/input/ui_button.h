#pragma once

#include "engine/ui/controls.h"

namespace Framework::Core {

/// A button that also announces its press and its release, for things that run while it is held.
class UIButton : public Engine::Button {
 public:
  static void Describe(Engine::TypeBuilder<UIButton>& type);

  Engine::WiredEvent<> OnButtonClickDownEvent, OnButtonClickUpEvent;

  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent& event) override;
};

}  // namespace Framework::Core
