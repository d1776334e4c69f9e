#pragma once

#include "playthrough.h"

namespace Drive {

/// Touches objects by name with finger 0, through the same input as a screen. Throws `Failure` if it can't.
class Hand {
 public:
  explicit Hand(Playthrough& play) : _play(play) {}

  void Tap(const std::string& path);
  /// Presses on the object and keeps the finger down.
  void Grab(const std::string& path);
  /// Moves the finger to the object; if that is out of view, by way of the screen's edge, where the camera follows.
  void Carry(const std::string& path);
  /// Moves the finger to and fro over the object.
  void Rub(const std::string& path, double seconds);
  void MoveBy(Engine::Vec2 pixels, int frames) { MoveTo(_position + pixels, frames); }
  void Drop();
  /// Slides the background until the object is well in view.
  void Reveal(const std::string& path);

 private:
  void Press(Engine::Vec2 position);
  void MoveTo(Engine::Vec2 position, int frames);

  Playthrough& _play;
  Engine::Vec2 _position;
};

}  // namespace Drive
