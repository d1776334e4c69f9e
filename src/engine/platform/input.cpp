#include "engine/platform/input.h"

namespace Engine {

using enum Touch::Phase;

Input::Input() { Runtime::Current().On(Phase::Input).Subscribe(this, &Input::BeginFrame); }

const Touch* Input::FindTouch(int fingerId) const {
  const auto touch = std::ranges::find(_touches, fingerId, &Touch::fingerId);
  return touch == _touches.end() ? nullptr : &*touch;
}

void Input::Press(int fingerId, Vec2 position) { _reports.push_back({fingerId, Began, position}); }

void Input::Move(int fingerId, Vec2 position) { _reports.push_back({fingerId, Moved, position}); }

void Input::Release(int fingerId) { _reports.push_back({fingerId, Ended}); }

void Input::CancelTouches() {
  _reports.clear();
  for (const Touch& touch : _touches) _reports.push_back({touch.fingerId, Canceled});
}

void Input::BeginFrame() {
  _typed = std::exchange(_pendingText, {});
  _backPressed = _pendingBacks > 0;
  if (_backPressed) --_pendingBacks;

  std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : _touches) touch = {touch.fingerId, touch.position, {}, Stationary};

  // Once one report of a finger has to wait, so do all its later ones.
  std::set<int> waiting;
  for (const Report& report : std::exchange(_reports, {})) {
    if (!waiting.contains(report.fingerId) && TryApply(report)) continue;
    waiting.insert(report.fingerId);
    _reports.push_back(report);
  }
}

/// False if the report would hide a phase that the game has not seen yet.
bool Input::TryApply(const Report& report) {
  const auto touch = std::ranges::find(_touches, report.fingerId, &Touch::fingerId);
  if (touch == _touches.end()) {
    if (report.phase != Began) return true;
    if (!_multiTouch && !_touches.empty()) return !_touches.front().IsOver();
    _touches.push_back({report.fingerId, report.position});
    return true;
  }
  if (touch->phase == Began || touch->IsOver()) return false;

  if (report.phase == Ended || report.phase == Canceled) {
    // A drag reaches its last point before it lets go there.
    if (touch->phase == Moved) return false;
    touch->phase = report.phase;
  } else if (report.position != touch->position) {
    touch->deltaPosition += report.position - touch->position;
    touch->position = report.position;
    touch->phase = Moved;
  }
  return true;
}

}  // namespace Engine
