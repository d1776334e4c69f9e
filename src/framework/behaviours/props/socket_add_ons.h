#pragma once

#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/behaviours/props/prop_support.h"
#include "framework/core/sockets/socket.h"
#include "framework/core/sockets/socket_swipe_interactions.h"

namespace Framework::Extensions {

/// On a socket: what sits in it jumps out when it is swiped.
class DraggableJumpOutOfSocketOnSwipe : public Core::SocketSwipeInteractions {
 public:
  static void Describe(Engine::TypeBuilder<DraggableJumpOutOfSocketOnSwipe>& type);

  Engine::Event<> OnBeforeJumpStart, OnAfterJumpStarted, OnJumpEnded;
  FrameworkEvent<> BeforeJumpStart, AfterJumpStart, JumpEnded;

  virtual void JumpOutOfSocket(Core::ColliderSwipeDetector::Direction direction);

 protected:
  void SwipeDetector_OnSwipe(Core::ColliderSwipeDetector::Direction direction) override { JumpOutOfSocket(direction); }

 private:
  void HandleFellDown(const Engine::Collision&, Core::DraggableBase& jumper);
};

/// On a draggable: limits how many of its kind a socket takes, and sets conditions on the socket.
class DraggableSocketExclusive : public Engine::Behaviour {
 public:
  using KeyTags = std::vector<Engine::Ref<Core::KeyTag>>;

  static void Describe(Engine::TypeBuilder<DraggableSocketExclusive>& type);

  Engine::Event<DraggableSocketExclusive&, Core::Socket&> onReceived, onRemoved;
  FrameworkEventTransform Received, Removed;

  bool ShouldBeReceived(Core::Socket& socket, const Core::ZoneEventData* = nullptr,
                        const Core::DraggableEventData* = nullptr);
  /// How many of the socket's children share a key tag with it.
  int CheckForExclusives(Engine::Ref<Core::Socket> socket) const;
  /// 1 if it has any of them, or else 0.
  int CheckForKeyTags(const KeyTags& tags) const;

 private:
  void OnCreate() override;
  bool AppliesTo(const Core::Socket& socket) const { return IsActiveAndEnabled() && socket.HasTag(socketTags); }
  void BeforeReceivingTry(Core::Socket& socket);
  void AfterReceivingTry(Core::Socket& socket);
  void AfterReceived(Core::Socket& socket);
  void AfterRemoved(Core::Socket& socket);

  Core::SocketTags socketTags;
  KeyTags keyTags;
  /// With 0 no socket takes it; a negative one lifts the limit and the conditions.
  int limit = 1;
  /// It is put at the socket without taking one of its places.
  bool outOfSocket = false;
  RawConditions::Block conditions;

  Engine::Ref<Core::DraggableSocketHandler> handler;
  std::optional<int> overridenSocketMax;
};

/// On a draggable: put into a socket, it fills the neighbouring ones with copies, like a pair of shoes. Pulling a copy
/// out hands the finger the original.
class DraggableTwins : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DraggableTwins>& type);

  virtual void FindSocketAndInstantiate(Engine::Ref<Core::Socket> socket);
  bool InstantiateTwinInSocket(Engine::Ref<Core::Socket> socket);
  /// When `silent`, their sockets raise no events.
  void DestroyClones(bool silent);
  /// Copies each copy once more, and doesn't keep track of those.
  void InstantiateClones();

 protected:
  void OnCreate() override;
  virtual void Draggable_ReceivedBySocket(Core::Socket& socket);
  virtual void Draggable_RemovedFromSocket(Core::Socket& socket);

 private:
  bool NameHas(std::string_view word) const { return Name().find(word) != std::string::npos; }

  Core::SocketTags cloneSockets;
  /// Where the original makes copies; empty for anywhere.
  Core::SocketTags originalSocketTags;
  /// How far above its socket the others are looked for.
  int nthSocketParent = 0;
  Engine::Ref<Core::SocketHandlerBase> socketHandlerBase;

  std::vector<Engine::Ref<DraggableTwins>> clones;
  Engine::Ref<DraggableTwins> original;
  bool _hasCopied = false;
};

/// On a draggable: finds its partner in the other sockets of the draggable that holds it.
class DraggablePairFinder : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DraggablePairFinder>& type);

  /// These get the partner.
  FrameworkEventTransform PairFound, PairLost;
  TransformEvent OnPairFound, OnPairLost;

  bool HasTriggeringTag(Engine::Ref<Core::Socket> socket) const { return socket->HasTag(triggeringSocketTags); }
  bool HasSearchedTag(Engine::Ref<Core::Socket> socket) const { return socket->HasTag(searchedSocketTags); }
  Engine::Ref<Core::Draggable> GetFirstDraggableParent() const;
  std::vector<Engine::Ref<Core::Socket>> GetSearchingSocketsInParent(const Core::Draggable& draggableParent) const;
  void SearchForPair(const std::vector<Engine::Ref<Core::Socket>>& sockets);
  void OtherPairFoundUs(Engine::Ref<DraggablePairFinder> otherPair);
  void OtherPairLostUs();
  void DispatchFoundEvents() { Announce(PairFound, OnPairFound, Partner()); }
  void DispatchLostEvents() { Announce(PairLost, OnPairLost, Partner()); }

 private:
  void OnCreate() override;
  Engine::Ref<Engine::Transform> Partner() const { return foundPair ? &foundPair->GetTransform() : nullptr; }

  Core::SocketTags triggeringSocketTags, searchedSocketTags;
  Engine::Ref<Core::KeyTag> identifierKeyTag;

  Engine::Ref<DraggablePairFinder> foundPair;
  Engine::Ref<Core::DraggableSocketHandler> draggableSocketHandler;
};

}  // namespace Framework::Extensions
