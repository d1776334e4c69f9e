/*
 * Lets an object be swiped while it rests in a socket, with dragging switched off for that time.
 * OnCreate finds the socket and the detector on the same object and subscribes to the socket. An
 * arrival then aims the detector at the object's collider, disables its Draggable and starts the
 * checks for swipes; a removal turns both back. What a swipe does is left to a subclass.
 */
#include "framework/core/sockets/socket_swipe_interactions.h"

namespace Framework::Core {

REGISTER_TYPE(SocketSwipeInteractions, "Framework.Core.Sockets.SocketSwipeInteractions");

void SocketSwipeInteractions::Describe(Engine::TypeBuilder<SocketSwipeInteractions>& type) {
  type.Base<Engine::Behaviour>()
      .Field("xForceValue", &SocketSwipeInteractions::xForceValue)
      .Field("yForceValue", &SocketSwipeInteractions::yForceValue);
}

// With the default forces a swipe to the left gives (-150, 350) and one down gives (0, 350).
Engine::Vec2 SocketSwipeInteractions::GetForceVector(ColliderSwipeDetector::Direction direction) const {
  using enum ColliderSwipeDetector::Direction;
  switch (direction) {
    case Left: return {-xForceValue, yForceValue};
    case Right: return {xForceValue, yForceValue};
    case Up:
    case Down: return {0, yForceValue};
  }
  return {};
}

void SocketSwipeInteractions::OnCreate() {
  _socket = GetComponent<Socket>();
  _swipeDetector = GetComponent<ColliderSwipeDetector>();
  if (_socket) AddSocketEventListeners();
  if (_swipeDetector) _swipeDetector->SetCheckForSwipes(false);
}

void SocketSwipeInteractions::AddSocketEventListeners() {
  const auto listenOnce = [this](SocketBase::HandlerEvent& event, auto listener) {
    // Unsubscribing first leaves a single subscription however often this is called, so an event
    // is not handled twice.
    event.Unsubscribe(this, listener);
    event.Subscribe(this, listener);
  };
  listenOnce(_socket->onReceivedHandlerBase, &SocketSwipeInteractions::Socket_OnReceivedHandlerBase);
  listenOnce(_socket->onRemovedHandlerBase, &SocketSwipeInteractions::Socket_OnRemovedHandlerBase);
}

void SocketSwipeInteractions::GetRequiredComponents(SocketHandlerBase& handler) {
  _draggable = handler.GetComponent<Draggable>();
  _draggableSocketHandler = handler.GetComponent<DraggableSocketHandler>();
}

void SocketSwipeInteractions::Socket_OnReceivedHandlerBase(Socket& socket, SocketHandlerBase& handler) {
  // An earlier listener may have sent it away, and nothing would then let it be dragged again.
  if (!handler.IsAlive() || handler.CurrentSocket() != &socket) return;
  GetRequiredComponents(handler);
  // A missing part ends it here, before the Draggable is disabled.
  if (!_swipeDetector || !_draggable || !_draggableSocketHandler) {
    Engine::Log::Error("{} Requires swipe detector, draggable & draggable socket handler components!",
                       GetType().Name());
    return;
  }
  _swipeDetector->targetCollider = _draggable->draggableCollider;
  EnableSwipeDetection();
}

void SocketSwipeInteractions::Socket_OnRemovedHandlerBase(Socket&, SocketHandlerBase&) { DisableSwipeDetection(); }

void SocketSwipeInteractions::EnableSwipeDetection() {
  if (_draggable) _draggable->SetEnabled(false);
  if (!_swipeDetector) return;
  _swipeDetector->OnSwipe.Unsubscribe(this, &SocketSwipeInteractions::SwipeDetector_OnSwipe);
  _swipeDetector->OnSwipe.Subscribe(this, &SocketSwipeInteractions::SwipeDetector_OnSwipe);
  _swipeDetector->SetCheckForSwipes(true);
}

void SocketSwipeInteractions::DisableSwipeDetection() {
  // Acts on the draggable stored at the last arrival. It is enabled again before the detector is
  // tested, so a missing detector can't leave it disabled.
  if (_draggable) _draggable->SetEnabled(true);
  if (!_swipeDetector) return;
  _swipeDetector->OnSwipe.Unsubscribe(this, &SocketSwipeInteractions::SwipeDetector_OnSwipe);
  _swipeDetector->SetCheckForSwipes(false);
}

}  // namespace Framework::Core
