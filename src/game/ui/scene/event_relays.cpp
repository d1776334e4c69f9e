// Components that pass moments of the engine on to events.

#include "framework/core/input/clickable.h"
#include "game/ui/scene/collider_trigger.h"
#include "game/ui/scene/renderer_visibility.h"

namespace Game {

using namespace Engine;

// Forwards the press events of a Clickable to wired events, so that listeners can be set up in
// data. No arguments are passed on: a listener learns only that the press happened.
class ClickableEvent : public Behaviour {
 public:
  static void Describe(TypeBuilder<ClickableEvent>& type) {
    type.Base<Behaviour>()
        .Field("_clickable", &ClickableEvent::_clickable, FromSelf | Required)
        .Field("_onTap", &ClickableEvent::_onTap)
        .Field("_onDown", &ClickableEvent::_onDown)
        .Field("_onUp", &ClickableEvent::_onUp);
  }

 private:
  // Subscribing waits for the first frame, so a press before then is not forwarded. The Clickable
  // is used without a check and must be set by now.
  void OnFirstFrame() override {
    _clickable->onPointerTap.Subscribe(this, [this] { _onTap.Raise(); });
    _clickable->onPointerDown.Subscribe(this, [this] { _onDown.Raise(); });
    _clickable->onPointerUp.Subscribe(this, [this] { _onUp.Raise(); });
  }

  Ref<Framework::Core::Clickable> _clickable;
  WiredEvent<> _onTap, _onDown, _onUp;
};

class ComponentLifetimeEvents : public Behaviour {
 public:
  static void Describe(TypeBuilder<ComponentLifetimeEvents>& type) {
    type.Base<Behaviour>()
        .Field("_onStart", &ComponentLifetimeEvents::_onStart)
        .Field("_onEnable", &ComponentLifetimeEvents::_onEnable)
        .Field("_onDisable", &ComponentLifetimeEvents::_onDisable);
  }

 private:
  void OnFirstFrame() override { _onStart.Raise(); }
  void OnEnable() override { _onEnable.Raise(); }
  void OnDisable() override { _onDisable.Raise(); }

  WiredEvent<> _onStart, _onEnable, _onDisable;
};

REGISTER_TYPE(ClickableEvent, "ClickableEvent");
REGISTER_TYPE(ComponentLifetimeEvents, "ComponentLifetimeEvents");
// This type and the next are written wholly in headers, so they are registered here, where it is
// compiled once and not in each file that includes them.
REGISTER_TYPE(ColliderTrigger, "ColliderTrigger");
REGISTER_TYPE(RendererVisibility, "RendererVisibility");

}  // namespace Game
