#pragma once

#include "engine/engine.h"

namespace Game {

/// Reports touches anywhere on the screen, also while the town's input is off.
class TapOnScreen : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<TapOnScreen>& type);

  /// Both carry the screen position of the oldest finger, whichever finger caused them.
  Engine::Event<Engine::Vec2> OnTouchDown, OnTouchTap;
  /// The longest tap, in seconds since the latest finger came down.
  float tolerance = 0.2f;
  bool Tapable = true;

 private:
  void OnFrame() override;

  double _inputDownTime = 0;
};

}  // namespace Game
