#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// How a view or a popup comes or goes. In content: a kind, or [kind, seconds].
struct Transition {
  /// A slide is named after the edge that it comes from or goes to.
  enum class Kind { Fade, Pop, Left, Right, Top, Bottom };

  static void Describe(TypeBuilder<Transition>& type);

  Kind kind = Kind::Fade;
  float seconds = 0.25f;
};

/// What views and popups share: they show and hide, in unscaled time, and their object is inactive once hidden.
class Panel : public Widget {
 public:
  enum class State { Hidden, Showing, Shown, Hiding };

  static void Describe(TypeBuilder<Panel>& type);

  /// From 0 to 1, whenever it changes.
  WiredEvent<float> onVisibilityChanged;
  /// When showing or hiding is complete, animated or not.
  WiredEvent<> onShown, onHidden;

  State GetState() const { return _state; }
  /// Showing or shown.
  bool IsVisible() const { return _state == State::Showing || _state == State::Shown; }
  float Visibility() const { return _visibility; }
  float ShowDuration() const { return _show.seconds; }
  float HideDuration() const { return _hide.seconds; }

 protected:
  Panel(Transition show, Transition hide) : _show(show), _hide(hide) {}

  void Begin(bool show, bool instant);
  void Adjust(Appearance& appearance) const override;
  virtual bool DeactivatesWhenHidden() const { return true; }

 private:
  void Advance();
  void SetVisibility(float visibility);

  Transition _show, _hide;
  State _state = State::Hidden;
  float _visibility = 0;
  Subscription _animation = Subscription::None;
};

}  // namespace Engine
