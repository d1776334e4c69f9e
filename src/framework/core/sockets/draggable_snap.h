#pragma once

#include "engine/tween/tween.h"
#include "framework/core/sockets/tags.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Core {

class Socket;

/// A part of an object that the snap preview moves. It must rest at the local origin, which is where it glides back to.
struct SnapModule {
  static void Describe(Engine::TypeBuilder<SnapModule>& type);

  Engine::Ref<Engine::Transform> transform;
  /// How much of the way to the socket it goes.
  float rate = 1;
};

/// The snap preview: while an object hovers over a socket, its picture glides to where a drop would put it.
class DraggableSnap {
 public:
  using Targets = std::vector<SnapModule>;

  static constexpr float anchorSnapDistance = 0.01f;
  /// Per second.
  static constexpr float speedOn = 10;
  static constexpr float durationOff = 0.15f;

  static void Describe(Engine::TypeBuilder<DraggableSnap>& type);

  bool snapX = true, snapY = true;
  /// The lock "ends" when the targets have arrived. The anchor is null if it was destroyed.
  Engine::Event<const Targets&, Engine::Ref<Engine::Transform>> OnLockStart, OnLockEnd, OnUnlock;
  FrameworkEvent<> LockStarted, LockEnded, Unlocked;
  SocketTags tags;
  /// Subtracted from the anchor's position.
  Engine::Vec2 offset;
  bool nextSnapIsInstant = false;

  /// Does nothing while a lock is held. What is not given stays as it was.
  void Lock(const Targets& targets, Engine::Transform& anchor, std::optional<SocketTags> newTags = {},
            std::optional<Engine::Vec2> newOffset = {});
  /// Only if the socket has one of the tags.
  void Lock(const SnapModule& target, Socket& anchor, std::optional<SocketTags> newTags = {},
            std::optional<Engine::Vec2> newOffset = {});
  /// One frame's step.
  void Update();
  void Unlock();
  void LockEnd();

 private:
  bool isAnchored = false, firstFrame = false;
  Targets currentTarget;
  std::vector<Engine::Vec3> lastPosition;
  std::vector<Engine::Tween> tweeners;
  Engine::Ref<Engine::Transform> currentAnchor, currentParent;
};

}  // namespace Framework::Core
