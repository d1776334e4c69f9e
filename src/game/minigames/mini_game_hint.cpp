/*
 * Switches a hint's own game object on and off, and while a target is set, moves it back onto that
 * target in each late frame.
 */
#include "game/minigames/mini_game_hint.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(MiniGameHint, "MiniGameHint");

void MiniGameHint::Describe(TypeBuilder<MiniGameHint>& type) {
  using Self = MiniGameHint;
  type.Base<Behaviour>()
      .Field("_startShown", &Self::_startShown)
      .Field("_follow", &Self::_follow)
      .Field("_offset", &Self::_offset)
      .Property("IsShown", &Self::IsShown)
      .Property("IsFinished", &Self::IsFinished)
      .Method("Show", &Self::Show)
      .Method("Hide", &Self::Hide)
      .Method("Finish", &Self::Finish);
}

void MiniGameHint::OnCreate() {
  if (!_startShown) GetGameObject().SetActive(false);
}

void MiniGameHint::Show() {
  if (_finished) return;
  GetGameObject().SetActive(true);
  // Places it now, not a frame late at its old spot.
  OnLateFrame();
}

void MiniGameHint::Hide() { GetGameObject().SetActive(false); }

void MiniGameHint::Finish() {
  _finished = true;
  Hide();
}

void MiniGameHint::OnLateFrame() {
  if (!_follow) return;
  Transform& self = GetTransform();
  const Vec3 at = _follow->Position();
  // Only x and y follow the target; the hint keeps its own z, and so its depth.
  self.SetPosition(Vec3(Vec2(at) + _offset, self.Position().z));
}

}  // namespace Game
