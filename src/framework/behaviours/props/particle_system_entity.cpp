/*
 * Owns a particle system and drives it from its own fields. The system is found among the children
 * or created on first need; a created one is stopped, configured from the fields, announced and
 * then optionally played. Calls that act on the whole effect go through a cached list of the
 * systems below it, and do nothing while the component is disabled. A routine can watch the effect
 * and destroy the entity once it is over. The file also lets conditions read an object's particle
 * colour.
 */
#include "framework/behaviours/props/particle_system_entity.h"

#include "framework/behaviours/conditions/raw_conditions.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

namespace {

// The variable exists for its initializer, which registers the reading at startup. That is why it
// is marked as possibly unused.
[[maybe_unused]] const bool defined = RawConditions::Detail::Define(
    "particles_color", Color{}, [](GameObject& subject, int) -> std::optional<RawConditions::Reading> {
      const auto entity = subject.GetComponent<ParticleSystemEntity>();
      // Asking an entity can create its particle system, while a plain object is only searched for
      // one.
      const auto system = entity ? entity->GeneratedParticleSystem() : subject.GetComponent<ParticleSystem>();
      if (!system) return std::nullopt;
      // This is the start colour, since ChangeColor stores the pair as start and end.
      return system->color.min;
    });

}  // namespace

REGISTER_TYPE(ParticleSystemEntity, "Framework.Extensions.ParticleSystemEntity");

void ParticleSystemEntity::Describe(TypeBuilder<ParticleSystemEntity>& type) {
  // The overloaded and defaulted methods are registered through lambdas, because a member pointer
  // carries no default arguments and an overloaded name needs its signature picked out.
  // `template_` has its underscore because the plain name is a C++ keyword.
  type.Base<Behaviour>()
      .Field("Created", &ParticleSystemEntity::Created)
      .Field("Destroyed", &ParticleSystemEntity::Destroyed)
      .Field("template", &ParticleSystemEntity::template_)
      .Field("autoCreate", &ParticleSystemEntity::autoCreate)
      .Field("lifetime", &ParticleSystemEntity::lifetime)
      .Field("speed", &ParticleSystemEntity::speed)
      .Field("size", &ParticleSystemEntity::size)
      .Field("gravity", &ParticleSystemEntity::gravity)
      .Field("space", &ParticleSystemEntity::space)
      .Field("simulationSpeed", &ParticleSystemEntity::simulationSpeed)
      .Field("material", &ParticleSystemEntity::material)
      .Field("image", &ParticleSystemEntity::image)
      .Field("startColor", &ParticleSystemEntity::startColor)
      .Field("endColor", &ParticleSystemEntity::endColor)
      .Field("recursiveColors", &ParticleSystemEntity::recursiveColors)
      .Field("rate", &ParticleSystemEntity::rate)
      .Field("shape", &ParticleSystemEntity::shape)
      .Field("shapeRadius", &ParticleSystemEntity::shapeRadius)
      .Field("shapeRadiusThickness", &ParticleSystemEntity::shapeRadiusThickness)
      .Field("shapeRadiusDonut", &ParticleSystemEntity::shapeRadiusDonut)
      .Field("shapeArc", &ParticleSystemEntity::shapeArc)
      .Field("shapeAngle", &ParticleSystemEntity::shapeAngle)
      .Field("autoPlay", &ParticleSystemEntity::autoPlay)
      .Field("loop", &ParticleSystemEntity::loop)
      .Field("duration", &ParticleSystemEntity::duration)
      .Field("scaleMode", &ParticleSystemEntity::scaleMode)
      .Field("renderMode", &ParticleSystemEntity::renderMode)
      .Field("velocityScale", &ParticleSystemEntity::velocityScale)
      .Field("lengthScale", &ParticleSystemEntity::lengthScale)
      .Field("stopAction", &ParticleSystemEntity::stopAction)
      .Field("destroyEntityOnEnd", &ParticleSystemEntity::destroyEntityOnEnd)
      .Field("_particleCreatedFromTemplate", &ParticleSystemEntity::_particleCreatedFromTemplate)
      .Property("GeneratedParticleSystem", &ParticleSystemEntity::GeneratedParticleSystem)
      .Property("IsPlaying", &ParticleSystemEntity::IsPlaying)
      .Property("IsEmitting", &ParticleSystemEntity::IsEmitting)
      .Property("IsPaused", &ParticleSystemEntity::IsPaused)
      .Method("CreateParticleFromTemplate", &ParticleSystemEntity::CreateParticleFromTemplate)
      .Method("SetParticleMainMoudule", &ParticleSystemEntity::SetParticleMainMoudule)
      .Method("SetEmissionAndShapeModules", &ParticleSystemEntity::SetEmissionAndShapeModules)
      .Method("SetParticleMainModuleAndRendererProperties",
              &ParticleSystemEntity::SetParticleMainModuleAndRendererProperties)
      .Method("LoadSubParticleSystems", &ParticleSystemEntity::LoadSubParticleSystems)
      .Method("Play", &ParticleSystemEntity::Play)
      .Method("Stop", &ParticleSystemEntity::Stop)
      .Method("Clear", &ParticleSystemEntity::Clear)
      .Method("StopAndClear", &ParticleSystemEntity::StopAndClear)
      .Method("ChangeSimulationSpeed", &ParticleSystemEntity::ChangeSimulationSpeed)
      .Method("ChangeSimulationSpeedRecursive", &ParticleSystemEntity::ChangeSimulationSpeedRecursive)
      .Method("MultiplySimulationSpeed", &ParticleSystemEntity::MultiplySimulationSpeed)
      .Method("MultiplySimulationSpeedRecursive", &ParticleSystemEntity::MultiplySimulationSpeedRecursive)
      .Method("CreateParticleFromTemplate", [](ParticleSystemEntity& self) { self.CreateParticleFromTemplate(); })
      .Method("ChangeColor", [](ParticleSystemEntity& self, Color color) { self.ChangeColor(color); })
      .Method("ChangeColor", [](ParticleSystemEntity& self, Color color, int index) { self.ChangeColor(color, index); })
      .Method("ChangeColor", [](ParticleSystemEntity& self, Color start, Color end) { self.ChangeColor(start, end); })
      .Method("ChangeColor", [](ParticleSystemEntity& self, Color start, Color end,
                                int index) { self.ChangeColor(start, end, index); })
      .Method("ChangeColorRecursive", [](ParticleSystemEntity& self, Color color) { self.ChangeColorRecursive(color); })
      .Method("ChangeColorRecursive",
              [](ParticleSystemEntity& self, Color start, Color end) { self.ChangeColorRecursive(start, end); });
}

