#pragma once

#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/behaviours/modules/effect_modules.h"
#include "framework/behaviours/props/prop_support.h"
#include "framework/core/drag/draggable_event_subscriber.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Extensions {

/// Breaks a draggable that is dropped from high enough: it shows the pieces, fades them, and sends the draggable away.
class DraggableBreaker : public Core::DraggableEventSubscriber {
 public:
  static void Describe(Engine::TypeBuilder<DraggableBreaker>& type);

  Engine::Event<> OnBreakStarted, OnBreakEnded;
  FrameworkEvent<> BreakStarted, BreakEnded;

  /// Also breaks what it carries.
  void Break(bool ignoreMinDistance = false, bool playSound = true, bool brokenByParent = false);
  void FadeOut();

 protected:
  void OnEnable() override { MarkHeight(); }
  void OnFirstFrame() override;
  void OnPointerMoved(const Core::DragInputData&) override { canBreak = true; }
  void OnSocketRemove(Core::Socket&) override { OnBegunFall(); }
  void OnDroppedInAir() override { OnBegunFall(); }
  void OnBegunFall() override;
  void OnGroundDropped(const Engine::Collision&) override;

 private:
  void MarkHeight() { _originalY = GetTransform().Position().y; }
  void FinishBreak();
  Engine::Ref<Engine::Transform> Pieces() const;

  ActionModules::ActionModuleSpriteTint fadeModule;
  /// From the whole object to its pieces.
  ActionModules::ActionModuleGameObjectSwap objectSwapModule;
  float brokenDuration = 5, fadeDuration = 0.3f;
  float minBreakDistance = 1;
  bool shouldDestroyChildren = true;
  Engine::Ref<Engine::AudioClip> sound;

  float _originalY = 0;
  /// It was carried since it last landed; and, it is lying in pieces.
  bool canBreak = false, shouldBreak = false;
};

/// Switches parts of a draggable on and off by where it is.
class DraggableContextualObject : public Core::DraggableEventSubscriber {
 public:
  struct Module {
    enum class Type { Default, InHand, OverSocket, InSocket, OnFloor, OnNonFloor, InAir, Special };

    static void Describe(Engine::TypeBuilder<Module>& type);

    Type type = Type::Default;
    /// A transform stands for its object.
    std::vector<Engine::Ref<Engine::Component>> target;
    /// If there are any, a socket needs one of them.
    Core::SocketTags socketTags;
    /// Not consulted.
    RawConditions::Block conditions;
    Engine::Ref<Engine::Collider> draggableCollider;
    Engine::Ref<Engine::AudioClip> audio;
    FrameworkEvent<> events;
  };

  static void Describe(Engine::TypeBuilder<DraggableContextualObject>& type);

  /// For the `Special` context.
  void RefreshModules();
  void RefreshModules(Module::Type currentType, Engine::Ref<Core::Socket> socket);
  void SetContext(int index, bool force);
  /// The index of the module for contexts that have none; -1 if there is none either.
  int GetDefault();

 protected:
  void OnFirstFrame() override;
  void OnPointerUp(const Core::UpInputData&) override { isDragged = false; }
  void OnPointerDrag(const Core::DragInputData&) override;
  void OnSocketEnter(Core::SocketBase& socket, const Core::ZoneEventData&, const Core::DraggableEventData&) override;
  void OnSocketExit(Core::SocketBase&, const Core::ZoneEventData&, const Core::DraggableEventData&) override {
    Leave();
  }
  void OnSocketReceived(Core::Socket& socket) override { RefreshModules(Module::Type::InSocket, socket); }
  void OnSocketRemove(Core::Socket&) override { Leave(); }
  void OnTryBeforeReceiving(Core::Socket& socket) override;
  void OnGroundDropped(const Engine::Collision& collision) override { Land(collision.collider); }
  void OnGroundPlaced(Core::PlacementCollider& placement) override;
  void OnDroppedInAir() override { RefreshModules(Module::Type::InAir, nullptr); }

 private:
  bool IsInHand() { return Owner() && Owner()->IsInHand(); }
  void Leave() { RefreshModules(IsInHand() ? Module::Type::InHand : Module::Type::InAir, nullptr); }
  void Land(const Engine::Component* surface);
  void Switch(const Module& module, bool on);
  /// Only a change of context is heard, and it ends the silence of the first one.
  void Enter(int index);
  void MakeCurrent(int index, bool force);

  std::vector<Module> modules;
  int currentModule = -1;
  bool isDragged = false;
  /// The first context is taken on in silence.
  bool firstAct = true;
};

/// Lets a draggable with wheels roll on, the way it was last carried, until its surface ends, a finger takes it or it
/// meets an area effector. Its picture faces left.
class DraggableSlideOnCollider : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static void Describe(Engine::TypeBuilder<DraggableSlideOnCollider>& type);

  FrameworkEvent<> SlideStarted, SlideStopped;
  Engine::Event<> OnSlideStarted, OnSlideStopped;

  void StartSlide();
  void StopSlide();
  void ToggleSound(bool turnOn);
  virtual void FlipX();
  virtual void ResetScale();
  void StartWheelRotation();
  void StopWheelRotatation() { _turning.Stop(); }

 protected:
  void OnFirstFrame() override;
  void OnDisable() override { StopSlide(); }
  void OnTriggerEnter(Engine::Collider& other) override;
  /// For one that is set going where it has already been stopped.
  void OnTriggerStay(Engine::Collider& other) override { OnTriggerEnter(other); }

 private:
  void Land(Engine::Ref<Engine::Collider> surface, bool fell);
  bool IsOnSurface() const;
  Engine::Routine Slide();
  Engine::Routine TurnWheels();

  Engine::Ref<Engine::AudioClip> slidingSound;
  std::vector<Engine::Ref<Engine::Transform>> wheels;
  /// Units a frame.
  float speed = 0.05f;
  /// The point that must stay on the surface.
  Engine::Ref<Engine::Transform> detection;
  Engine::Vec3 mainScale{1, 1, 1};

  bool isSliding = false, goingLeft = false;
  Engine::Ref<Core::AudioController> audioController;
  Engine::Vec2 previousPosition{};
  Engine::Ref<Engine::Collider> _surface;
  /// It stands on top of the surface, rather than within it.
  bool _fell = false;
  Engine::RoutineHandle _sliding, _turning;
};

}  // namespace Framework::Extensions
