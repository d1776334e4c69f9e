#pragma once

#include "engine/engine.h"

namespace Engine {

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended, Canceled };

  int fingerId = 0;
  Vec2 position;       ///< Screen pixels, y up.
  Vec2 deltaPosition;  ///< Since the last frame.
  Phase phase = Phase::Began;

  bool IsOver() const { return phase == Phase::Ended || phase == Phase::Canceled; }
};

/// What the player is doing this frame: `Service<Input>()`.
class Input : public Tracked {
 public:
  Input();

  /// A mouse wheel turned, between two frames: at which screen point, and by how many notches.
  Event<Vec2, Vec2> WheelTurned;

  /// Oldest first. A touch is seen to begin in one frame and to end in a later one, however short it was.
  std::span<const Touch> Touches() const { return _touches; }
  /// Null if that finger is not on the screen.
  const Touch* FindTouch(int fingerId) const;

  bool MultiTouchEnabled() const { return _multiTouch; }
  /// While off, a finger that comes down beside another is never seen.
  void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

  /// The back button, or Escape, went down this frame.
  bool BackPressed() const { return _backPressed; }

  /// UTF-8 typed this frame, with '\b' for backspace and '\n' for enter.
  const std::string& TypedText() const { return _typed; }
  bool IsTextEntryActive() const { return _textEntry; }
  /// Shows or hides the on-screen keyboard.
  void SetTextEntryActive(bool active) { _textEntry = active; }

  // The device's side, for the window, the driver and tests. Each shows from the next frame.
  void Press(int fingerId, Vec2 position);
  void Move(int fingerId, Vec2 position);
  void Release(int fingerId);
  void CancelTouches();
  void PressBack() { ++_pendingBacks; }
  void Type(std::string_view text) { _pendingText += text; }

 private:
  struct Report {
    int fingerId;
    Touch::Phase phase;
    Vec2 position;
  };

  void BeginFrame();
  bool TryApply(const Report& report);

  std::vector<Touch> _touches;
  std::vector<Report> _reports;
  std::string _typed;
  std::string _pendingText;
  int _pendingBacks = 0;
  bool _backPressed = false;
  bool _multiTouch = true;
  bool _textEntry = false;
};

}  // namespace Engine