void ParticleSystemEntity::OnCreate() {
  if (autoCreate) GeneratedParticleSystem();
}

// Returns the known system, else a child, even an inactive one, else a new one. A child found this
// way is used as it stands: the fields aren't applied to it, and _particleCreatedFromTemplate
// isn't set.
Ref<ParticleSystem> ParticleSystemEntity::GeneratedParticleSystem() {
  if (!customParticleSystem) customParticleSystem = GetComponentInChildren<System>(Inactive::Include);
  if (!customParticleSystem) CreateParticleFromTemplate();
  return customParticleSystem;
}

void ParticleSystemEntity::CreateParticleFromTemplate(Ref<System> original) {
  _particleCreatedFromTemplate = true;
  // The argument goes before the template field. With neither, a bare system is created below.
  if (!original) original = template_;
  if (original) {
    customParticleSystem = Instantiate(*original, &GetTransform());
    customParticleSystem->GetGameObject().SetName(original->Name() + " (Entity Clone)");
  } else {
    customParticleSystem = GameObject::Create("ParticleSystem", &GetTransform())->AddComponent<System>();
  }
  // From here on customParticleSystem is set. The setup methods below fetch it through
  // GeneratedParticleSystem, which would otherwise come back here to create one.
  System& effect = *customParticleSystem;
  effect.GetGameObject().SetDoNotSave(true);
  effect.GetTransform().SetLocalPosition(Vec3(0));
  effect.GetTransform().SetLocalEulerAngles({});
  effect.GetTransform().SetLocalScale(1.0f);
  // The copy must not play with the template's settings before the fields are applied.
  effect.Stop();

  // Forced, so that the list holds this system's parts even if it was filled for an earlier one.
  // It comes before the main settings because recursive colours walk that list.
  LoadSubParticleSystems(true);
  SetParticleMainMoudule();
  SetEmissionAndShapeModules();
  SetParticleMainModuleAndRendererProperties();
  // Announced before playing, so listeners can still adjust the effect before its first particle.
  Announce(onCreated, Created, *this, customParticleSystem, customParticleSytems);
  if (autoPlay) Play();
}

void ParticleSystemEntity::SetParticleMainMoudule() {
  System& effect = *GeneratedParticleSystem();
  effect.lifetime = {lifetime.x, lifetime.y};
  effect.speed = {speed.x, speed.y};
  effect.size = {size.x, size.y};
  effect.gravity = {gravity.x, gravity.y};
  effect.space = space;
  effect.simulationSpeed = simulationSpeed;
  // An unset material keeps the blend that the system already has, such as the template's.
  effect.blend = material.value_or(effect.blend);
  recursiveColors ? ChangeColorRecursive(startColor, endColor) : ChangeColor(startColor, endColor);
  // Replaces the whole list of pictures with this one; without an image the existing pictures
  // stay.
  if (image) effect.pictures = {image};
}

