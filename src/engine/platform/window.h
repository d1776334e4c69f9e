#pragma once

#include "engine/engine.h"
#include "engine/platform/gl_context.h"

union SDL_Event;

namespace Engine {

/// The game's window and its main loop. It has to outlive the runtime, which draws with its context.
class Window {
 public:
  /// Throws, with a message for the player, if it cannot be opened.
  Window(const char* title, Vec2Int size);

  Vec2Int PixelSize() const;

  /// Steps the current runtime in real time and calls `draw` for each picture shown, until the game quits, the window
  /// is closed or the process is told to end. The game is paused when this returns.
  void Run(const std::function<void()>& draw);

 private:
  /// A touch device and one of its fingers.
  using Pointer = std::pair<std::int64_t, std::int64_t>;

  void Loop(const std::function<void()>& draw);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void HandleKey(int key, bool repeated);
  void SetHidden(bool hidden);
  void UpdateTextEntry();

  // Positions are fractions of the window from its top left.
  void Press(Pointer pointer, Vec2 position);
  void Move(Pointer pointer, Vec2 position);
  void Release(Pointer pointer, Vec2 position);
  Vec2 MousePosition(int x, int y) const;

  std::unique_ptr<GlContext> _context;
  /// By finger id: a new touch takes the lowest free one.
  std::vector<std::optional<Pointer>> _fingers;
};

}  // namespace Engine
