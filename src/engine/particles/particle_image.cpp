/*
 * Takes over the drawing of the particle systems on and below its object, and paints them all at
 * its own depth.
 */
#include "engine/particles/particle_image.h"

namespace Engine {

REGISTER_TYPE(ParticleImage, "ParticleImage");

void ParticleImage::Claim() {
  // Let go of the old set first, as some may have left the hierarchy.
  for (ParticleSystem* system : _systems) {
    if (system) system->DrawThrough(nullptr);
  }
  _systems = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
  for (ParticleSystem* system : _systems) system->DrawThrough(this);
}

void ParticleImage::Paint(Painter& painter, const Mat4&, Color color) {
  const float z = GetTransform().Position().z;
  for (ParticleSystem* system : _systems) {
    if (system) system->DrawParticles(painter, z, color);
  }
}

}  // namespace Engine
