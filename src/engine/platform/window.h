#pragma once

#include "engine/engine.h"
#include "engine/platform/gl_context.h"

union SDL_Event;

namespace Engine {

/// The game's window and its main loop. It has to outlive the runtime, which draws with its context.
class Window {
 public:
  /// The widest and the narrowest shapes that the game is laid out for, width over height: 21:9 and 4:3.
  static constexpr float MostAspect = 7.0f / 3, LeastAspect = 4.0f / 3;
  static constexpr Vec2Int LeastSize{320, 240};
  /// How much of the screen's usable area a window may take, leaving room for its frame.
  static constexpr float ScreenShare = 0.9f;

  /// A size near `wanted`, in the game's range of shapes, that fits in `room`: the width or the height is cut to bring
  /// the shape into the range, then both are scaled down alike until it fits. Never under `LeastSize` where the room
  /// allows it.
  static Vec2Int Fit(Vec2Int wanted, Vec2Int room);

  /// Opens at `size`, or less where the screen is smaller. Throws, with a message for the player, if it cannot be
  /// opened.
  Window(const char* title, Vec2Int size);

  Vec2Int PixelSize() const;
  /// Takes the size that the player last gave the window, kept in the preferences, as far as this screen allows.
  /// Needs the runtime.
  void RestoreSize();

  /// Steps the current runtime in real time and calls `draw` for each picture shown, until the game quits, the window
  /// is closed or the process is told to end. The game is paused when this returns.
  void Run(const std::function<void()>& draw);

 private:
  /// A touch device and one of its fingers.
  using Pointer = std::pair<std::int64_t, std::int64_t>;

  void Loop(const std::function<void()>& draw);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  /// Brings a size that the player gave the window into the game's range and keeps it for the next run.
  void Resized();
  /// Gives the window that size, centred, unless it has it.
  void Apply(Vec2Int size);
  /// The usable area of the screen that the window is on, in points.
  Vec2Int Room() const;
  void HandleKey(int key, bool repeated);
  void SetHidden(bool hidden);
  void UpdateTextEntry();

  // Positions are fractions of the window from its top left.
  void Press(Pointer pointer, Vec2 position);
  void Move(Pointer pointer, Vec2 position);
  void Release(Pointer pointer, Vec2 position);
  Vec2 MousePosition(int x, int y) const;

  std::unique_ptr<GlContext> _context;
  /// The size last given to the window by the game rather than the player.
  Vec2Int _applied{};
  /// By finger id: a new touch takes the lowest free one.
  std::vector<std::optional<Pointer>> _fingers;
};

}  // namespace Engine
