#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Draws the particle systems on and below its object as part of the canvas: in its order, masks and fades. Scale the
/// object by 100 to give an effect made for the world its usual size.
class ParticleImage : public Graphic {
 public:
  ParticleImage() : Graphic(false) {}

  void Paint(Painter& painter, const Mat4& toWorld, Color color) override;

 private:
  void OnCreate() override { Claim(); }
  void OnChildrenChanged() override { Claim(); }
  void Claim();

  std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace Engine
