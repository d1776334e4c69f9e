/*
 * Turns each frame's touches into two events, one when a finger comes down and one when a finger
 * lifts soon enough afterwards.
 */
#include "game/minigames/tap_on_screen.h"

#include "engine/platform/input.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(TapOnScreen, "Framework.MiniGames.TapOnScreen");

void TapOnScreen::Describe(TypeBuilder<TapOnScreen>& type) {
  type.Base<Behaviour>().Field("tolerance", &TapOnScreen::tolerance).Field("Tapable", &TapOnScreen::Tapable);
}

void TapOnScreen::OnFrame() {
  // So that rounding doesn't decide about a touch of exactly the tolerance.
  constexpr double Slack = 1e-4;
  if (!Tapable) return;
  const std::span<const Touch> touches = Service<Input>().Touches();
  for (const Touch& touch : touches) {
    if (touch.phase == Touch::Phase::Began) {
      // One time serves all fingers: if a second lands 0.3 seconds after the first, the first can
      // still tap by lifting at 0.4.
      _inputDownTime = Time::PreciseNow();
      OnTouchDown.Raise(touches.front().position);
    } else if (touch.phase == Touch::Phase::Ended && Time::PreciseNow() - _inputDownTime <= tolerance + Slack) {
      OnTouchTap.Raise(touches.front().position);
    }
  }
}

}  // namespace Game
