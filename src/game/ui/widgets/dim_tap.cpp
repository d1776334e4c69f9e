#include "game/ui/widgets/dim_tap.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(DimTap, "DimTap");

void DimTap::Describe(TypeBuilder<DimTap>& type) { type.Base<Behaviour>(); }

void DimTap::OnPointerClick(PointerEvent& event) {
  // A tap on the card in the middle, or a finger that slid between the card and the dim, is no tap on the dim.
  if (event.hit.object != &GetGameObject() || event.pressHit.object != &GetGameObject()) return;
  OnTapped.Raise();
}

}  // namespace Game
