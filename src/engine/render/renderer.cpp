/*
 * Lists a renderer on the stage while it is enabled, and has the stage decide whether a camera
 * sees it.
 */
#include "engine/render/renderer.h"

#include "engine/render/stage.h"

namespace Engine {

REGISTER_TYPE(Renderer, "Renderer");
REGISTER_ENUM(MaskInteraction, "MaskInteraction", None, VisibleInsideMask, VisibleOutsideMask);
REGISTER_ENUM(Blend, "Blend", Normal, Additive);

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Base<Sortable>()
      .Field("maskInteraction", &Renderer::_maskInteraction)
      .Property("isVisible", &Renderer::IsVisible);
}

Renderer::Renderer() : _age(Service<Stage>().NextAge()) {}

Bounds Renderer::WorldBounds() const {
  return TransformedBounds(GetTransform().Matrix(), LocalBounds().value_or(Rect{}));
}

bool Renderer::IsVisible() const { return IsActiveAndEnabled() && Service<Stage>().IsSeen(*this); }

void Renderer::OnEnable() { Service<Stage>().Add(*this); }

void Renderer::OnDisable() {
  Service<Stage>().Remove(*this);
  // Clearing the flag here means that the loss of sight is told once, and only if its sight had
  // been told.
  if (std::exchange(_wasVisible, false) && !Runtime::Current().IsStopping()) GetGameObject().NotifyVisibility(false);
}

}  // namespace Engine
