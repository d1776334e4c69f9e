#pragma once

#include <typeindex>

#include "engine/engine.h"

namespace Engine {

class Camera;

/// Something under a point of the screen.
struct PointerHit {
  Ref<GameObject> object;
  /// Null for an overlay canvas, whose world is the screen's pixels.
  Ref<Camera> camera;
  Vec3 worldPosition;
  /// Greater is nearer: the camera's depth, the sorting layer and the order in it.
  std::tuple<float, int, int> nearness;
};

/// One finger, from its press to its release. Positions are in pixels, y up.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 scrollDelta;
  PointerHit hit, pressHit;
  /// The objects that get the finger's release, its click and its drag. A handler may hand them over, or clear them.
  Ref<GameObject> pressed, clicked, dragged;
  bool dragging = false;
};

// An event goes to the object that was hit or, if that has no such handler, to its nearest ancestor that has; there it
// reaches every enabled one.
#define VOSTREL_POINTER_HANDLER(Event)                      \
  struct I##Event##Handler {                                \
    virtual void On##Event(PointerEvent& event) = 0;        \
    void Receive(PointerEvent& event) { On##Event(event); } \
                                                            \
   protected:                                               \
    ~I##Event##Handler() = default;                         \
  }
VOSTREL_POINTER_HANDLER(PointerDown);  // IPointerDownHandler::OnPointerDown, and so on
VOSTREL_POINTER_HANDLER(PointerUp);    // also when an ancestor takes the finger over for a drag
VOSTREL_POINTER_HANDLER(PointerClick);
VOSTREL_POINTER_HANDLER(PointerEnter);
VOSTREL_POINTER_HANDLER(PointerExit);
VOSTREL_POINTER_HANDLER(PotentialDrag);  // at the press, to the object that would be dragged
VOSTREL_POINTER_HANDLER(BeginDrag);
VOSTREL_POINTER_HANDLER(Drag);  // the one that makes an object draggable
VOSTREL_POINTER_HANDLER(EndDrag);
VOSTREL_POINTER_HANDLER(Scroll);
#undef VOSTREL_POINTER_HANDLER

/// Finds what is under a point, while it is registered with `Pointers`.
class IRaycaster {
 public:
  /// Appends its hits, nearest first.
  virtual void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) = 0;

 protected:
  ~IRaycaster() = default;
};

/// Turns touches into the events above: `Service<Pointers>()`.
class Pointers : public Tracked {
 public:
  Pointers();

  /// Nearest first.
  std::vector<PointerHit> RaycastAll(Vec2 screenPoint) const;
  /// The object that a touch there would hit, or null.
  Ref<GameObject> ObjectAt(Vec2 screenPoint) const { return Raycast(screenPoint).object; }
  bool IsOverUi(Vec2 screenPoint) const { return ObjectAt(screenPoint) != nullptr; }

  /// Raised after each event of this kind has reached a handler, anywhere: `Hook<IPointerClickHandler>()`.
  template <class Handler>
  Event<Handler&, PointerEvent&>& Hook() {
    using Hooked = Event<Handler&, PointerEvent&>;
    std::shared_ptr<void>& hook = _hooks[typeid(Handler)];
    if (!hook) hook = std::make_shared<Hooked>();
    return *static_cast<Hooked*>(hook.get());
  }

  /// Hands an event to the object's enabled handlers of that kind. Null is fine.
  template <class Handler>
  void Send(Ref<GameObject> object, PointerEvent& event) {
    if (!object) return;
    for (const Ref<Behaviour>& behaviour : object->GetComponents<Behaviour>()) {
      auto* handler = dynamic_cast<Handler*>(behaviour.Get());
      if (!handler || !behaviour->IsActiveAndEnabled()) continue;
      Guarded(behaviour.Get(), [&] { handler->Receive(event); });
      Hook<Handler>().RaiseGuarded(*handler, event);
    }
  }

  /// For a mouse wheel.
  void Scroll(Vec2 screenPoint, Vec2 notches);

  /// While disabled no event is sent, and fingers that are down are let go without a click.
  void SetEnabled(bool enabled) { _enabled = enabled; }
  bool Enabled() const { return _enabled; }
  /// How far, in pixels, a finger moves before it drags.
  float DragThreshold() const;

  void Add(Ref<IRaycaster> raycaster) { _raycasters.push_back(raycaster); }
  void Remove(Ref<IRaycaster> raycaster) { std::erase(_raycasters, raycaster); }

 private:
  struct Finger {
    PointerEvent event;
    std::vector<Ref<GameObject>> entered;
  };

  PointerHit Raycast(Vec2 screenPoint) const;
  void Process();
  void Press(int id, Vec2 position);
  void Move(Finger& finger, Vec2 position);
  void Release(int id, bool mayClick);
  void Hover(Finger& finger, Ref<GameObject> object);

  std::vector<Ref<IRaycaster>> _raycasters;
  std::map<int, Finger> _fingers;
  std::map<std::type_index, std::shared_ptr<void>> _hooks;
  bool _enabled = true;
};

/// On a camera: lets pointer events reach the world's colliders that it shows.
class ColliderRaycaster final : public Behaviour, public IRaycaster {
 public:
  static void Describe(TypeBuilder<ColliderRaycaster>& type);

  void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

 private:
  void OnEnable() override { Service<Pointers>().Add(this); }
  void OnDisable() override { Service<Pointers>().Remove(this); }

  Ref<Camera> _camera;
  LayerMask _layers = LayerMask::All();
};

}  // namespace Engine
