#pragma once

#include "engine/particles/particle_system.h"
#include "framework/behaviours/props/prop_support.h"

namespace Framework::Extensions {

/// Owns one particle effect: the one on or below its object, or else one that it makes from its own settings.
class ParticleSystemEntity : public Engine::Behaviour {
 public:
  using System = Engine::ParticleSystem;
  /// The entity, its effect, and all the effect's systems.
  using Delegate = Engine::Event<ParticleSystemEntity&, Engine::Ref<System>, const std::vector<Engine::Ref<System>>&>;

  static void Describe(Engine::TypeBuilder<ParticleSystemEntity>& type);

  Delegate onCreated, onDestroyed;
  FrameworkEvent<> Created, Destroyed;

  /// Never null: it is found or made at the first use.
  Engine::Ref<System> GeneratedParticleSystem();
  bool IsPlaying() { return GeneratedParticleSystem()->IsPlaying(); }
  bool IsEmitting() { return GeneratedParticleSystem()->IsEmitting(); }
  bool IsPaused() { return GeneratedParticleSystem()->IsPaused(); }

  void CreateParticleFromTemplate(Engine::Ref<System> original = nullptr);
  // These apply a group of settings again.
  void SetParticleMainMoudule();
  void SetEmissionAndShapeModules();
  void SetParticleMainModuleAndRendererProperties();
  void LoadSubParticleSystems(bool force);

  // All that follow do nothing while it is disabled.
  void Play();
  void Stop();
  void Clear();
  void StopAndClear();

  /// Each particle draws its colour from between the two.
  void ChangeColor(Engine::Color start, Engine::Color end);
  void ChangeColor(Engine::Color start, Engine::Color end, int submoduleIndex);
  void ChangeColor(Engine::Color color) { ChangeColor(color, color); }
  void ChangeColor(Engine::Color color, int subIndex) { ChangeColor(color, color, subIndex); }
  void ChangeColorRecursive(Engine::Color start, Engine::Color end);
  void ChangeColorRecursive(Engine::Color color) { ChangeColorRecursive(color, color); }

  // Only for an effect that it made.
  void ChangeSimulationSpeed(float value);
  void ChangeSimulationSpeedRecursive(float value);
  void MultiplySimulationSpeed(float multiply) { ChangeSimulationSpeed(simulationSpeed * multiply); }
  void MultiplySimulationSpeedRecursive(float multiply) { ChangeSimulationSpeedRecursive(simulationSpeed * multiply); }

 private:
  void OnCreate() override;
  void ForEachSystem(const std::function<void(System&)>& action);
  Engine::Routine WatchForEnd();

  Engine::Ref<System> template_;
  bool autoCreate = true;
  /// Ranges, from x to y.
  Engine::Vec2 lifetime{0, 1}, speed{0, 1}, size{0, 1}, gravity{1, 1}, rate{50, 50};
  System::Space space = System::Space::Local;
  float simulationSpeed = 1;
  Engine::Ref<Engine::Picture> image;
  Engine::Color startColor{1, 0, 0, 1}, endColor{0, 0, 1, 1};
  bool recursiveColors = false;
  System::Shape shape = System::Shape::Sphere;
  float shapeRadius = 1, shapeRadiusThickness = 1, shapeRadiusDonut = 0.5f, shapeArc = 360, shapeAngle = 0;
  bool autoPlay = true, loop = true;
  float duration = 1;
  System::Scaling scaleMode = System::Scaling::Hierarchy;
  /// Where these are absent the effect keeps its own.
  std::optional<Engine::Blend> material;
  std::optional<System::RenderMode> renderMode;
  std::optional<float> velocityScale, lengthScale;
  System::StopAction stopAction = System::StopAction::None;
  bool destroyEntityOnEnd = false;

  Engine::Ref<System> customParticleSystem;
  std::vector<Engine::Ref<System>> customParticleSytems;
  bool _particleCreatedFromTemplate = false;
  Engine::RoutineHandle _watch;
};

}  // namespace Framework::Extensions
