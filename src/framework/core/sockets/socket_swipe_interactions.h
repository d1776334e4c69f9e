#pragma once

#include "framework/core/input/collider_swipe_detector.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Core {

/// Beside a socket for one and a swipe detector: what sits in the socket can be swiped, but not dragged.
class SocketSwipeInteractions : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SocketSwipeInteractions>& type);

  float xForceValue = 150, yForceValue = 350;

  /// Always upwards, and to the side for a sideways swipe.
  Engine::Vec2 GetForceVector(ColliderSwipeDetector::Direction direction) const;

 protected:
  /// Subscribes, so an override must call it.
  void OnCreate() override;
  virtual void AddSocketEventListeners();
  virtual void Socket_OnReceivedHandlerBase(Socket& socket, SocketHandlerBase& handler);
  virtual void Socket_OnRemovedHandlerBase(Socket& socket, SocketHandlerBase& handler);
  virtual void EnableSwipeDetection();
  virtual void DisableSwipeDetection();
  virtual void SwipeDetector_OnSwipe(ColliderSwipeDetector::Direction direction) = 0;
  void GetRequiredComponents(SocketHandlerBase& handler);

  Engine::Ref<Socket> _socket;
  Engine::Ref<ColliderSwipeDetector> _swipeDetector;
  /// Of the object that was received last.
  Engine::Ref<Draggable> _draggable;
  Engine::Ref<DraggableSocketHandler> _draggableSocketHandler;
};

}  // namespace Framework::Core
