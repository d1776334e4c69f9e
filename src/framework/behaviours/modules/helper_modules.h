#pragma once

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/tween/tween.h"
#include "framework/core/sockets/tags.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Core {
class Socket;
}

/// Small jobs that a component holds in a field and drives itself.
namespace Framework::Extensions {

/// Glides a held object's picture onto an anchor, and back to its parent's origin.
class ModuleDraggableSnap {
 public:
  static constexpr float anchorDistance = 0.01f, speedOn = 10, durationOff = 0.15f;
  using TargetAndAnchor = Engine::Event<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::Transform>>;

  static void Describe(Engine::TypeBuilder<ModuleDraggableSnap>& type);

  TargetAndAnchor OnLockStart, OnLockEnd, OnUnlock;
  FrameworkEventTransform SendLockTarget, SendAnchorTarget;
  FrameworkEvent<> LockStarted, LockEnded, Unlocked;
  Core::SocketTags tags;
  /// Taken from the anchor's position.
  Engine::Vec2 offset;
  /// The glide has arrived.
  bool isAnchored = false;

  /// Only onto a socket that has one of the tags. Given tags and offset are kept. Nothing while locked.
  void Lock(Engine::Transform& target, Core::Socket& socket, std::optional<Core::SocketTags> newTags = {},
            std::optional<Engine::Vec2> newOffset = {});
  void Lock(Engine::Transform& target, Engine::Transform& anchor, std::optional<Core::SocketTags> newTags = {},
            std::optional<Engine::Vec2> newOffset = {});
  /// Every frame of the hold.
  void Update();
  void LockEnd() { Announce(OnLockEnd, LockEnded); }
  void Unlock();

 private:
  void Announce(const TargetAndAnchor& forCode, const FrameworkEvent<>& wired) const;

  Engine::Vec3 _lastPosition;
  Engine::Tween _return;
  Engine::Ref<Engine::Transform> _target, _anchor;
};

/// Turns a picture towards something, and mirrors it when that is to its left.
class ModuleDraggableLookAt {
 public:
  explicit ModuleDraggableLookAt(float speed = 12) : animateSpeed(speed) {}

  bool isLookingAt = false;
  float animateSpeed;

  /// Every frame of the look. `clampRotation` holds the lowest and the highest angle.
  void LookAt(const Engine::Component& origin, Engine::Component& target, Engine::Vec2 clampRotation);
  void StopLookAt(Engine::Vec3 resetToRotation = {});

 private:
  Engine::Ref<Engine::Transform> _target;
  float _startFactor = 0;
  Engine::Vec3 _scale{1, 1, 1};
};

/// One step through the hierarchy.
struct ModuleHierarchyExplorer {
  enum class Find { Parent, NthParent, ParentByName, ChildByName, ChildByIndex, SiblingByName, SiblingByIndex };

  static void Describe(Engine::TypeBuilder<ModuleHierarchyExplorer>& type);
  /// All the steps in turn; null as soon as one leads nowhere.
  static Engine::Ref<Engine::Transform> GetTransform(std::span<const ModuleHierarchyExplorer> modules,
                                                     Engine::Ref<Engine::Transform> transform);

  Engine::Ref<Engine::Transform> GetTransform(Engine::Ref<Engine::Transform> transform) const;

  Find find = Find::Parent;
  int nth = 0, byIndex = 0;
  std::string byName;
  /// Otherwise a name need only contain `byName`, in any case.
  bool strictCompare = false;
  bool recursive = false;
};

struct ModuleCameraCapture {
  static constexpr int DEFAULT_PIXELS_PER_UNIT = 100;

  /// What the camera sees, with `quality` times the pixels and the same size in the world. It leaves the camera
  /// disabled. `Destroy` the picture when done.
  Engine::Ref<Engine::Picture> Capture(int width, int height, float quality = 1) const;
  /// A copy that no longer depends on what is drawn into `renderTexture`.
  static std::shared_ptr<Engine::Texture> Convert(Engine::Texture& renderTexture);

  Engine::Ref<Engine::Camera> cam;
};

}  // namespace Framework::Extensions
