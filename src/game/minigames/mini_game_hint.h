#pragma once

#include "engine/engine.h"

namespace Game {

/// A hand on a mini-game's HUD that shows how the game is played. It shows from the start unless told otherwise, and
/// once the child has done what it shows, the game finishes it and it stays away for the rest of the run.
class MiniGameHint : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MiniGameHint>& type);

  void Show();
  void Hide();
  /// Hides it for good.
  void Finish();
  bool IsShown() const { return GetGameObject().ActiveSelf(); }
  bool IsFinished() const { return _finished; }

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  bool _startShown = true;
  /// A world object that it stays on, `_offset` away in world units; on a camera canvas the two share coordinates.
  Engine::Ref<Engine::Transform> _follow;
  Engine::Vec2 _offset{};
  bool _finished = false;
};

}  // namespace Game
