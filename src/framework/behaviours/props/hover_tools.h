#pragma once

#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/behaviours/modules/effect_modules.h"
#include "framework/behaviours/modules/helper_modules.h"
#include "framework/behaviours/modules/transform_modules.h"
#include "framework/behaviours/props/particle_system_entity.h"
#include "framework/core/drag/draggable_event_subscriber.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Extensions {

/// While it is enabled, tools that look for one leave its object alone.
class DraggableInteractionsCustomizerDisabler : public Engine::Behaviour {};

/// Makes a draggable a tool: held over a target, its picture snaps there and tilts, with particles and a sound.
class DraggableInteractionsCustomizer : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DraggableInteractionsCustomizer>& type);

  /// These get the target. There is one end for each start.
  TransformEvent OnStart, OnRotationEnd, OnEnd;
  FrameworkEventTransform started, rotationEnded, ended;

  void ExecuteModules();
  void RevertModules();
  void DispatchStartEvents() { Announce(started, OnStart, _currentHitTarget); }
  void DispatchEndEvents() { Announce(ended, OnEnd, _currentHitTarget); }

 private:
  void OnCreate() override;
  void HandleHold();
  void Release();

  /// The circle in which it looks for targets.
  Engine::Vec3 raycastOffset{};
  float raycastSize = 0.3f;
  Engine::LayerMask layerMask;
  bool searchForDisabler = false;
  RawConditions::Block rawConditions;
  bool useSnapModule = true, useTransformModule = true;
  ModuleDraggableSnap snapModule;
  ActionModules::ActionModuleTransformRotation rotationModule;
  Engine::Ref<ParticleSystemEntity> particleSystemEntity;
  Engine::Ref<Engine::AudioClip> sound;
  bool soundIs3D = true, soundLoop = false;
  float rotationModuleDuration = 0.2f, rotationModuleDelay = 0.1f, particleAndSoundDelay = 0.2f;
  /// Seconds; with -1 it goes on for as long as it is held there.
  float executeDurationLimit = -1;

  /// The first stays set when the time limit ends the second, so that it doesn't start over.
  bool _started = false, _running = false;
  ActionModules::ActionModuleParticleSystemControl _particleSystemController;
  Engine::Ref<Core::AudioController> _audioController;
  Engine::Ref<Engine::Transform> _currentHitTarget, _spritesChild;
};

/// Turns a draggable's picture towards the sockets that it only hovers over, with particles and a sound.
class DraggableLookAt : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DraggableLookAt>& type);

  void ExecuteModules(Engine::Ref<Engine::Component> lookTarget);
  void StopModules();
  void PlaySound();
  void StopSound();
  void StartParticles();
  void StopParticles();
  virtual void ToggleEvents(bool add);

 protected:
  void OnFirstFrame() override;
  virtual void DraggableSocketHandler_OnOverSocketDrag(Core::Socket& socket, const Core::ZoneEventData&,
                                                       const Core::DraggableEventData&);
  virtual void Draggable_OnOverSocketExit(Core::Socket& socket, const Core::ZoneEventData&,
                                          const Core::DraggableEventData&);

 private:
  bool OnlyHoversOver(const Core::Socket& socket) const;

  /// The first child, unless content names another.
  Engine::Ref<Engine::Transform> sprites;
  Engine::Ref<Engine::AudioClip> sound;
  Engine::Ref<ParticleSystemEntity> particleEntity;
  float clampMinDegrees = -90, clampMaxDegrees = 90, animateSpeed = 12;

  Engine::Ref<Core::DraggableSocketHandler> draggableSocketHandler;
  ModuleDraggableLookAt lookAtModule;
  Engine::Ref<Core::AudioController> _audioController;
  ActionModules::ActionModuleParticleSystemControl _particleSystemController;
};

/// Shows a copy of a draggable, or of another object, in the socket that it is held over.
class DraggablePreview : public Core::DraggableEventSubscriber {
 public:
  enum class PreviewType { Clone, Custom };
  /// Where a draggable copy is made: beside the socket, further up, or in the socket itself.
  enum class SelectParent { SocketParent, NthParent, Unique };

  static void Describe(Engine::TypeBuilder<DraggablePreview>& type);

  /// Without a handler it copies what `previewType` says. Nothing while a preview shows.
  void CreatePreviews(Core::Socket& socket, const Core::ZoneEventData* zone = nullptr,
                      const Core::DraggableEventData* drag = nullptr,
                      Engine::Ref<Core::SocketHandlerBase> socketHandler = nullptr);
  void DestroyPreviews();
  Engine::Ref<Engine::Transform> CreateGameObjectPreview(Engine::Ref<Engine::Transform> parent,
                                                         Engine::Ref<Engine::Transform> original);
  /// Null if the socket would not take it.
  Engine::Ref<Engine::Transform> CreateDraggablePreview(Core::Socket& socket, const Core::ZoneEventData* zone,
                                                        const Core::DraggableEventData* drag,
                                                        Core::SocketHandlerBase& socketHandler);
  void PreviewSetup(Engine::Ref<Engine::GameObject> clone) const;
  Engine::Ref<Engine::Transform> GetOriginParent(Engine::Ref<Engine::Transform> socket) const;

 protected:
  void OnFirstFrame() override { active = !(dynamic && Handler() && Handler()->InSocket()); }
  void OnSocketEnter(Core::SocketBase& socket, const Core::ZoneEventData& zone,
                     const Core::DraggableEventData& drag) override;
  void OnSocketExit(Core::SocketBase& socket, const Core::ZoneEventData&, const Core::DraggableEventData&) override;
  void OnSocketReceived(Core::Socket&) override { active = active && !dynamic; }

 private:
  /// Null if that one gets no previews.
  Core::Socket* Previewed(Core::SocketBase& socket) const;

  PreviewType previewType = PreviewType::Clone;
  Engine::Ref<Engine::Transform> customClone;
  SelectParent selectParent = SelectParent::SocketParent;
  int nth = 0;
  /// Empty for all.
  Core::SocketTags socketTags;
  /// No previews from being received until it next leaves a socket's area.
  bool dynamic = true;
  bool instantSnap = true, hideOthers = true, active = true;

  std::vector<Engine::Ref<Engine::Transform>> previewGOs;
  Engine::Ref<Core::Socket> _previewedIn;
};

}  // namespace Framework::Extensions
