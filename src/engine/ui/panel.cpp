/*
 * Drives showing and hiding through one visibility value between 0 and 1. Begin sets the direction
 * and subscribes Advance to the animation phase; Advance moves the value, and SetVisibility
 * settles the state, ends the subscription and raises the events. Adjust turns the current value
 * into a fade, a pop or a slide. A panel that is turned round midway goes on from the value it
 * has.
 */
#include "engine/ui/panel.h"

#include "engine/tween/ease.h"

namespace Engine {

REGISTER_TYPE(Panel, "Panel");
REGISTER_ENUM(Panel::State, "Panel+State", Hidden, Showing, Shown, Hiding);
REGISTER_ENUM(Transition::Kind, "Transition+Kind", Fade, Pop, Left, Right, Top, Bottom);

void Transition::Describe(TypeBuilder<Transition>& type) {
  type.Field("kind", &Transition::kind)
      .Field("seconds", &Transition::seconds)
      .Positional()
      .Parse([](Transition& transition, const Node& node, ContentReader& reader) {
        // A lone scalar sets the kind and leaves the seconds as they were.
        node.IsScalar() ? reader.Read(node, transition.kind) : reader.ReadFields(node, transition);
      });
}

void Panel::Describe(TypeBuilder<Panel>& type) {
  type.Base<Widget>()
      .Field("show", &Panel::_show)
      .Field("hide", &Panel::_hide)
      .Field("onVisibilityChanged", &Panel::onVisibilityChanged)
      .Field("onShown", &Panel::onShown)
      .Field("onHidden", &Panel::onHidden)
      .Property("state", &Panel::GetState)
      .Property("isVisible", &Panel::IsVisible)
      .Property("visibility", &Panel::Visibility);
}

void Panel::Begin(bool show, bool instant) {
  _state = show ? State::Showing : State::Hiding;
  Event<>& frames = Runtime::Current().On(Phase::Animation);
  // Dropping the earlier subscription first keeps a panel that is turned round from advancing
  // twice a frame.
  frames.Unsubscribe(_animation);
  _animation = frames.Subscribe(this, &Panel::Advance);
  if (show) GetGameObject().SetActive(true);
  // If the activation led to a Begin the other way, IsVisible no longer equals show and the jump
  // is skipped.
  if (instant && IsVisible() == show) SetVisibility(show ? 1 : 0);
}

void Panel::Advance() {
  if (_state != State::Showing && _state != State::Hiding) return;
  const float seconds = IsVisible() ? _show.seconds : _hide.seconds;
  // The seconds cover the whole way from 0 to 1: at 0.25 seconds, a frame of 0.05 moves the value
  // by 0.2. A duration of zero or less finishes in one step and avoids the division.
  SetVisibility(MoveTowards(_visibility, IsVisible() ? 1 : 0, seconds > 0 ? Time::UnscaledDelta() / seconds : 1));
}

void Panel::SetVisibility(float visibility) {
  const bool complete = visibility == (IsVisible() ? 1 : 0);
  // The state is settled before any event goes out, so listeners see the final one.
  if (complete) {
    _state = IsVisible() ? State::Shown : State::Hidden;
    Runtime::Current().On(Phase::Animation).Unsubscribe(_animation);
  }
  if (std::exchange(_visibility, visibility) != visibility) onVisibilityChanged.RaiseGuarded(visibility);
  if (!complete) return;
  // A handler may turn it round at any of these steps.
  if (_state == State::Shown) return onShown.RaiseGuarded();
  if (_state == State::Hidden) onHidden.RaiseGuarded();
  if (_state == State::Hidden && DeactivatesWhenHidden()) GetGameObject().SetActive(false);
}

void Panel::Adjust(Appearance& appearance) const {
  appearance.visible &= _state != State::Hidden;
  appearance.interactable &= IsVisible();
  if (_state == State::Hidden || _state == State::Shown) return;

  const RectTransform& rect = GetRectTransform();
  const Transition::Kind kind = IsVisible() ? _show.kind : _hide.kind;
  if (kind == Transition::Kind::Fade) {
    appearance.tint.a *= _visibility;
  } else if (kind == Transition::Kind::Pop) {
    // Opacity is full from a third of the way, while the scale goes on growing from 0.4. The
    // unclamped blend lets OutBack overshoot 1.
    appearance.tint.a *= Clamp01(_visibility * 3);
    appearance.Distort(rect, Vec2(LerpUnclamped(0.4f, 1, Evaluate(Ease::OutBack, _visibility))));
  } else {
    // Each difference is -1, 0 or 1, so Left gives (-1, 0). The offset is one full panel size at
    // visibility 0 and nothing at 1.
    const Vec2 direction((kind == Transition::Kind::Right) - (kind == Transition::Kind::Left),
                         (kind == Transition::Kind::Top) - (kind == Transition::Kind::Bottom));
    appearance.Distort(rect, Vec2(1), direction * rect.Size() * (1 - Evaluate(Ease::OutCubic, _visibility)));
  }
}

}  // namespace Engine
