// Eaten food and broken vases must not leave the toy box emptier.

#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "framework/behaviours/props/prop_support.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

/// Takes a draggable away when it is destroyed, and after its `respawnInterval` brings it back where content put it.
class DraggableComeBack : public Behaviour {
 public:
  static void Describe(TypeBuilder<DraggableComeBack>& type) {
    type.Base<Behaviour>()
        .Field("_draggable", &DraggableComeBack::_draggable, FromSelf | Required)
        .Field("_sound", &DraggableComeBack::_sound);
  }

 private:
  // Parent and position are recorded once, at creation, so each return goes to this place however
  // far the draggable was carried in between.
  void OnCreate() override {
    _home = GetTransform().Parent();
    _position = GetTransform().Position();
    _draggable->onDestroyed.Subscribe(this, &DraggableComeBack::Leave);
  }

  void Leave() {
    if (const auto handler = GetComponent<SocketHandlerBase>()) handler->DiscardFromCurrentSocket(false);
    GetGameObject().SetActive(false);
    // A second destruction while a return is pending restarts the wait instead of queuing another
    // return: with an interval of 5, destroyed at 0 and again at 2, it comes back once, at 7.
    CancelCalls("Return");
    CallLater("Return", _draggable->respawnInterval, &DraggableComeBack::Return);
  }

  void Return() {
    GetTransform().SetParent(_home.Get());
    GetTransform().SetPosition(_position);
    GetGameObject().SetActive(true);
    _draggable->DispatchOnBeforeRespawned(*_draggable);
    _draggable->GetRigidbody()->SetSimulated(true);
    _draggable->StandStill();
    // The holder is told before the respawned event, so that listeners which look for a current
    // socket, as DraggableContextualObject does, find what the holder has done.
    if (const auto holder = _home ? _home->GetComponent<IHoldGameObject>() : nullptr) holder->HoldMe(GetGameObject());
    _draggable->DispatchOnRespawned(*_draggable);
    // From() makes zero the starting value, so the picture grows back to the scale it has now.
    if (Transform* visual = VisualRoot(*this))
      Tweens::Scale(*visual, 0.0f, Draggable::respawnScaleDuration).From().SetEase(Ease::OutBack);
    PlayAt(_sound, GetTransform());
  }

  Ref<Draggable> _draggable;
  Ref<AudioClip> _sound;
  Ref<Transform> _home;
  Vec3 _position{};
};

REGISTER_TYPE(DraggableComeBack, "Framework.Extensions.DraggableComeBack");

}  // namespace Framework::Extensions
