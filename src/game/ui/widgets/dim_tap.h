#pragma once

#include "engine/ui/pointers.h"

namespace Game {

/// The dimmed area behind a popup that a scene draws itself: tells of a tap on the dim, not on what lies over it, as
/// the popups of the popup queue close on a tap of their overlay.
class DimTap : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  static void Describe(Engine::TypeBuilder<DimTap>& type);

  Engine::Event<> OnTapped;

  void OnPointerClick(Engine::PointerEvent& event) override;
};

}  // namespace Game
