/*
 * Moves a rectangle from a start to an end position with a tween and, when looping, starts the
 * next sweep from the completion of the last. One flag marks a sweep in progress and keeps a
 * second from starting over it.
 */
#include "game/ui/widgets/ui_shine.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(UIShine, "UIShine");

void UIShine::Describe(TypeBuilder<UIShine>& type) {
  type.Base<Behaviour>()
      .Field("_start", &UIShine::_start)
      .Field("_end", &UIShine::_end)
      .Field("_autoStart", &UIShine::_autoStart)
      .Field("_duration", &UIShine::_duration)
      .Field("_delay", &UIShine::_delay)
      .Field("_rt", &UIShine::_rt)
      .Field("_looping", &UIShine::_looping)
      .Method("StartShine", &UIShine::StartShine)
      .Method("StartShineLoop", &UIShine::StartShineLoop)
      .Method("StopShine", &UIShine::StopShine);
}

void UIShine::OnEnable() {
  if (!_rt) _rt = &RectTransform::Of(GetGameObject());
  if (_autoStart) StartShine(1);
}

void UIShine::OnDisable() {
  // A killed sweep won't clear the flag through its completion, so it is cleared here; otherwise
  // `StartShine` would refuse after the next enabling.
  Tweens::Kill(_rt);
  _shining = false;
}

void UIShine::StartShine(float speed) {
  if (!IsActiveAndEnabled() || _shining) return;
  _rt->SetAnchoredPosition(_start);
  // The speed divides only the sweep: at speed 2 a duration of 1 s becomes 0.5 s, while the delay
  // stays the same.
  Tweens::AnchoredMove(*_rt, _end, _duration / speed).SetDelay(_delay).OnComplete(this, [this, speed] {
    // Cleared before the restart, because `StartShine` returns at once while it is set.
    _shining = false;
    if (_looping) StartShine(speed);
  });
  _shining = true;
}

void UIShine::StartShineLoop(float speed) {
  _looping = true;
  StartShine(speed);
}

}  // namespace Game