void ParticleSystemEntity::SetEmissionAndShapeModules() {
  System& effect = *GeneratedParticleSystem();
  effect.rate = {rate.x, rate.y};
  effect.shape = shape;
  effect.radius = shapeRadius;
  effect.radiusThickness = shapeRadiusThickness;
  effect.donutRadius = shapeRadiusDonut;
  effect.arc = shapeArc;
  effect.angle = shapeAngle;
}

void ParticleSystemEntity::SetParticleMainModuleAndRendererProperties() {
  System& effect = *GeneratedParticleSystem();
  effect.playOnStart = autoPlay;
  effect.duration = duration;
  effect.loop = loop;
  effect.scaling = scaleMode;
  effect.stopAction = stopAction;
  // The optional fields keep the system's own value when unset, whereas those above overwrite it
  // in any case.
  effect.renderMode = renderMode.value_or(effect.renderMode);
  effect.velocityScale = velocityScale.value_or(effect.velocityScale);
  effect.lengthScale = lengthScale.value_or(effect.lengthScale);
}

// Without force, a list that already has entries is kept as it is, so systems added later stay
// unknown until a forced call.
void ParticleSystemEntity::LoadSubParticleSystems(bool force) {
  const Ref<System> effect = GeneratedParticleSystem();
  if (force || customParticleSytems.empty()) customParticleSytems = effect->GetComponentsInChildren<System>();
}

// Entries that are gone are skipped, not removed, so the indexes used by ChangeColor keep their
// meaning.
void ParticleSystemEntity::ForEachSystem(const std::function<void(System&)>& action) {
  if (!Enabled()) return;
  LoadSubParticleSystems(false);
  for (const Ref<System>& system : customParticleSytems) {
    if (system) action(*system);
  }
}

void ParticleSystemEntity::Play() {
  ForEachSystem([](System& system) { system.Play(); });
  // Starts at most one watch, however often Play is called, and only where the object is active.
  if (Enabled() && GetGameObject().ActiveInHierarchy() && destroyEntityOnEnd && !_watch.IsRunning())
    _watch = StartRoutine(WatchForEnd());
}

void ParticleSystemEntity::Stop() {
  ForEachSystem([](System& system) { system.Stop(); });
  // Ends the watch as well, so an effect stopped by hand doesn't take its entity with it. The next
  // Play starts a new watch.
  if (Enabled()) _watch.Stop();
}

void ParticleSystemEntity::Clear() {
  ForEachSystem([](System& system) { system.Clear(); });
}

void ParticleSystemEntity::StopAndClear() {
  Stop();
  Clear();
}

Routine ParticleSystemEntity::WatchForEnd() {
  // Looks once a frame, and ends quietly when destroyEntityOnEnd is switched off meanwhile.
  for (; destroyEntityOnEnd; co_await NextFrame()) {
    const Ref<System> effect = customParticleSystem;
    // Waits while the system exists, unless its stop action is Destroy and it has no life left. A
    // system that has vanished ends the wait at once.
    if (effect && (effect->stopAction != System::StopAction::Destroy || effect->IsLive())) continue;
    Destroy(GetGameObject());
    co_return Announce(onDestroyed, Destroyed, *this, effect, customParticleSytems);
  }
}

void ParticleSystemEntity::ChangeColor(Color start, Color end) {
  if (!Enabled()) return;
  const Ref<System> effect = GeneratedParticleSystem();
  // Stored too, so that applying the main settings again keeps the new colours.
  startColor = start;
  endColor = end;
  effect->color = {start, end};
}

void ParticleSystemEntity::ChangeColorRecursive(Color start, Color end) {
  ChangeColor(start, end);
  // The first call has stored the colours and set the main system; this carries them to the whole
  // list.
  ForEachSystem([&](System& system) { system.color = {start, end}; });
}

// Colours one entry of the list and leaves startColor and endColor alone, so a later recursive
// change overwrites it.
void ParticleSystemEntity::ChangeColor(Color start, Color end, int submoduleIndex) {
  if (!Enabled()) return;
  if (!_particleCreatedFromTemplate)
    return Log::Error("{} can not change colors by index before Init on {}!", GetType().ShortName(), Name());
  // With three systems, 0 to 2 are accepted; other indexes are ignored without a message.
  if (submoduleIndex < 0 || submoduleIndex >= std::ssize(customParticleSytems)) return;
  if (System* system = customParticleSytems[submoduleIndex]) system->color = {start, end};
}

// Acts only on a system that was created here, not on one found among the children. The field of
// the same name isn't changed, so SetParticleMainMoudule brings the old speed back.
void ParticleSystemEntity::ChangeSimulationSpeed(float value) {
  if (Enabled() && _particleCreatedFromTemplate) GeneratedParticleSystem()->simulationSpeed = value;
}

void ParticleSystemEntity::ChangeSimulationSpeedRecursive(float value) {
  if (_particleCreatedFromTemplate) ForEachSystem([&](System& system) { system.simulationSpeed = value; });
}

}  // namespace Framework::Extensions
